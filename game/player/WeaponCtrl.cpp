/*
 * Puts weapons and armour on the player by switching ready-made child models on and off, and links
 * them to the equipment column and the save data. SwitchWeapon builds the current weapon record on
 * PlayerCtrl, and ShowWeaponModel stores the visible model in it, from which SpecialWeaponCheck
 * later launches beams and rockets. Wear goes through SetCurrentWeaponHp, which calls SwitchWeapon
 * again when a weapon breaks. GetOptionalEnamy separately fills the player's target list from the
 * creatures in the scene.
 */
#include "game/player/WeaponCtrl.h"

#include "engine/anim/AimIK.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/DataManager.h"
#include "game/core/EventListener.h"
#include "game/core/GameWorld.h"
#include "game/core/PathData.h"
#include "game/core/Screens.h"
#include "game/core/Variable.h"
#include "game/core/records/EnumNames.h"
#include "game/creatures/AssetsManager.h"
#include "game/creatures/EnemyAI.h"
#include "game/items/EquipmentProp.h"
#include "game/items/KnapsackManager.h"
#include "game/player/CameraControls.h"
#include "game/player/EquipmentModelData.h"
#include "game/player/PlayerCtrl.h"
#include "game/player/RpgMove.h"

#include <algorithm>
#include <memory>
#include <string>

using KnapsackModule::ItemGridData;
using KnapsackModule::KnapsackManager;
using KnapsackModule::PropID;

namespace {

constexpr int kBareHandsHp = 100;

// Builds a log line from the text, the numeric id and the id's first digit: an id of 305 ends the
// line with "305:3".
std::string KindLine(const char* text, PropID id) {
    const std::string digits = std::to_string(static_cast<int>(id));
    return text + digits + ":" + digits.substr(0, 1);
}

} // namespace

void WeaponCtrl::Awake() {
    playerCtrl = GetComponent<PlayerCtrl>();
}

void WeaponCtrl::SwitchWeapon(const ItemGridData& itemGridData, bool isSave) {
    if (!KnapsackModule::IsWeapon(itemGridData.propID)) {
        engine::Log::Info(KindLine("不是武器ID：", itemGridData.propID));
        return;
    }
    if (!playerCtrl) return;
    // The new record must exist before ShowWeaponModel runs, because that method writes the
    // visible model into it.
    playerCtrl->currentWeaponProp = std::make_unique<KnapsackModule::WeaponProp>(itemGridData.propID);
    if (playerCtrl->aimIK) playerCtrl->aimIK->SetEnabled(false);
    // A melee weapon leaves the aiming view; a gun leaves only the building view.
    const bool building = playerCtrl->currentViewState == ViewState::BulidingHalf;
    // The two flags differ for a melee weapon outside the building view and for a gun inside it. A
    // melee weapon taken up while building therefore keeps the building view.
    if (playerCtrl->cameraContrlos && playerCtrl->IsMeleeWeapon() != building)
        playerCtrl->cameraContrlos->SwitchCameraView(ViewState::Overall);
    EventListener::Dispatch(PathData::Event_UpdateSwitchViewButtonActive, !playerCtrl->IsMeleeWeapon());
    ShowWeaponModel(KnapsackModule::EnumName(itemGridData.propID));
    // A weapon taken without saving changes only what is in hand; the saved weapon stays as it
    // was.
    if (!isSave) {
        engine::Log::Info("不保存");
        return;
    }
    if (!DataManager::instance || !KnapsackManager::Knapsack_EquipmentColumn) return;
    // An empty slot 0 leaves bare hands as the saved weapon, so that a borrowed tool is put away again.
    const ItemGridData& main =
        KnapsackManager::Knapsack_EquipmentColumn->propDataList[Variable::mainWeaponIndex];
    // What is saved is the content of the main slot, not the argument, so the two can differ when
    // the weapon in hand came from elsewhere.
    DataManager::instance->saveModuleData.saveWeapon =
        main.propID != PropID::Null ? main : ItemGridData(PropID::W_Fist, 1, 0, kBareHandsHp, 0);
    DataManager::instance->SaveGameData(SaveType::SaveModuleData);
}

// Model objects are matched by the enum name of the prop, so renaming either one breaks the link.
// If no child matches, all of them are hidden and node3D keeps its value.
void WeaponCtrl::ShowWeaponModel(std::string_view name) {
    if (!playerCtrl || !playerCtrl->weaponParent) return;
    engine::Transform* parent = playerCtrl->weaponParent.Get();
    for (int i = 0; i < parent->ChildCount(); ++i) {
        engine::GameObject* model = parent->GetChild(i)->GetGameObject();
        const bool shown = model->name == name;
        model->SetActive(shown);
        if (shown) playerCtrl->currentWeaponProp->node3D = model;
    }
}

// hpValue is added, so wear is passed as a negative number. With kWearPerUse of -5, a weapon at
// 100 breaks on the 20th use; one at 3 drops to -2 and breaks at once.
void WeaponCtrl::SetCurrentWeaponHp(ItemGridData& itemGridData, int hpValue) {
    if (itemGridData.propID == PropID::Null || itemGridData.propID == PropID::W_Fist) return;
    itemGridData.hp += hpValue;
    const auto& column = KnapsackManager::Knapsack_EquipmentColumn;
    // Compares addresses, not contents: only the main slot itself counts as in hand, so a copy or
    // a second weapon of the same kind does not touch the saved weapon.
    const bool inHand = column && &itemGridData == &column->propDataList[Variable::mainWeaponIndex];
    if (itemGridData.hp <= 0) {
        // The slot is emptied before the main slot is looked at. If the main weapon itself broke,
        // the test below finds Null and bare hands follow; if another slot's weapon broke, the
        // main one is taken in hand.
        itemGridData.propID = PropID::Null;
        itemGridData.count = 0;
        const ItemGridData* main = column ? &column->propDataList[Variable::mainWeaponIndex] : nullptr;
        if (main && main->propID != PropID::Null)
            SwitchWeapon(*main, true);
        else
            SwitchWeapon(ItemGridData(PropID::W_Fist, 1, 0, kBareHandsHp, 0), true);
        Screens::Get().ShowToast("武器已损坏", false);
    } else if (inHand && DataManager::instance) {
        // The saved weapon is the one in hand: it wears with it.
        DataManager::instance->saveModuleData.saveWeapon = itemGridData;
    }
    if (DataManager::instance) DataManager::instance->SaveGameData(SaveType::SaveModuleData);
    EventListener::Dispatch(PathData::Event_UpdateGameCtrlMainButton);
}

int WeaponCtrl::GetEquipmentDefensValue() const {
    const auto& column = KnapsackManager::Knapsack_EquipmentColumn;
    if (!column) return 0;
    int defence = 0;
    for (const ItemGridData& slot : column->propDataList) {
        if (slot.propID == PropID::Null) continue;
        // The column also holds things that are not armour, such as the main weapon; they are
        // logged and add nothing.
        if (!KnapsackModule::IsEquipment(slot.propID)) {
            engine::Log::Info(KindLine("不是装备ID：", slot.propID));
            continue;
        }
        const KnapsackModule::EquipmentProp piece(slot.propID);
        // A negative defence is left out rather than subtracted: pieces of 4, -1 and 6 give 10.
        if (piece.defense >= 0) defence += piece.defense;
    }
    return defence;
}

// Shows one armour model and hides the others of the same equipment type. Models of other types,
// and children without EquipmentModelData, keep their state.
void WeaponCtrl::SwitchEquipment(PropID propID) {
    if (!KnapsackModule::IsEquipment(propID)) {
        engine::Log::Info(KindLine("不是装备ID：", propID));
        return;
    }
    if (!playerCtrl || !playerCtrl->equipmentParent) return;
    const KnapsackModule::EquipmentProp piece(propID);
    const std::string_view name = KnapsackModule::EnumName(propID);
    engine::Transform* parent = playerCtrl->equipmentParent.Get();
    for (int i = 0; i < parent->ChildCount(); ++i) {
        engine::GameObject* model = parent->GetChild(i)->GetGameObject();
        const auto* data = model->GetComponent<EquipmentModelData>();
        if (data && data->equipmentType == piece.equipmentType) model->SetActive(model->name == name);
    }
}

// Only puts armour on. A slot without armour hides nothing, so taking a piece off needs
// DischargeEquipment.
void WeaponCtrl::UpdateEquipments() {
    const auto& column = KnapsackManager::Knapsack_EquipmentColumn;
    if (!column) return;
    for (const ItemGridData& slot : column->propDataList)
        if (KnapsackModule::IsEquipment(slot.propID)) SwitchEquipment(slot.propID);
}

void WeaponCtrl::DischargeEquipment(PropID propID) {
    if (!KnapsackModule::IsEquipment(propID)) {
        engine::Log::Info(KindLine("不是装备ID：", propID));
        return;
    }
    if (!playerCtrl || !playerCtrl->equipmentParent) return;
    const std::string_view name = KnapsackModule::EnumName(propID);
    engine::Transform* parent = playerCtrl->equipmentParent.Get();
    for (int i = 0; i < parent->ChildCount(); ++i) {
        engine::GameObject* model = parent->GetChild(i)->GetGameObject();
        // Hides by name alone and shows no other piece in its place.
        if (model->name == name) model->SetActive(false);
    }
}

// The result tells whether the weapon is a beam or rocket weapon, not whether something was
// launched: a missing model, manager, launch point or effect still gives true.
bool WeaponCtrl::SpecialWeaponCheck() {
    if (!playerCtrl || !playerCtrl->currentWeaponProp) return false;
    const PropID weapon = playerCtrl->currentWeaponProp->propID;
    const bool beam = weapon == PropID::W_Stun_Gun || weapon == PropID::W_Ice_Gun;
    const bool rocket = weapon == PropID::W_Small_RPG || weapon == PropID::W_Big_RPG;
    if (!beam && !rocket) return false;
    engine::GameObject* model = playerCtrl->currentWeaponProp->node3D.Get();
    // Beams leave from the muzzle (first child), rockets from the launch point (second child).
    const int pointIndex = beam ? 0 : 1;
    // The child count must exceed the index, so a rocket launcher with a single child has no
    // launch point and nothing is fired.
    if (!model || !AssetsManager::instance || model->GetTransform()->ChildCount() <= pointIndex) return true;
    const engine::Transform* point = model->GetTransform()->GetChild(pointIndex);
    engine::GameObject* effect =
        AssetsManager::instance->GetEffect(model->name, model->GetTransform(), point->LocalPosition());
    if (!effect) return true;
    // The effect is a child of the weapon model at this moment, so the launch point's local angles
    // apply to it directly. A rocket leaves the parent at the end of the frame.
    effect->GetTransform()->SetLocalEulerAngles(point->LocalEulerAngles());
    // RpgMove zeroes its speed when a flight ends, so a rocket from the pool would stand still
    // without this.
    if (rocket)
        if (auto* move = effect->GetComponent<RpgMove>()) move->speed = kRocketSpeed;
    return true;
}

void WeaponCtrl::GetOptionalEnamy(float dis) {
    if (!playerCtrl) return;
    auto& targets = playerCtrl->optionalEnemys;
    // Emptied before the world is checked, so targets from an earlier call do not linger when
    // there is no world.
    targets = {};
    if (!GameWorld::instance) return;
    // A dis of 250 gives a reach of 2.5, and a creature at exactly 2.5 still counts.
    const float reach = dis / 100;
    const engine::Vector3 at = GetTransform()->Position();
    auto distance = [&at](const engine::Handle<engine::GameObject>& creature) {
        return engine::Vector3::Distance(creature->GetTransform()->Position(), at);
    };
    auto collect = [&](engine::Transform* list, bool downedOnly) {
        if (!list) return;
        for (int i = 0; i < list->ChildCount(); ++i) {
            engine::GameObject* creature = list->GetChild(i)->GetGameObject();
            // Anything that is not a creature is passed over.
            const auto* ai = creature->GetComponent<EnemyAI>();
            // Creatures from dieList must also have isDying set, which keeps those already dead
            // out of the targets.
            if (!creature->ActiveSelf() || !ai || (downedOnly && !ai->isDying)) continue;
            if (distance(creature) <= reach) targets.emplace_back(creature);
        }
    };
    collect(GameWorld::instance->enemyList.Get(), false);
    collect(GameWorld::instance->dieList.Get(), true);
    // Nearest first; equally near ones keep their scene order.
    std::stable_sort(targets.begin(), targets.end(),
                     [&distance](const auto& a, const auto& b) { return distance(a) < distance(b); });
}
