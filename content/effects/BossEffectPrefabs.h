#pragma once

namespace engine {
class GameObject;
}

namespace castaway {

// Builders of the pooled effects of the boss fights: the thrown rock, poison ball and fireball, where
// they land, the burning patch a fireball leaves, the stun stars over a boss's head and the ground
// marker of a coming skill.
class BossEffectPrefabs {
public:
    // Registers them all under "Effect/": "RockCubicA", "FireHR", "Poisonous", "SkillArea", "Smoke",
    // "PoisonousFog", "FireExplosionDirectionalHR", "FireFieldHR" and "Dizzy".
    static void Install();
    // The ape king's rock, the dragon's fireball and the scorpion's poison ball.
    static engine::GameObject* RockCubicA();
    static engine::GameObject* FireHR();
    static engine::GameObject* Poisonous();
    // A cloud of dust and grit rolling out (a landed rock, the ape king's slam).
    static engine::GameObject* Smoke();
    // A green cloud welling up along +z and hanging low.
    static engine::GameObject* PoisonousFog();
    // A fireball bursting along +z: a flash, flames and dark smoke.
    static engine::GameObject* FireExplosion();
    // A scorched, burning patch along +z that shrinks away.
    static engine::GameObject* FireField();
    // Stars circling at the object's origin.
    static engine::GameObject* StunStars();
    // "SkillArea": a faint disc one unit wide inside a bright rim (the damage edge) and, as child 0,
    // the projector that paints the filling marker on the floor; its SkillIndicator fills and strikes.
    static engine::GameObject* SkillArea();
};

} // namespace castaway
