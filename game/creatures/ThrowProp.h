#pragma once

#include "game/creatures/SkillType.h"
#include "game/creatures/Test.h"

// A boss's thrown rock, poison ball or fireball: flies to its marker at `speed` and bursts there by
// its kind (smoke, poison fog, an explosion leaving a burning patch).
class ThrowProp : public Test {
public:
    int speed = 10;
    SkillType skillType = SkillType::Stone;

    // The burning patch a fireball leaves.
    void GroundFire();

protected:
    float FlightSpeed() const override { return static_cast<float>(speed); }
    void Impact() override;
};
