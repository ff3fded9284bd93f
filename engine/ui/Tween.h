#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/ui/Ease.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Graphic;
class Material;
class Object;
class Transform;

enum class LoopType { Restart, Yoyo };

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

// A value animated from its current state to a target over a duration on scaled time, advanced once a
// frame (installed by InstallUI). The start value is read when the tween begins (after its delay).
// Tweens on the same target run side by side; each runs to its own end. A tween whose target is
// destroyed ends silently. Settings return the tween so they chain:
//     Tween::Scale(window, Vector3::one(), 0.3f)->SetEase(Ease::OutBack).OnComplete(done);
class Tween {
public:
    static TweenPtr Scale(Transform* target, Vector3 to, float duration);
    static TweenPtr LocalMove(Transform* target, Vector3 to, float duration);
    static TweenPtr Move(Transform* target, Vector3 to, float duration);
    // Euler angles in degrees, along the shortest way round.
    static TweenPtr Rotate(Transform* target, Vector3 toEuler, float duration);
    static TweenPtr LocalRotate(Transform* target, Vector3 toEuler, float duration);
    static TweenPtr Fade(Graphic* target, float toAlpha, float duration);
    static TweenPtr ColorTo(Graphic* target, Color to, float duration);
    // The material's main colour ("_Color").
    static TweenPtr Fade(const std::shared_ptr<Material>& target, float toAlpha, float duration);
    static TweenPtr ColorTo(const std::shared_ptr<Material>& target, Color to, float duration);
    static TweenPtr Float(const std::shared_ptr<Material>& target, std::string param, float to,
                          float duration);
    // Any float, handed to `set` each frame.
    static TweenPtr Value(float from, float to, float duration, std::function<void(float)> set);

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease value);
    // loops: number of plays, -1 for ever. Yoyo plays every second loop backwards.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& OnComplete(std::function<void()> callback);

    // Ends the tween where it is (or, with complete, at its end, calling OnComplete).
    void Kill(bool complete = false);
    void Pause() { playing = false; }
    void Play() { playing = true; }
    bool IsActive() const { return !killed; }
    bool IsPlaying() const { return playing && !killed; }
    int CompletedLoops() const { return completedLoops; }
    float Duration() const { return duration; }

    // Ends every tween started on the object (by Transform, Graphic or Material factories).
    static int KillTweensOf(const void* target, bool complete = false);
    static void KillAll();
    static int ActiveCount();
    // Advances every tween by the frame's scaled time.
    static void UpdateAll();

    // Use the factories above.
    Tween(const void* target, float duration, std::function<bool()> alive, std::function<void()> begin,
          std::function<void(float)> apply);

private:
    void Advance(float dt);
    void Finish();
    float Progress(float t, int loop) const;
    static TweenPtr Start(TweenPtr tween);

    const void* target;
    float duration;
    std::function<bool()> alive;
    std::function<void()> begin;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    float elapsed = 0;
    int completedLoops = 0;
    bool started = false;
    bool playing = true;
    bool killed = false;
};

} // namespace engine
