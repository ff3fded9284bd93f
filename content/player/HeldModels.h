#pragma once

#include "game/core/records/EquipmentType.h"
#include "game/core/records/PropID.h"

namespace engine {
class Transform;
}

// The look of the things the castaway holds and wears, from primitives.
namespace HeldModels {

// The weapon's shape under `model`, its grip at the origin, pointing along +z.
void AddWeaponShape(engine::Transform* model, KnapsackModule::PropID weapon);
// The body slot an armour piece dresses.
KnapsackModule::EquipmentType SlotOf(KnapsackModule::PropID piece);
// The armour piece's shapes under `model`, in children named after the figure's part each one covers
// (they follow that part).
void AddArmourShape(engine::Transform* model, KnapsackModule::PropID piece);

} // namespace HeldModels
