#pragma once

#include "engine/core/Component.h"
#include "engine/core/MessageArg.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Collider;
struct Collision;

// A component with a lifecycle, named methods, delayed calls and routines.
//
// Lifecycle: Awake once, when the object is first active in the hierarchy (even if this behaviour is
// disabled); OnEnable each time it becomes enabled and active; Start once, before its first
// FixedUpdate/Update/LateUpdate; then FixedUpdate per fixed step, Update and LateUpdate per frame while
// enabled and active; OnDisable when it stops being enabled and active; OnDestroy when destroyed (only if
// it woke). The order of a frame is documented in Engine.h.
class Behaviour : public Component {
public:
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;
    bool Started() const { return started; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // Physics callbacks, sent by engine/physics.
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnParticleCollision(GameObject* /*other*/) {}

    // Named methods, reached by GameObject::SendMessage, animation events and Invoke. Registering a
    // name again replaces its handler.
    void RegisterMethod(std::string name, MessageHandler handler);
    void RegisterMethod(std::string name, std::function<void()> handler);
    bool HasMethod(std::string_view name) const;
    // Calls the handler of that name if there is one; returns whether there was.
    bool CallMethod(std::string_view name, const MessageArg& arg = {});

    // Delayed calls of a named method on scaled time. They go on while the object is inactive or this
    // behaviour disabled, and end when it is destroyed. A repeating call needs a rate above zero.
    void Invoke(std::string name, float delay);
    void InvokeRepeating(std::string name, float delay, float rate);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

    // Starts a routine owned by this behaviour and runs it up to its first wait. Starting on an inactive
    // object logs an error and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Which of the per-frame and per-step calls a behaviour type overrides, so that the loop and the
    // physics leave out those that would do nothing.
    enum Callbacks : std::uint8_t {
        HasFixedUpdate = 1,
        HasUpdate = 2,
        HasLateUpdate = 4,
        HasTriggerStay = 8,
        HasAll = 15,
    };
    template <class T> static constexpr std::uint8_t CallbacksOf() {
        return (Overrides<decltype(&T::FixedUpdate), &Behaviour::FixedUpdate>() ? HasFixedUpdate : 0) |
               (Overrides<decltype(&T::Update), &Behaviour::Update>() ? HasUpdate : 0) |
               (Overrides<decltype(&T::LateUpdate), &Behaviour::LateUpdate>() ? HasLateUpdate : 0) |
               (Overrides<decltype(&T::OnTriggerStay), &Behaviour::OnTriggerStay>() ? HasTriggerStay : 0);
    }
    bool Has(Callbacks callback) const { return (callbacks & callback) != 0; }

protected:
    Behaviour() { asBehaviour = this; }

private:
    friend class BehaviourPasses;
    friend class Component;
    friend class GameObject;
    friend class ObjectRegistry;

    // A member named in a derived class has that class's type; one only inherited keeps ours.
    template <class Member, auto base> static constexpr bool Overrides() {
        return !std::is_same_v<Member, decltype(base)>;
    }

    // Brings the callbacks in line with enabled && active in hierarchy.
    void SyncEnabledState();
    void Wake();
    void RunStart();
    void TearDown();

    std::vector<std::pair<std::string, MessageHandler>> methods;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enabledCalled = false;
    bool startQueued = false;
    std::uint8_t callbacks = HasAll; // set by GameObject::AddComponent from the concrete type
    std::uint64_t order = 0;         // creation order, the order of the passes
    static inline std::uint64_t nextOrder = 1;
};

template <class T> struct BehaviourCallbacksOf {
    static constexpr std::uint8_t value = Behaviour::CallbacksOf<T>();
};

} // namespace engine
