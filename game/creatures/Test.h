#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

class SkillIndicator;

// A bare boss projectile: flies to its marker, goes back to the effect pool and has the marker strike.
class Test : public engine::Behaviour {
public:
    static constexpr float kSpeed = 25;

    bool move = false;
    engine::Vector3 targetPos = engine::Vector3::zero();
    engine::Handle<SkillIndicator> indicator;

    void FixedUpdate() override;
    // Leaves its holder and flies to the marker.
    void ShotBall(SkillIndicator* skillIndicator);

protected:
    virtual float FlightSpeed() const { return kSpeed; }
    // What the landing shows where it struck.
    virtual void Impact() {}

private:
    void Arrive();
};
