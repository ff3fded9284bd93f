#include "game/items/KnapsackManager.h"

#include "game/core/PropData.h"
#include "game/items/BuildingProp.h"
#include "game/items/ConsumablesProp.h"
#include "game/items/EquipmentProp.h"
#include "game/items/MaterialProp.h"
#include "game/items/WeaponProp.h"
#include "game/items/ZooProp.h"

namespace KnapsackModule {

namespace {

template <class Definition, class Row>
std::unique_ptr<Prop> Make(const std::vector<Row>& rows, PropID Row::*key, PropID id) {
    if (!FirstRowIndex(rows, key, id)) return nullptr;
    return std::make_unique<Definition>(id);
}

} // namespace

std::unique_ptr<Prop> KnapsackManager::GetPropData(PropID id) {
    using namespace JsonDataModule;
    switch (PropKindDigit(id)) {
    case '1':
        return Make<MaterialProp>(PropData::MaterialJsonData(), &MaterialJsonData::propID, id);
    case '2':
        return Make<ConsumablesProp>(PropData::ConsumablesJsonData(), &ConsumablesJsonData::propID, id);
    case '3':
        return Make<EquipmentProp>(PropData::EquipmentJsonData(), &EquipmentJsonData::propID, id);
    case '4':
        return Make<WeaponProp>(PropData::WeaponJsonData(), &WeaponJsonData::propID, id);
    case '5':
        return Make<BuildingProp>(PropData::BulidingJsonData(), &BuildingJsonData::propID, id);
    case '6':
        return Make<ZooProp>(PropData::MapAssetsZooData(), &MapAssetsZooData::prop, id);
    default:
        return nullptr;
    }
}

void KnapsackManager::InitKnapsackData() {}

void KnapsackManager::GetKnapsackData() {}

} // namespace KnapsackModule
