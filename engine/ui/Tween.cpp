/*
 * Animates values through closures: each factory packs a liveness test, a reader for the start
 * value and a writer into a Tween, and Start puts it on one shared list. UpdateAll advances that
 * list once per call, and Advance turns elapsed time into eased progress for the writer. Ending a
 * tween mostly just sets its killed flag; the entry leaves the list at the end of UpdateAll, so
 * callbacks can start or kill tweens while the list is being worked through.
 */
#include "engine/ui/Tween.h"

#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Material.h"

#include <vector>

namespace engine {

namespace {

std::vector<TweenPtr>& Active() {
    static std::vector<TweenPtr> tweens;
    return tweens;
}

template <class T> std::function<bool()> AliveWhile(T* object) {
    Handle<T> handle(object);
    return [handle] { return static_cast<bool>(handle); };
}

// A tween of one value read and written through a getter/setter pair on a live target.
template <class Value, class Get, class Set, class Lerp>
TweenPtr Between(const void* key, std::function<bool()> alive, Value to, float duration, Get get, Set set,
                 Lerp lerp) {
    // Shared by both closures: begin stores the start value here and apply reads it on each step.
    // A plain captured value would leave each closure with its own copy.
    auto from = std::make_shared<Value>();
    return std::make_shared<Tween>(
        key, duration, std::move(alive), [from, get] { *from = get(); },
        [from, to, set, lerp](float t) { set(lerp(*from, to, t)); });
}

Color WithAlpha(Color c, float a) {
    c.a = a;
    return c;
}

} // namespace

Tween::Tween(const void* target, float duration, std::function<bool()> alive, std::function<void()> begin,
             std::function<void(float)> apply)
    : target(target), duration(duration), alive(std::move(alive)), begin(std::move(begin)),
      apply(std::move(apply)) {}

// A tween whose target is already gone is never listed, but is still returned, marked killed, so
// that chained settings have an object to work on.
TweenPtr Tween::Start(TweenPtr tween) {
    if (tween->alive())
        Active().push_back(tween);
    else
        tween->killed = true;
    return tween;
}

// The unclamped lerp lets an ease that passes 1, such as OutBack, carry the scale beyond the
// target before it settles.
TweenPtr Tween::Scale(Transform* t, Vector3 to, float duration) {
    return Start(Between(
        t, AliveWhile(t), to, duration, [t] { return t->LocalScale(); },
        [t](Vector3 v) { t->SetLocalScale(v); }, Vector3::LerpUnclamped));
}

TweenPtr Tween::LocalMove(Transform* t, Vector3 to, float duration) {
    return Start(Between(
        t, AliveWhile(t), to, duration, [t] { return t->LocalPosition(); },
        [t](Vector3 v) { t->SetLocalPosition(v); }, Vector3::LerpUnclamped));
}

TweenPtr Tween::Move(Transform* t, Vector3 to, float duration) {
    return Start(Between(
        t, AliveWhile(t), to, duration, [t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); },
        Vector3::LerpUnclamped));
}

// The angles become an orientation at once, so whole turns are lost: 360 degrees ends where 0
// does.
TweenPtr Tween::Rotate(Transform* t, Vector3 toEuler, float duration) {
    return Start(Between(
        t, AliveWhile(t), Quaternion::Euler(toEuler), duration, [t] { return t->Rotation(); },
        [t](Quaternion q) { t->SetRotation(q); }, Quaternion::SlerpUnclamped));
}

TweenPtr Tween::LocalRotate(Transform* t, Vector3 toEuler, float duration) {
    return Start(Between(
        t, AliveWhile(t), Quaternion::Euler(toEuler), duration, [t] { return t->LocalRotation(); },
        [t](Quaternion q) { t->SetLocalRotation(q); }, Quaternion::SlerpUnclamped));
}

TweenPtr Tween::Fade(Graphic* g, float toAlpha, float duration) {
    return Start(Between(
        g, AliveWhile(g), toAlpha, duration, [g] { return g->color.a; }, [g](float a) { g->color.a = a; },
        Mathf::LerpUnclamped));
}

TweenPtr Tween::ColorTo(Graphic* g, Color to, float duration) {
    return Start(Between(
        g, AliveWhile(g), to, duration, [g] { return g->color; }, [g](Color c) { g->color = c; },
        Color::LerpUnclamped));
}

TweenPtr Tween::Fade(const std::shared_ptr<Material>& m, float toAlpha, float duration) {
    // The tween does not keep the material alive. The raw pointer is used only after alive() has
    // found the weak pointer unexpired, a check that both Advance and Kill make first.
    std::weak_ptr<Material> weak = m;
    Material* raw = m.get();
    return Start(Between(
        raw, [weak] { return !weak.expired(); }, toAlpha, duration, [raw] { return raw->GetColor().a; },
        [raw](float a) { raw->SetColor(WithAlpha(raw->GetColor(), a)); }, Mathf::LerpUnclamped));
}

TweenPtr Tween::ColorTo(const std::shared_ptr<Material>& m, Color to, float duration) {
    std::weak_ptr<Material> weak = m;
    Material* raw = m.get();
    return Start(Between(
        raw, [weak] { return !weak.expired(); }, to, duration, [raw] { return raw->GetColor(); },
        [raw](Color c) { raw->SetColor(c); }, Color::LerpUnclamped));
}

TweenPtr Tween::Float(const std::shared_ptr<Material>& m, std::string param, float to, float duration) {
    std::weak_ptr<Material> weak = m;
    Material* raw = m.get();
    return Start(Between(
        raw, [weak] { return !weak.expired(); }, to, duration, [raw, param] { return raw->GetFloat(param); },
        [raw, param](float v) { raw->SetFloat(param, v); }, Mathf::LerpUnclamped));
}

// Has no target to outlive, so it runs until it completes or is killed. Its key is null, so
// KillTweensOf(nullptr) matches every tween made here.
TweenPtr Tween::Value(float from, float to, float duration, std::function<void(float)> set) {
    return Start(std::make_shared<Tween>(
        nullptr, duration, [] { return true; }, [] {},
        [from, to, set = std::move(set)](float t) { set(Mathf::LerpUnclamped(from, to, t)); }));
}

Tween& Tween::SetDelay(float seconds) {
    delay = seconds;
    return *this;
}

Tween& Tween::SetEase(Ease value) {
    ease = value;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    loops = count;
    loopType = type;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete = std::move(callback);
    return *this;
}

float Tween::Progress(float t, int loop) const {
    // Loops count from 0, so the odd ones run backwards: loop 1 at t = 0.25 evaluates the ease at
    // 0.75.
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    return Evaluate(ease, backwards ? 1.0f - t : t);
}

void Tween::Kill(bool complete) {
    if (killed) return;
    if (complete && alive()) {
        if (!started) begin();
        started = true;
        // Jumps to the end of the last loop, which for a Yoyo of 2 loops is the start value again.
        // An endless tween uses loop 0 and so lands on its target.
        apply(Progress(1.0f, loops > 0 ? loops - 1 : 0));
        Finish();
        return;
    }
    killed = true;
}

void Tween::Finish() {
    // Set before the callback, so a Kill from inside it returns at once.
    killed = true;
    if (onComplete) onComplete();
}

void Tween::Advance(float dt) {
    if (killed || !playing) return;
    if (!alive()) {
        killed = true;
        return;
    }
    if (delay > 0) {
        delay -= dt;
        if (delay > 0) return;
        // Time left over from the delay counts towards the animation: a delay of 0.1 with a dt of
        // 0.25 leaves 0.15.
        dt = -delay;
        delay = 0;
    }
    if (!started) {
        begin();
        started = true;
    }
    elapsed += dt;
    // One long frame may finish several loops. With a duration of 1, 3 loops and 2.5 elapsed, two
    // passes complete loops 0 and 1, and the third applies t = 0.5 of loop 2.
    while (true) {
        if (duration > 0 && elapsed < duration) {
            apply(Progress(elapsed / duration, completedLoops));
            return;
        }
        const int loop = completedLoops++;
        if (loops >= 0 && completedLoops >= loops) {
            apply(Progress(1.0f, loop));
            Finish();
            return;
        }
        // With no duration nothing would ever use up the elapsed time, so an endless tween would
        // spin here; one loop per frame is counted instead.
        if (duration <= 0) {
            apply(Progress(1.0f, loop));
            return;
        }
        elapsed -= duration;
        if (loopType == LoopType::Restart) apply(Progress(0.0f, completedLoops));
    }
}

int Tween::KillTweensOf(const void* key, bool complete) {
    int count = 0;
    // Walks a copy because completing a tween runs its callback, which may start others. Those are
    // not in the copy and survive, even on the same key.
    for (const TweenPtr& tween : std::vector<TweenPtr>(Active())) {
        if (tween->target != key || tween->killed) continue;
        tween->Kill(complete);
        ++count;
    }
    return count;
}

void Tween::KillAll() {
    // Flags each tween before clearing, so that holders of a TweenPtr see it as inactive and an
    // UpdateAll in progress skips it. OnComplete is not called.
    for (const TweenPtr& tween : Active())
        tween->killed = true;
    Active().clear();
}

int Tween::ActiveCount() {
    int count = 0;
    for (const TweenPtr& tween : Active())
        count += tween->killed ? 0 : 1;
    return count;
}

void Tween::UpdateAll() {
    const float dt = Time::deltaTime;
    // A tween started by a callback during this pass is not in the copy and first advances on the
    // next call.
    for (const TweenPtr& tween : std::vector<TweenPtr>(Active()))
        tween->Advance(dt);
    std::erase_if(Active(), [](const TweenPtr& t) { return t->killed; });
}

} // namespace engine
