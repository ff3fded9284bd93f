#pragma once

#include "engine/core/Behaviour.h"

// A 3D mystery box: the events of its opening clip sound the lock giving way ("OnStartOpenBox") and
// the lid flying open ("OnOpenBoxEventListent").
class MySteryBox3D : public engine::Behaviour {
public:
    static constexpr float kStartVolume = 0.7f;
    static constexpr float kOpenVolume = 1;

    void Awake() override;

    void OnStartOpenBox();
    void OnOpenBoxEventListent();
};
