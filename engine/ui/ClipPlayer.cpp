/*
 * Plays keyframe clips by sampling their curves onto target transforms and sending the events that
 * playback passes. Play poses the first frame and fires the events at time 0; Update then advances
 * the time, samples, and fires the events in the interval just covered. Event handlers run inside
 * these calls and may destroy the player or switch clips, so Update checks for both before it goes
 * on.
 */
#include "engine/ui/ClipPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Graphic.h"

#include <cmath>

namespace engine {

namespace {

// Clamps to the first and last key outside their range and blends in between: keys of 10 at time 0
// and 20 at time 2 give 12.5 at time 0.5, or 10 with step. Of two keys at the same time, the first
// holds up to that time and the second applies right after it.
Vector4 ValueAt(const std::vector<ClipKey>& keys, float t, bool step) {
    if (keys.empty()) return Vector4{};
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].time) continue;
        const ClipKey& a = keys[i - 1];
        const ClipKey& b = keys[i];
        if (step) return t >= b.time ? b.value : a.value;
        const float span = b.time - a.time;
        return Vector4::LerpUnclamped(a.value, b.value, span > 0 ? (t - a.time) / span : 1.0f);
    }
    return keys.back().value;
}

void Drive(Transform* target, ClipProperty property, const Vector4& v) {
    switch (property) {
    case ClipProperty::Scale:
        target->SetLocalScale(Vector3{v.x, v.y, v.z});
        break;
    case ClipProperty::Position:
        target->SetLocalPosition(Vector3{v.x, v.y, v.z});
        break;
    case ClipProperty::Color:
        if (auto* graphic = target->GetGameObject()->GetComponent<Graphic>())
            graphic->color = Color{v.x, v.y, v.z, v.w};
        break;
    case ClipProperty::Active: {
        const bool on = v.x > 0.5f;
        // Switches only on a real change, since a curve is sampled on each update.
        if (target->GetGameObject()->ActiveSelf() != on) target->GetGameObject()->SetActive(on);
        break;
    }
    }
}

} // namespace

void ClipPlayer::AddClip(AnimationClip clip) {
    const std::string name = clip.name;
    for (AnimationClip& existing : clips) {
        if (existing.name == name) {
            // Assigning in place keeps the element's address, so if this clip is playing, it goes
            // on from the same time with the new content.
            existing = std::move(clip);
            return;
        }
    }
    const std::string playing = current ? current->name : std::string{};
    clips.push_back(std::move(clip));
    if (!playing.empty()) current = GetClip(playing); // the vector may have moved
}

// The result points into clips, so it must not be kept across an AddClip.
const AnimationClip* ClipPlayer::GetClip(std::string_view name) const {
    for (const AnimationClip& clip : clips) {
        if (clip.name == name) return &clip;
    }
    return nullptr;
}

bool ClipPlayer::Play(std::string_view name) {
    const AnimationClip* clip = GetClip(name);
    if (!clip) return false;
    current = clip;
    time = 0;
    Sample(*clip, 0);
    // Events at exactly 0 need the inclusive start, because the intervals in Update leave out
    // their starting point.
    FireEvents(*clip, 0, 0, true);
    return true;
}

void ClipPlayer::Stop() {
    current = nullptr;
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    return current && current->name == name;
}

void ClipPlayer::OnEnable() {
    if (!playAutomatically.empty()) Play(playAutomatically);
}

void ClipPlayer::Update() {
    if (!current) return;
    const AnimationClip* clip = current;
    Handle<ClipPlayer> self(this);
    const float from = time;
    float to = time + Time::deltaTime;
    // A looping clip of zero length would never leave the loop below, so it takes the one-shot
    // path and ends there.
    if (clip->loop && clip->length > 0) {
        // With length 1, time 0.9 and a step of 0.3, this fires the events after 0.9 up to 1, then
        // those at 0, and leaves 0.2 to sample. Landing exactly on the end does not wrap, so the
        // last frame is shown.
        while (to > clip->length) {
            FireEvents(*clip, from, clip->length, false);
            if (!self || current != clip) return;
            to -= clip->length;
            FireEvents(*clip, 0, 0, true);
            if (!self || current != clip) return;
            time = 0;
        }
        time = to;
        Sample(*clip, time);
        FireEvents(*clip, from > to ? 0 : from, to, false);
        return;
    }
    time = std::min(to, clip->length);
    // Posing comes before the events, so handlers find the objects at the new time.
    Sample(*clip, time);
    FireEvents(*clip, from, time, false);
    // The time is read again here: a handler that restarted this same clip has set it back to 0,
    // and the clip plays on.
    if (self && current == clip && time >= clip->length) current = nullptr;
}

void ClipPlayer::Sample(const AnimationClip& clip, float at) {
    for (const ClipCurve& curve : clip.curves) {
        Transform* target = curve.path.empty() ? GetTransform() : GetTransform()->Find(curve.path);
        // A curve whose path finds no object is skipped, and the other curves still apply.
        if (target)
            Drive(target, curve.property, ValueAt(curve.keys, at, curve.property == ClipProperty::Active));
    }
}

void ClipPlayer::FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom) {
    for (const ClipEvent& event : clip.events) {
        // Leaving out the start keeps an event on the border of two updates from firing twice, and
        // makes a zero time step fire nothing.
        const bool inside =
            includeFrom ? event.time >= from && event.time <= to : event.time > from && event.time <= to;
        if (inside) GetGameObject()->SendMessage(event.method, event.arg);
    }
}

} // namespace engine
