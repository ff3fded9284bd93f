#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/AnimationClip.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Plays named keyframe clips on a UI object and its children, once or looping, on scaled time.
// Playing a clip starts it from the beginning; a finished one-shot clip leaves its last frame.
class ClipPlayer : public Behaviour {
public:
    // Played when the object is enabled, if set.
    std::string playAutomatically;

    void AddClip(AnimationClip clip);
    const AnimationClip* GetClip(std::string_view name) const;
    // False (and nothing plays) when there is no clip of that name.
    bool Play(std::string_view name);
    void Stop();
    bool IsPlaying() const { return current != nullptr; }
    bool IsPlaying(std::string_view name) const;
    float CurrentTime() const { return time; }

    void OnEnable() override;
    void Update() override;

private:
    void Sample(const AnimationClip& clip, float at);
    void FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom);

    std::vector<AnimationClip> clips;
    const AnimationClip* current = nullptr;
    float time = 0;
};

} // namespace engine
