#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/core/records/WeaponType.h"
#include "game/items/Prop.h"

namespace KnapsackModule {

// A weapon; weaponType is the index of its row in the weapon table, hp the durability of a new one.
class WeaponProp : public Prop {
public:
    explicit WeaponProp(KnapsackModule::PropID id);

    int atkValue = 0;
    int atkDis = 0;
    int atkCD = 0;
    KnapsackModule::WeaponType weaponType = WeaponType::FIST;
    int atkSpeed = 0;
    int animMoveID = 0;
    int animAtkID = 0;
    std::string sound;
    int weaponDisType = 0;
    // The weapon's model in the player's hand, once the weapon controller shows it.
    engine::Handle<engine::GameObject> node3D;
};

} // namespace KnapsackModule
