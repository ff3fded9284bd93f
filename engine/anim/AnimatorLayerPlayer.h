#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorParameters.h"
#include "engine/anim/AnimatorStateInfo.h"

#include <optional>
#include <vector>

namespace engine {

// Something the animator must do after a layer step, in order: run the enter or exit hooks of a state,
// or deliver an event.
struct AnimatorEffect {
    enum class Kind { Enter, Exit, Event };
    Kind kind = Kind::Event;
    int state = -1;
    AnimatorStateInfo info;                // Enter, Exit
    const AnimationEvent* event = nullptr; // Event
};

// The playback of one layer: the current state, a cross-fade into the next one, and the layer's time.
// Requests (play, cross-fade) wait for the next step; the last one wins. Rules:
// - Playing a state without a time, or cross-fading to it, while it is playing (or being faded to) keeps
//   it and its time; playing the one a fade goes to ends the fade. Playing it with a time restarts it
//   there (exit, then enter).
// - A state a fade goes out of, and a clip that does not loop once it has run to its end, no longer
//   play: playing or cross-fading to one starts it afresh (the old one exits, a new one enters at 0 or
//   the offset); cross-fading to a finished clip restarts it at once.
// - A cross-fade while another runs makes the fade's target the new source (the old source exits).
// - Enter hooks run when a state starts, exit hooks when it stops (at the end of a fade out of it).
// - A transition with an exit time starts at that time even inside a long step, and a fade that ends
//   inside one ends there; the rest of the step plays on in what follows. Other transitions are checked
//   at the end of the step.
// - Events fire when the state's time passes them, on every loop (the end of one before the start of the
//   next), for both states of a fade (the one faded out until the fade's end) and, in blend trees, for
//   each clip that has weight (in the order of the state's time; the same event at the same moment from
//   several clips goes once). Times advance by deltaTime * speed * state speed / length.
class AnimatorLayerPlayer {
public:
    explicit AnimatorLayerPlayer(const AnimatorControllerLayer& layer);

    // `normalizedTime` empty: keep the state if it is playing, else start it at 0.
    void RequestPlay(int state, std::optional<float> normalizedTime);
    // `duration` in seconds, or (not `fixedDuration`) as a fraction of the source state's length.
    void RequestCrossFade(int state, float duration, bool fixedDuration, float normalizedOffset);

    void Step(float deltaTime, float speed, AnimatorParameters& parameters, bool fireEvents,
              std::vector<AnimatorEffect>& effects);

    int CurrentState() const { return current.state; }
    int NextState() const { return transition ? next.state : -1; }
    bool InTransition() const { return transition.has_value(); }
    AnimatorStateInfo CurrentInfo(const AnimatorParameters& parameters) const;
    AnimatorStateInfo NextInfo(const AnimatorParameters& parameters) const;
    // Seconds one pass of the state takes at speed 1 (1 for an empty state, 0 for none).
    float StateLength(int state, const AnimatorParameters& parameters) const;

private:
    struct Playback {
        int state = -1;
        double time = 0;   // normalised
        bool fresh = true; // events at the start time still due
    };
    struct Transition {
        double duration = 0; // scaled seconds
        double elapsed = 0;
    };
    struct Request {
        int state = -1;
        bool crossFade = false;
        std::optional<float> normalizedTime;
        float duration = 0;
        bool fixedDuration = true;
    };

    void Apply(const Request& request, AnimatorParameters& parameters, std::vector<AnimatorEffect>& effects);
    void ApplyPlay(const Request& request, AnimatorParameters& parameters,
                   std::vector<AnimatorEffect>& effects);
    void ApplyCrossFade(const Request& request, float seconds, AnimatorParameters& parameters,
                        std::vector<AnimatorEffect>& effects);
    // Stops whatever plays and starts `state` at `time` without a fade.
    void SwitchTo(int state, double time, const AnimatorParameters& parameters,
                  std::vector<AnimatorEffect>& effects);
    void StartFade(int state, double time, float seconds, const AnimatorParameters& parameters,
                   std::vector<AnimatorEffect>& effects);
    void EndFade(const AnimatorParameters& parameters, std::vector<AnimatorEffect>& effects);
    // Whether `state` plays on (see the rules above).
    bool Playing(int state, const AnimatorParameters& parameters) const;
    bool Finished(const Playback& playback, const AnimatorParameters& parameters) const;
    // Normalised time per second of scaled time.
    double Rate(const Playback& playback, const AnimatorParameters& parameters) const;
    void Advance(Playback& playback, double scaledDelta, const AnimatorParameters& parameters,
                 bool fireEvents, std::vector<AnimatorEffect>& effects) const;
    void AdvanceTo(Playback& playback, double time, const AnimatorParameters& parameters, bool fireEvents,
                   std::vector<AnimatorEffect>& effects) const;
    // Both states of a fade (ending it when it is over), or the current one.
    void PlayFor(double scaledDelta, const AnimatorParameters& parameters, bool fireEvents,
                 std::vector<AnimatorEffect>& effects);
    // Whether `transition` may fire from the current state, its exit time aside.
    bool Ready(const AnimatorTransition& transition, const AnimatorParameters& parameters) const;
    // The soonest exit time ahead of the current state among the transitions that may fire.
    std::optional<double> NextExitTime(const AnimatorParameters& parameters) const;
    void TakeTransitions(AnimatorParameters& parameters, std::vector<AnimatorEffect>& effects);
    bool TryTransition(const AnimatorTransition& transition, AnimatorParameters& parameters,
                       std::vector<AnimatorEffect>& effects);
    void Hook(AnimatorEffect::Kind kind, const Playback& playback, const AnimatorParameters& parameters,
              std::vector<AnimatorEffect>& effects) const;
    AnimatorStateInfo Info(const Playback& playback, const AnimatorParameters& parameters) const;

    // Exit times and fade ends one step stops at; the rest of the step is played without more.
    static constexpr int kMaxHops = 8;

    const AnimatorControllerLayer* layer;
    Playback current;
    Playback next;
    std::optional<Transition> transition;
    std::optional<Request> pending;
    bool started = false;
};

} // namespace engine
