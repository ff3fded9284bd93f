/*
 * Looks up the item's definition, takes its skin name from it and asks the asset cache for that
 * sprite.
 */
#include "game/ui/PropIcon.h"

#include "game/creatures/AssetsManager.h"
#include "game/items/KnapsackManager.h"

std::shared_ptr<const engine::Sprite> PropIcon(KnapsackModule::PropID propID) {
    const auto prop = KnapsackModule::KnapsackManager::GetPropData(propID);
    if (!prop || !AssetsManager::instance) return nullptr;
    return AssetsManager::instance->GetIconSprite2D(prop->Skin());
}
