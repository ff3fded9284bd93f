/*
 * Draws one cell of the mount roster from the save data and turns a click into a selection or a
 * hint. The cell stores no mount of its own: Refresh looks the record up by index, so it has to
 * run again after the roster, the capacity or a mount's state changes. Clicks go to
 * MountList::SelectCell, which owns the selection.
 */
#include "game/ui/MounItemGrid.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/SoundManager.h"
#include "game/creatures/AssetsManager.h"
#include "game/items/KnapsackManager.h"
#include "game/mounts/MountManager.h"
#include "game/ui/MountList.h"
#include "game/ui/UIManager.h"

namespace {

engine::GameObject* Part(const engine::Transform* cell, const char* path) {
    engine::Transform* found = cell->Find(path);
    return found ? found->GetGameObject() : nullptr;
}

} // namespace

// With a capacity of 3, cells 0 to 2 are open and cell 3 is locked. Without a DataManager the cell
// counts as locked.
bool MounItemGrid::Locked() const {
    return !DataManager::instance || index >= DataManager::instance->saveModuleData.mountListCount;
}

void MounItemGrid::Refresh() {
    const auto& owned = DataManager::instance->saveModuleData.MountSaveDataList;
    const engine::Transform* cell = GetTransform();
    if (engine::GameObject* lock = Part(cell, "lock_img")) lock->SetActive(Locked());
    // A null record inside the list is treated like an empty cell.
    const bool holds = index < static_cast<int>(owned.size()) && owned[static_cast<size_t>(index)];
    engine::GameObject* icon = Part(cell, "img");
    engine::GameObject* level = Part(cell, "lv");
    engine::GameObject* tag = Part(cell, "di/stateTag");
    for (engine::GameObject* part : {icon, level})
        if (part) part->SetActive(holds);
    if (!holds) {
        if (tag) tag->SetActive(false);
        return;
    }
    const KnapsackModule::MountSaveData& record = *owned[static_cast<size_t>(index)];
    if (icon) {
        const auto prop = KnapsackModule::KnapsackManager::GetPropData(record.propID);
        icon->GetComponent<engine::Image>()->sprite =
            prop && AssetsManager::instance ? AssetsManager::instance->GetIconSprite2D(prop->Skin())
                                            : nullptr;
    }
    if (level) level->GetComponent<engine::Text>()->text = "LV." + std::to_string(record.lv);
    if (!tag) return;
    const bool injured = MountManager::IsInjured(record);
    const bool deployed = MountManager::Instance().FindInCurrentMounts(record.soleID);
    tag->SetActive(injured || deployed);
    // Injury wins over deployment when both hold, since the tag has room for one sprite.
    tag->GetComponent<engine::Image>()->sprite =
        engine::SpriteRegistry::Find(injured ? kInjuredSprite : kDeployedSprite);
}

void MounItemGrid::OnPointerClick(engine::PointerEventData&) {
    if (SoundManager::instance) SoundManager::instance->PlaySound("button", 1);
    const auto& owned = DataManager::instance->saveModuleData.MountSaveDataList;
    // Ownership is tested before the lock, so a mount in a cell beyond the capacity can still be
    // selected. An empty unlocked cell does nothing but play the sound.
    if (index < static_cast<int>(owned.size())) {
        if (mountList) mountList->SelectCell(index);
    } else if (Locked()) {
        UIManager::ShowToast("升级营地兽栏，解锁更多位置", true);
    }
}
