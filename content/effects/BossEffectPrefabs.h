#pragma once

namespace engine {
class GameObject;
}

namespace castaway {

// Builders of the pooled effects of the boss fights: where a rock, a poison ball or a fireball lands,
// the burning patch a fireball leaves, the stun stars over a boss's head and the ground marker of a
// coming skill.
class BossEffectPrefabs {
public:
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
    // "SkillArea": a faint disc one unit wide (the damage edge) and, as child 0, the projector that
    // paints the filling marker on the floor beneath it.
    static engine::GameObject* SkillArea();
};

} // namespace castaway
