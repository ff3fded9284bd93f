#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

// On a pooled effect: returns it to the effect pool `lifeTime` seconds after each use. A ground fire
// first burns out, shrinking for two seconds, and gets its first-created size back on its next use;
// a dizzy effect always starts at unit scale.
class EffectCtrl : public engine::Behaviour {
public:
    static constexpr float kBurnOutStep = 0.1f;
    static constexpr int kBurnOutSteps = 20;
    static constexpr float kBurnOutShrink = 0.9f;

    float lifeTime = 1;
    bool isGroundFire = false;
    bool isDizzy = false;
    engine::Vector3 oriScale = engine::Vector3::one();

    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine RecycleRoutine();
    engine::Routine BurnOutRoutine();
    void Recycle();
};
