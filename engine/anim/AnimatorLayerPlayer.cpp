/*
 * Plays one layer on normalised time and appends what happened, in order, to the caller's effects
 * list instead of calling hooks itself. Step starts the default state once, applies the waiting
 * request, then cuts its time into hops that stop at exit times and fade ends, looking for
 * transitions after each hop. AdvanceTo moves a state's time and gathers the events passed;
 * SwitchTo, StartFade and EndFade change states and pair their Enter and Exit effects. During a
 * fade `current` is the source and `next` the target; outside one `next` is stale.
 */
#include "engine/anim/AnimatorLayerPlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {
// Callers divide by the result, so zero, negative, infinite and NaN lengths count as 1 s.
float ValidLength(float length) {
    return length > 0 && std::isfinite(length) ? length : 1.0f;
}

// Weights of the clips a state mixes; a plain clip weighs 1.
std::vector<std::pair<const AnimatorClip*, float>> Motion(const AnimatorState& state,
                                                          const AnimatorParameters& parameters) {
    std::vector<std::pair<const AnimatorClip*, float>> clips;
    if (!state.blend.children.empty()) {
        const BlendTree& tree = state.blend;
        const std::vector<float> weights =
            tree.Weights(parameters.Number(tree.parameterX),
                         tree.parameterY.empty() ? 0.0f : parameters.Number(tree.parameterY));
        for (size_t i = 0; i < tree.children.size(); ++i)
            clips.emplace_back(&tree.children[i].clip, weights[i]);
    } else if (!state.clip.name.empty()) {
        clips.emplace_back(&state.clip, 1.0f);
    }
    return clips;
}

// One looping clip makes the whole state loop, even a blend child whose weight is 0 at the moment,
// so such a state does not count as finished.
bool Loops(const AnimatorState& state, const AnimatorParameters& parameters) {
    for (const auto& [clip, weight] : Motion(state, parameters))
        if (clip->loop) return true;
    return false;
}

// An event a step passes: its clip's loop and its place in the clip, both normalised.
struct DueEvent {
    double loop;
    double at;
    const AnimationEvent* event;

    double Position() const { return loop + at; }
};

// Adds the events of `clip` whose normalised position (plus whole loops) lies in the window from `from`
// to `to`; the start belongs to the window only when `includeStart`.
void CollectEvents(const AnimatorClip& clip, double from, double to, bool includeStart,
                   std::vector<DueEvent>& due) {
    if (to < from) return;
    const double length = ValidLength(clip.length);
    for (const AnimationEvent& event : clip.events) {
        const double at = event.time / length;
        if (!(at >= 0 && at <= 1)) continue;
        // Leaving out the start lets consecutive steps share a boundary: with steps from 0.2 to
        // 0.5 and from 0.5 to 0.8, an event at 0.5 fires in the first alone.
        const auto inWindow = [&](double position) {
            return (includeStart ? position >= from : position > from) && position <= to;
        };
        if (!clip.loop) {
            if (inWindow(at)) due.push_back({0, at, &event});
            continue;
        }
        // Skips the loops long past. For an event at 0.25 and a window from 1.5 to 2.5,
        // floor(1.25) gives loop 1; position 1.25 is outside the window, 2.25 fires.
        for (double loop = std::max(0.0, std::floor(from - at)); at + loop <= to; ++loop)
            if (inWindow(at + loop)) due.push_back({loop, at, &event});
    }
}

// Sends the events of a state's clips in the order of the state's time (the end of a loop before the
// start of the next); the same event at the same moment from several clips of a blend tree goes once.
void SendEvents(std::vector<DueEvent>& due, int state, std::vector<AnimatorEffect>& effects) {
    if (due.empty()) return;
    // At position 1 an event at the clip's end (loop 0, at 1) ties with one at its start (loop 1,
    // at 0); the loop number puts the end first. Other ties stay in the order collected.
    std::stable_sort(due.begin(), due.end(), [](const DueEvent& a, const DueEvent& b) {
        return a.Position() < b.Position() || (a.Position() == b.Position() && a.loop < b.loop);
    });
    for (size_t i = 0; i < due.size(); ++i) {
        const auto same = [&](const DueEvent& other) {
            return other.Position() == due[i].Position() &&
                   other.event->functionName == due[i].event->functionName &&
                   other.event->parameter == due[i].event->parameter;
        };
        // Compares name and parameter rather than addresses, since blended clips hold their own
        // copies of an event.
        if (std::any_of(due.begin(), due.begin() + static_cast<std::ptrdiff_t>(i), same)) continue;
        AnimatorEffect effect;
        effect.kind = AnimatorEffect::Kind::Event;
        effect.state = state;
        effect.event = due[i].event;
        effects.push_back(std::move(effect));
    }
}
} // namespace

// Keeps a pointer, so the layer must outlive the player and stay at its address.
AnimatorLayerPlayer::AnimatorLayerPlayer(const AnimatorControllerLayer& layer) : layer(&layer) {}

void AnimatorLayerPlayer::RequestPlay(int state, std::optional<float> normalizedTime) {
    pending = Request{state, false, normalizedTime};
}

void AnimatorLayerPlayer::RequestCrossFade(int state, float duration, bool fixedDuration,
                                           float normalizedOffset) {
    pending = Request{state, true, normalizedOffset, duration, fixedDuration};
}

float AnimatorLayerPlayer::StateLength(int state, const AnimatorParameters& parameters) const {
    if (state < 0) return 0;
    const auto clips = Motion(layer->states[state], parameters);
    if (clips.empty()) return 1;
    // Clips count by weight: 2 s at 0.25 and 1 s at 0.75 make 1.25 s. The weights follow the
    // parameters, so the length can change while the state plays; its normalised time does not
    // jump.
    float length = 0;
    for (const auto& [clip, weight] : clips)
        length += weight * ValidLength(clip->length);
    return length > 0 ? length : 1.0f;
}

AnimatorStateInfo AnimatorLayerPlayer::Info(const Playback& playback,
                                            const AnimatorParameters& parameters) const {
    AnimatorStateInfo info;
    if (playback.state < 0) return info;
    const AnimatorState& state = layer->states[playback.state];
    info.name = state.name;
    info.normalizedTime = static_cast<float>(playback.time);
    info.length = StateLength(playback.state, parameters);
    info.speed = state.speed;
    info.loop = Loops(state, parameters);
    return info;
}

AnimatorStateInfo AnimatorLayerPlayer::CurrentInfo(const AnimatorParameters& parameters) const {
    return Info(current, parameters);
}

AnimatorStateInfo AnimatorLayerPlayer::NextInfo(const AnimatorParameters& parameters) const {
    return transition ? Info(next, parameters) : AnimatorStateInfo{};
}

// The info is taken at the moment of the call, so an Exit must be queued before the playback it
// describes is overwritten.
void AnimatorLayerPlayer::Hook(AnimatorEffect::Kind kind, const Playback& playback,
                               const AnimatorParameters& parameters,
                               std::vector<AnimatorEffect>& effects) const {
    AnimatorEffect effect;
    effect.kind = kind;
    effect.state = playback.state;
    effect.info = Info(playback, parameters);
    effects.push_back(std::move(effect));
}

void AnimatorLayerPlayer::SwitchTo(int state, double time, const AnimatorParameters& parameters,
                                   std::vector<AnimatorEffect>& effects) {
    if (current.state >= 0) Hook(AnimatorEffect::Kind::Exit, current, parameters, effects);
    // Both states of a fade have had their Enter, so both get an Exit, the source first.
    if (transition) Hook(AnimatorEffect::Kind::Exit, next, parameters, effects);
    transition.reset();
    // A new Playback is `fresh`, so events exactly at `time` still fire on the next advance.
    current = Playback{state, time};
    Hook(AnimatorEffect::Kind::Enter, current, parameters, effects);
}

// Expects no fade to be running, as `next` is overwritten without an Exit. The source stays in
// `current` and gets its Exit when it stops.
void AnimatorLayerPlayer::StartFade(int state, double time, float seconds,
                                    const AnimatorParameters& parameters,
                                    std::vector<AnimatorEffect>& effects) {
    next = Playback{state, time};
    transition = Transition{seconds, 0};
    Hook(AnimatorEffect::Kind::Enter, next, parameters, effects);
}

void AnimatorLayerPlayer::EndFade(const AnimatorParameters& parameters,
                                  std::vector<AnimatorEffect>& effects) {
    Hook(AnimatorEffect::Kind::Exit, current, parameters, effects);
    // The target brings its time and `fresh` flag along and gets no second Enter, as StartFade has
    // sent one.
    current = next;
    transition.reset();
}

void AnimatorLayerPlayer::Apply(const Request& request, AnimatorParameters& parameters,
                                std::vector<AnimatorEffect>& effects) {
    if (!request.crossFade) {
        ApplyPlay(request, parameters, effects);
        return;
    }
    const float sourceLength = StateLength(current.state, parameters);
    // A relative duration of 0.25 on a 2 s state gives 0.5 s. With nothing playing the length is
    // 0, and ApplyCrossFade then plays the state without a fade.
    const float seconds = request.fixedDuration ? request.duration : request.duration * sourceLength;
    ApplyCrossFade(request, std::isfinite(seconds) ? seconds : 0.0f, parameters, effects);
}

void AnimatorLayerPlayer::ApplyPlay(const Request& request, AnimatorParameters& parameters,
                                    std::vector<AnimatorEffect>& effects) {
    if (request.normalizedTime || !Playing(request.state, parameters)) {
        SwitchTo(request.state, request.normalizedTime.value_or(0.0f), parameters, effects);
        return;
    }
    if (transition) EndFade(parameters, effects);
}

void AnimatorLayerPlayer::ApplyCrossFade(const Request& request, float seconds,
                                         AnimatorParameters& parameters,
                                         std::vector<AnimatorEffect>& effects) {
    const bool playing = Playing(request.state, parameters);
    if (current.state < 0 || seconds <= 0) {
        Request play = request;
        // The request carries an offset even when it is 0, and ApplyPlay would take that as an
        // order to restart the state.
        if (playing) play.normalizedTime.reset();
        ApplyPlay(play, parameters, effects);
        return;
    }
    if (playing) return;
    // While A fades to B, a cross-fade back to A sends A's Exit here and makes B the source; A
    // then starts afresh at the offset.
    if (transition) EndFade(parameters, effects);
    if (request.state == current.state)
        SwitchTo(request.state, request.normalizedTime.value_or(0.0f), parameters, effects);
    else
        StartFade(request.state, request.normalizedTime.value_or(0.0f), seconds, parameters, effects);
}

bool AnimatorLayerPlayer::Playing(int state, const AnimatorParameters& parameters) const {
    const Playback& shown = transition ? next : current;
    return state == shown.state && !Finished(shown, parameters);
}

bool AnimatorLayerPlayer::Finished(const Playback& playback, const AnimatorParameters& parameters) const {
    const AnimatorState& state = layer->states[playback.state];
    return playback.time >= 1 && state.HasMotion() && !Loops(state, parameters);
}

double AnimatorLayerPlayer::Rate(const Playback& playback, const AnimatorParameters& parameters) const {
    // Negative, infinite and NaN speeds stand still, so time does not run backwards. Speed 2 on a
    // 4 s state gives 0.5 per second.
    const float stateSpeed = layer->states[playback.state].speed;
    return std::max(0.0f, std::isfinite(stateSpeed) ? stateSpeed : 0.0f) /
           static_cast<double>(StateLength(playback.state, parameters));
}

void AnimatorLayerPlayer::Advance(Playback& playback, double scaledDelta,
                                  const AnimatorParameters& parameters, bool fireEvents,
                                  std::vector<AnimatorEffect>& effects) const {
    if (playback.state < 0) return;
    AdvanceTo(playback, playback.time + scaledDelta * Rate(playback, parameters), parameters, fireEvents,
              effects);
}

// Takes the time to reach rather than a delta, so that Step can land exactly on an exit time; a
// sum could round to just below it, and TryTransition would refuse.
void AnimatorLayerPlayer::AdvanceTo(Playback& playback, double time, const AnimatorParameters& parameters,
                                    bool fireEvents, std::vector<AnimatorEffect>& effects) const {
    const double from = playback.time;
    playback.time = time;
    if (fireEvents) {
        std::vector<DueEvent> due;
        for (const auto& [clip, weight] : Motion(layer->states[playback.state], parameters))
            if (weight > 0) CollectEvents(*clip, from, time, playback.fresh, due);
        SendEvents(due, playback.state, effects);
    }
    // Cleared even with `fireEvents` off, so start events skipped then are not made up later.
    playback.fresh = false;
}

void AnimatorLayerPlayer::PlayFor(double scaledDelta, const AnimatorParameters& parameters, bool fireEvents,
                                  std::vector<AnimatorEffect>& effects) {
    if (!transition) {
        Advance(current, scaledDelta, parameters, fireEvents, effects);
        return;
    }
    // A state faded out plays only until the fade's end.
    const double fadeLeft = transition->duration - transition->elapsed;
    Advance(current, std::min(scaledDelta, fadeLeft), parameters, fireEvents, effects);
    Advance(next, scaledDelta, parameters, fireEvents, effects);
    transition->elapsed += scaledDelta;
    // Tests the part played instead of the new `elapsed`, whose sum could round to just under the
    // duration and keep the fade open.
    if (scaledDelta >= fadeLeft) EndFade(parameters, effects);
}

bool AnimatorLayerPlayer::Ready(const AnimatorTransition& transition,
                                const AnimatorParameters& parameters) const {
    if (transition.conditions.empty() && !transition.hasExitTime) return false;
    const int destination = layer->FindState(transition.destination);
    return destination >= 0 && destination != current.state && parameters.HoldAll(transition.conditions);
}

std::optional<double> AnimatorLayerPlayer::NextExitTime(const AnimatorParameters& parameters) const {
    std::optional<double> soonest;
    const auto consider = [&](const AnimatorTransition& transition) {
        // Exit times are measured on the running total, not per loop: at 1.2 an exit time of 0.9
        // lies behind and is no stop, but TakeTransitions can still take it after the hop.
        if (transition.hasExitTime && transition.exitTime > current.time && Ready(transition, parameters))
            soonest = std::min<double>(soonest.value_or(transition.exitTime), transition.exitTime);
    };
    for (const AnimatorTransition& any : layer->anyStateTransitions)
        consider(any);
    for (const AnimatorTransition& own : layer->states[current.state].transitions)
        consider(own);
    return soonest;
}

bool AnimatorLayerPlayer::TryTransition(const AnimatorTransition& transition, AnimatorParameters& parameters,
                                        std::vector<AnimatorEffect>& effects) {
    if (!Ready(transition, parameters)) return false;
    if (transition.hasExitTime && current.time < transition.exitTime) return false;
    // Waits until the transition is sure to fire, so no trigger is spent on one whose exit time is
    // still ahead.
    parameters.ConsumeTriggers(transition.conditions);
    const int destination = layer->FindState(transition.destination);
    const float seconds = transition.hasFixedDuration
                              ? transition.duration
                              : transition.duration * StateLength(current.state, parameters);
    if (seconds > 0 && std::isfinite(seconds))
        StartFade(destination, 0, seconds, parameters, effects);
    else
        SwitchTo(destination, 0, parameters, effects);
    return true;
}

void AnimatorLayerPlayer::TakeTransitions(AnimatorParameters& parameters,
                                          std::vector<AnimatorEffect>& effects) {
    if (current.state < 0 || transition) return;
    // The first one that fires wins, so authored order is priority; searching on would test the
    // rest against a state already being left.
    for (const AnimatorTransition& any : layer->anyStateTransitions)
        if (TryTransition(any, parameters, effects)) return;
    for (const AnimatorTransition& own : layer->states[current.state].transitions)
        if (TryTransition(own, parameters, effects)) return;
}

void AnimatorLayerPlayer::Step(float deltaTime, float speed, AnimatorParameters& parameters, bool fireEvents,
                               std::vector<AnimatorEffect>& effects) {
    if (!started) {
        started = true;
        const int initial = layer->defaultState.empty() ? 0 : layer->FindState(layer->defaultState);
        // A request made before the first step replaces the default state, which then gets neither
        // Enter nor Exit. An unknown default state or an empty layer starts nothing.
        if (!pending && initial >= 0 && initial < static_cast<int>(layer->states.size()))
            SwitchTo(initial, 0, parameters, effects);
    }
    if (pending) {
        const Request request = *pending;
        pending.reset();
        Apply(request, parameters, effects);
    }
    const float scaledDelta = std::max(0.0f, deltaTime) * std::max(0.0f, std::isfinite(speed) ? speed : 0.0f);
    // A transition that falls due within the step starts where it does, and a fade that ends within it
    // hands the rest to the state faded to.
    double left = scaledDelta;
    // The limit stops short states from handing over to one another without end within a step; the
    // last turn plays all that is left.
    for (int hop = 0;; ++hop) {
        const bool lastHop = hop == kMaxHops;
        const std::optional<double> exit =
            current.state < 0 || transition || lastHop ? std::nullopt : NextExitTime(parameters);
        const double rate = exit ? Rate(current, parameters) : 0.0;
        // Take a step of 0.5 s, a 2 s state of speed 1 at 0.8 and an exit time of 0.9: the rate is
        // 0.5, so the exit is 0.2 s away and 0.3 s remain for what follows. A rate of 0 must not
        // reach the division.
        if (rate > 0 && (*exit - current.time) / rate < left) {
            left -= (*exit - current.time) / rate;
            AdvanceTo(current, *exit, parameters, fireEvents, effects);
        } else {
            const double part =
                transition && !lastHop ? std::min(left, transition->duration - transition->elapsed) : left;
            PlayFor(part, parameters, fireEvents, effects);
            left -= part;
        }
        // Reached even by a step of zero length, which therefore still fires start events and
        // takes transitions that are due.
        TakeTransitions(parameters, effects);
        if (left <= 0) return;
    }
}

} // namespace engine
