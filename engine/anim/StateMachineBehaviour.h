#pragma once

namespace engine {

class Animator;
struct AnimatorStateInfo;

// Code attached to an authored state. Each animator gets its own instances. Enter runs when the state
// starts (at the start of a cross-fade into it), exit when it stops (at the end of a cross-fade out of
// it). Both run in the frame's animation phase; `animator.GetGameObject()` is the animated object.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

} // namespace engine
