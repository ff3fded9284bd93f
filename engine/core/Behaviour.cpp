/*
 * Drives a behaviour's life cycle and gives it named methods, delayed calls and routines. Wake
 * runs Awake and then SyncEnabledState, which compares the wanted state with the last one
 * announced and sends OnEnable or OnDisable on a change. The first enabling also queues the
 * behaviour for RunStart. TearDown goes through the same sync, so disabling has a single path.
 * Timers and routines are handed to their schedulers with this object as owner.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/BehaviourPasses.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Behaviour::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    SyncEnabledState();
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled && GetGameObject()->ActiveInHierarchy();
}

void Behaviour::SyncEnabledState() {
    // Before Wake this is false, so SetEnabled merely records the flag until then.
    bool shouldBeEnabled = awoken && !IsDestroying() && IsActiveAndEnabled();
    if (shouldBeEnabled == enabledCalled) return;
    // Set before the callbacks, so a SetEnabled call inside OnEnable or OnDisable compares with
    // the new state and is announced in turn.
    enabledCalled = shouldBeEnabled;
    if (!shouldBeEnabled) {
        BehaviourPasses::Leave(this);
        OnDisable();
        return;
    }
    // Disabling and enabling again before Start has run leaves one queue entry, not two.
    if (!started && !startQueued) {
        startQueued = true;
        ObjectRegistry::QueueStart(this);
    }
    BehaviourPasses::Join(this);
    OnEnable();
}

void Behaviour::Wake() {
    awoken = true;
    // Awake may destroy this behaviour, so the handle is checked before members are touched again.
    Handle<Behaviour> self(this);
    Awake();
    if (self) SyncEnabledState();
}

void Behaviour::RunStart() {
    // Cleared even when Start is skipped because the behaviour is disabled; the next enabling can
    // then queue it again.
    startQueued = false;
    if (started || !enabledCalled) return;
    started = true;
    Start();
}

void Behaviour::TearDown() {
    // Marked first, so the sync sees a dying object and sends OnDisable if OnEnable had been
    // announced. Invokes are cancelled last, which also catches those scheduled in OnDisable.
    MarkDestroying();
    SyncEnabledState();
    StopAllRoutines();
    CancelInvoke();
}

void Behaviour::RegisterMethod(std::string name, MessageHandler handler) {
    // A name has one handler at most; registering it again replaces the old one in place.
    auto found = std::find_if(methods.begin(), methods.end(), [&](const auto& m) { return m.first == name; });
    if (found != methods.end())
        found->second = std::move(handler);
    else
        methods.emplace_back(std::move(name), std::move(handler));
}

void Behaviour::RegisterMethod(std::string name, std::function<void()> handler) {
    RegisterMethod(std::move(name),
                   MessageHandler([handler = std::move(handler)](const MessageArg&) { handler(); }));
}

bool Behaviour::HasMethod(std::string_view name) const {
    return std::any_of(methods.begin(), methods.end(), [&](const auto& m) { return m.first == name; });
}

bool Behaviour::CallMethod(std::string_view name, const MessageArg& arg) {
    for (const auto& [methodName, handler] : methods) {
        if (methodName != name) continue;
        // A copy, so that the handler may re-register itself while it runs.
        MessageHandler call = handler;
        call(arg);
        // Leaves the loop at once, because the handler may have added methods and invalidated the
        // iteration.
        return true;
    }
    return false;
}

void Behaviour::Invoke(std::string name, float delay) {
    // A negative delay counts as 0. The closing 0 is the repeat rate, here meaning a single call.
    InvokeScheduler::Schedule(this, std::move(name), Time::time + std::max(delay, 0.0f), 0);
}

void Behaviour::InvokeRepeating(std::string name, float delay, float rate) {
    // Written as a negation so that NaN is refused along with 0 and negative rates.
    if (!(rate > 0)) {
        Log::Error("InvokeRepeating \"" + name + "\" on \"" + GetGameObject()->name +
                   "\": the rate must be above 0");
        return;
    }
    InvokeScheduler::Schedule(this, std::move(name), Time::time + std::max(delay, 0.0f), rate);
}

void Behaviour::CancelInvoke(std::string_view name) {
    InvokeScheduler::Cancel(this, name);
}

void Behaviour::CancelInvoke() {
    InvokeScheduler::Cancel(this, std::nullopt);
}

bool Behaviour::IsInvoking(std::string_view name) const {
    return InvokeScheduler::IsPending(this, name);
}

bool Behaviour::IsInvoking() const {
    return InvokeScheduler::IsPending(this, std::nullopt);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // Looks at the object, not at `enabled`: a disabled behaviour on an active object may still
    // start routines. A refusal returns an empty handle.
    if (IsDestroying() || !GetGameObject()->ActiveInHierarchy()) {
        Log::Error("Cannot start a routine on \"" + GetGameObject()->name + "\": the object is inactive");
        return {};
    }
    return RoutineScheduler::Start(this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    RoutineScheduler::Stop(handle, this);
}

void Behaviour::StopAllRoutines() {
    RoutineScheduler::StopAll(this);
}

} // namespace engine
