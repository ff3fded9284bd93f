#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class GameObject;
} // namespace engine

// The hand of the one-box stage: it rests over the box on show, strikes it when an opening starts, and
// the strike ("OpenBoxEventListener", an event of its "hand_atk" clip) opens the box.
class MySteryModel3DCtrl : public engine::Behaviour {
public:
    static constexpr const char* kIdleState = "hand_Idle";
    static constexpr const char* kStrikeState = "hand_atk";
    static constexpr const char* kStrikeEvent = "OpenBoxEventListener";
    static constexpr const char* kOpenState = "openBox";
    static constexpr const char* kRestState = "boxIdle";
    static constexpr float kIdleFade = 0.05f;
    static constexpr float kStrikeFade = 0.02f;

    // The two 3D boxes; one of them shows.
    engine::Handle<engine::GameObject> weaponBox;
    engine::Handle<engine::GameObject> equipmentBox;
    engine::Handle<engine::Animator> atr;

    void Awake() override;
    void OnEnable() override;

    void ShowBox(bool weapon);
    void PlayOpenBoxHandAnim();
    void OpenBoxEventListener();
    // Closes the box on show again.
    void ResetBox();

private:
    engine::Animator* BoxOnShow() const;
};
