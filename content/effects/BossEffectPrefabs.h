#pragma once

namespace castaway {

// Registers the bosses' pooled effects: the projectiles "Effect/RockCubicA", "Effect/FireHR" and
// "Effect/Poisonous", the skill marker "Effect/SkillArea" and the impacts "Effect/Smoke",
// "Effect/PoisonousFog", "Effect/FireExplosionDirectionalHR", "Effect/FireFieldHR" and "Effect/Dizzy".
void InstallBossEffects();

} // namespace castaway
