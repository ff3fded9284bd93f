#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/items/PropID.h"

#include <vector>

namespace JsonDataModule {
struct MapAssetsGoData;
}

namespace engine {
class Transform;
}

// A gatherable world object (tree, rock, bush, chest ...), bound by its object name to its row of the
// world-resource table. Strikes with a tool take its loot in shares; the last share breaks it, and it
// comes back after the row's reset time.
class Prop3D : public engine::Behaviour {
public:
    KnapsackModule::PropID propID = KnapsackModule::PropID::Null;
    const JsonDataModule::MapAssetsGoData* mapAssetsGoData = nullptr;
    std::vector<int> countArr;
    // The remaining loot, one entry per item, in random order.
    std::vector<KnapsackModule::PropID> propList;
    // Items one strike takes.
    int extractNum = 0;
    int maxHp = 0;
    int hp = 0;
    engine::Handle<engine::Transform> hideNode;

    void Awake() override;
    void OnEnable() override;

    const JsonDataModule::MapAssetsGoData* GetMapAssetsGoData();
    // Whether it is picked by hand (its only tool is the bare hand).
    bool IsPickedByHand() const;
    // One gathering strike: the next share goes into the pocket.
    void ExtractPickUpProp();
    // Breaks the resource and schedules its return.
    void HideProp();
    void GetAssetsPropList();
    void ResetAsset();
};
