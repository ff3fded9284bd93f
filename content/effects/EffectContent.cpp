/*
 * Ties resource paths to the functions that build the objects, the general effects here and the
 * boss effects through BossEffectPrefabs::Install.
 */
#include "content/effects/EffectContent.h"

#include "content/effects/BossEffectPrefabs.h"
#include "content/effects/EffectPrefabs.h"
#include "engine/core/Resources.h"

namespace castaway {

void InstallEffectContent() {
    using engine::Resources;
    // The function itself is registered, not an object it has built.
    Resources::Register("Effect/Blood", EffectPrefabs::Blood);
    Resources::Register("Effect/Wood", EffectPrefabs::Wood);
    Resources::Register("Effect/Stone", EffectPrefabs::Stone);
    Resources::Register("Effect/Ripple", EffectPrefabs::Ripple);
    Resources::Register("Effect/Crater", EffectPrefabs::Crater);
    Resources::Register("Effect/Dust", EffectPrefabs::Dust);
    Resources::Register("Effect/RpgBoom", EffectPrefabs::RpgBoom);
    Resources::Register("Effect/W_Small_RPG", EffectPrefabs::SmallRocket);
    Resources::Register("Effect/W_Big_RPG", EffectPrefabs::BigRocket);
    Resources::Register("Effect/W_Stun_Gun", EffectPrefabs::StunBeam);
    Resources::Register("Effect/W_Ice_Gun", EffectPrefabs::IceBeam);
    // Not "Effect/Dizzy": that path belongs to the boss stun stars.
    Resources::Register("Effect/Tornado_FX (1)", EffectPrefabs::Dizzy);
    // The trailing " 1" is part of the path and keeps this fire on a creature apart from the
    // boss's "Effect/FireFieldHR" patch.
    Resources::Register("Effect/FireFieldHR 1", EffectPrefabs::Burning);
    Resources::Register("Effect/FlamethrowerFlame", EffectPrefabs::FlamethrowerFlame);
    Resources::Register("Building/D_Bucket_lie Variant", EffectPrefabs::LyingBucket);
    BossEffectPrefabs::Install();
}

} // namespace castaway
