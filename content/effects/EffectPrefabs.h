/*
 * Declares static builders without shared state or arguments, each returning a newly created
 * object, so that they can be registered as resources directly.
 */
#pragma once

namespace engine {
class GameObject;
}

namespace castaway {

// Builders of the pooled effects ("Effect/<name>"), the flamethrower's flame and the lying bucket.
class EffectPrefabs {
public:
    static engine::GameObject* Blood();
    static engine::GameObject* Wood();
    static engine::GameObject* Stone();
    static engine::GameObject* Ripple();
    static engine::GameObject* Crater();
    static engine::GameObject* Dust();
    static engine::GameObject* RpgBoom();
    static engine::GameObject* SmallRocket();
    static engine::GameObject* BigRocket();
    static engine::GameObject* StunBeam();
    static engine::GameObject* IceBeam();
    // The stun gun's whirl, registered as "Effect/Tornado_FX (1)".
    static engine::GameObject* Dizzy();
    static engine::GameObject* Burning();
    // Sets no lifetime, unlike the timed effects above.
    static engine::GameObject* FlamethrowerFlame();
    static engine::GameObject* LyingBucket();
};

} // namespace castaway
