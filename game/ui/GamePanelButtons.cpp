// The HUD's buttons: what each press hands on, and the ad requests around them.
#include "engine/anim/AimIK.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/ADManager.h"
#include "game/building/BuildMananger.h"
#include "game/core/ConstantData.h"
#include "game/core/DataManager.h"
#include "game/core/EventListener.h"
#include "game/core/PathData.h"
#include "game/core/SoundManager.h"
#include "game/core/Variable.h"
#include "game/core/records/RewardType.h"
#include "game/items/ConsumablesProp.h"
#include "game/items/KnapsackManager.h"
#include "game/mounts/MountCtrl.h"
#include "game/mounts/MountManager.h"
#include "game/player/CameraControls.h"
#include "game/player/PlayerCtrl.h"
#include "game/ui/GamePanel.h"
#include "game/ui/SmallMap.h"
#include "game/ui/UIManager.h"

#include <algorithm>
#include <array>
#include <string_view>

using engine::GameObject;
using engine::Transform;
using KnapsackModule::KnapsackManager;
using KnapsackModule::PropID;

namespace {

constexpr float kButtonVolume = 0.5f;
constexpr float kInteractInsertDelay = 0.5f;
constexpr float kPanelInsertDelay = 0.8f;
constexpr float kInjuredShare = 0.3f;
constexpr int kKnapsackOpeningsPerInsert = 9;
constexpr engine::Vector2 kFoldedMissionList{92, 50};
constexpr const char* kNativeAdArea = "nativeAD";

bool OneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

ADManager* Ads() {
    return ADManager::instance.Get();
}

void Analytics(const std::string& eventName) {
    if (ADManager* ads = Ads()) ads->onEvent(eventName);
}

// The screen's native-ad area stays hidden when it opens from the HUD.
void HideNativeAdArea(GameObject* panel) {
    if (!panel) return;
    if (Transform* area = panel->GetTransform()->Find(kNativeAdArea)) area->GetGameObject()->SetActive(false);
}

// The first ad position of the reward panel, for the OPPO and Mi channels.
void RequestRewardPanelInsert() {
    ADManager* ads = Ads();
    const auto& positions = PathData::OPPOID();
    const auto row = positions.find(PathData::UIPanel_RewardPanel);
    if (ads && row != positions.end() && !row->second.empty())
        ads->DelayShowInsertID(row->second[0], kPanelInsertDelay);
}

KnapsackModule::ItemGridData* ColumnSlot(int index) {
    const auto& column = KnapsackManager::Knapsack_EquipmentColumn;
    if (!column || index >= static_cast<int>(column->propDataList.size())) return nullptr;
    return &column->propDataList[static_cast<size_t>(index)];
}

std::shared_ptr<KnapsackModule::MountSaveData> MountRecord(const std::string& soloID) {
    if (!DataManager::instance || soloID.empty()) return nullptr;
    for (const auto& record : DataManager::instance->saveModuleData.MountSaveDataList)
        if (record && record->soleID == soloID) return record;
    return nullptr;
}

} // namespace

void GamePanel::OnButtonClick(const std::string& buttonName) {
    if (buttonName != "atk_bt" && buttonName != "pickup_bt" && SoundManager::instance)
        SoundManager::instance->PlaySound("button", kButtonVolume);
    RequestAdsFor(buttonName);
    PlayerCtrl* player = Player();
    if (buttonName == "atk_bt") {
        if (player) player->Atk();
        EventListener::Dispatch(PathData::Event_UpdateGameCtrlMainButton);
    } else if (buttonName == "pickup_bt") {
        if (player) player->Pickup();
    } else if (buttonName == "viceWeapon_bt") {
        SwitchViceWeapon();
    } else if (buttonName == "consumable_bt") {
        UseConsumable();
    } else if (buttonName == "switchView_bt") {
        SwitchView();
    } else if (buttonName == "ride_bt") {
        // Mounting belongs to the mount; it answers once riding exists.
        if (MountCtrl* mount = CurrentMount(); mount && !mount->GetGameObject()->SendMessage("InitRideState"))
            engine::Log::Info("riding is not available");
    } else if (buttonName == "follow_bt") {
        FollowMount();
    } else if (buttonName == "exitFollow_bt") {
        RestMount();
    } else if (buttonName == "flyRise_bt" || buttonName == "flyFall_bt") {
        engine::Log::Info(buttonName);
    } else if (buttonName == "interactive_bt") {
        Interact();
        if (ADManager* ads = Ads()) ads->DelayShowInsert(kInteractInsertDelay);
    } else if (OneOf(buttonName, {"moveBuilding_bt", "rotateBuilding_bt", "put_bt", "buildingModel_bt",
                                  "deleteModel_bt", "deleteBuilding_bt"})) {
        BuildMananger* build = BuildMananger::instance.Get();
        if (!build) return;
        if (buttonName == "moveBuilding_bt")
            build->ChoseBuilding();
        else if (buttonName == "rotateBuilding_bt")
            build->RotateBuilding();
        else if (buttonName == "put_bt")
            build->PutDownBuilding();
        else if (buttonName == "buildingModel_bt")
            build->SwitchBuildingModel();
        else if (buttonName == "deleteModel_bt")
            build->SwitchDeleteModel();
        else
            build->DeleteBuild();
    } else if (buttonName == "knapsack_bt") {
        OpenKnapsack();
    } else if (buttonName == "make_bt") {
        OpenSystemPanel(PathData::UIPanel_MakePanel, true);
    } else if (buttonName == "mount_bt" || buttonName == "mountProperty") {
        OpenSystemPanel(PathData::UIPanel_MountPanel, buttonName == "mount_bt");
    } else if (buttonName == "zooItemBook_bt") {
        OpenSystemPanel(PathData::ZooItemBookPanel, false);
    } else if (buttonName == "mail_bt") {
        OpenSystemPanel(PathData::UIPanel_MailPanel, false);
        Analytics("openMail");
    } else if (buttonName == "shop_bt") {
        OpenSystemPanel(PathData::UIPanel_ShopPanel, false);
        Analytics("openShop");
    } else if (buttonName == "topUp_bt") {
        UIManager::ShowCoreSystemPanel(PathData::TopUpPanel, "");
    } else if (buttonName == "pay_bt") {
        UIManager::ShowCoreSystemPanel(PathData::TopUpPanel, "firstGiftBag");
    } else if (buttonName == "signin_bt") {
        UIManager::ShowUIPanel(PathData::UIPanel_SigninPanel);
    } else if (buttonName == "setting_bt") {
        UIManager::ShowUIPanel(PathData::UIPanel_SettingPanel);
        Analytics("openSetting");
    } else if (buttonName == "lottery_bt") {
        UIManager::ShowUIPanel(PathData::UIPanel_MysteryBoxPanel);
    } else if (buttonName == "task_bt") {
        UIManager::ShowUIPanel(PathData::UIPanel_TaskPanel);
    } else if (buttonName == "map_bt") {
        if (smallMap)
            smallMap->ShowMap();
        else
            UIManager::ShowUIPanel(PathData::UIPanel_MapPanel);
    } else if (buttonName == "tame_bt") {
        UIManager::ShowUIPanel(PathData::UIPanel_TameZooPanel);
    } else if (buttonName == "debug_bt") {
        UIManager::ShowUIPanel(PathData::UIPanel_DebugPanel);
    } else if (OneOf(buttonName, {"weapon_bt", "food_bt", "material_bt"})) {
        const RewardType kind = buttonName == "weapon_bt" ? RewardType::WeaponGiftBag
                                : buttonName == "food_bt" ? RewardType::FoodGiftBag
                                                          : RewardType::MaterialGiftBag;
        HideNativeAdArea(UIManager::ShowGiftBag(kind));
    } else if (buttonName == "exitBuild_bt") {
        if (BuildMananger::instance) BuildMananger::instance->CancelClick();
    } else if (BuildMananger::IsPieceName(buttonName)) {
        if (BuildMananger::instance) BuildMananger::instance->CreateBuilding(buttonName);
    } else if (buttonName == "m_list_bt") {
        FoldMissionList();
    } else {
        engine::Log::Info("未知按钮名称：" + buttonName);
    }
}

void GamePanel::RequestAdsFor(const std::string& buttonName) {
    ADManager* ads = Ads();
    if (!ads) return;
    const bool giftBag = OneOf(buttonName, {"weapon_bt", "food_bt", "material_bt"});
    if (OneOf(buttonName, {"signin_bt", "mail_bt", "shop_bt"})) ads->DelayShowInsert(kPanelInsertDelay);
    if (giftBag || OneOf(buttonName, {"signin_bt", "setting_bt", "lottery_bt", "task_bt", "map_bt", "mail_bt",
                                      "shop_bt", "mount_bt", "mountProperty", "zooItemBook_bt"}))
        ads->DelayShow233Insert(false);
    if (!ads->isOPPO && !ads->isMi) return;
    if (buttonName == "make_bt")
        ads->DelayShowInsertID(PathData::UIPanel_MakePanel);
    else if (buttonName == "mount_bt")
        ads->DelayShowInsertID(PathData::UIPanel_MountPanel);
    else if (buttonName == "mail_bt")
        ads->DelayShowInsertID(PathData::UIPanel_MailPanel);
    else if (giftBag || buttonName == "zooItemBook_bt")
        ads->DelayShowInsertID(PathData::GiftBagPanel);
    else if (buttonName == "shop_bt")
        RequestRewardPanelInsert();
}

void GamePanel::OnClickDown(const std::string& name) {
    MountCtrl* mount = CurrentMount();
    if (!mount) return;
    if (name == "flyRise_bt")
        mount->FlyRise();
    else if (name == "flyFall_bt")
        mount->FlyFall();
}

void GamePanel::OnClickUp(const std::string& name) {
    MountCtrl* mount = CurrentMount();
    if (mount && (name == "flyRise_bt" || name == "flyFall_bt")) mount->StopChangeHeight();
}

void GamePanel::ShowPickButton(bool show) {
    if (pickUpButton) pickUpButton->SetActive(show && !Riding());
}

void GamePanel::SetRideButton(bool show, bool riding) {
    if (!ride_bt) return;
    ride_bt->SetActive(show);
    Transform* button = ride_bt->GetTransform();
    if (button->ChildCount() > 0)
        button->GetChild(button->ChildCount() - 1)->GetGameObject()->SetActive(riding);
}

void GamePanel::SwitchViceWeapon() {
    if (Riding()) {
        UIManager::ShowToast("骑乘状态下，无法切换武器", true);
        return;
    }
    const KnapsackModule::ItemGridData* vice = ColumnSlot(Variable::viceWeaponIndex);
    const auto& column = KnapsackManager::Knapsack_EquipmentColumn;
    if (!vice || !KnapsackModule::IsWeapon(vice->propID)) return;
    KnapsackManager::ExchangePropData(*column, Variable::viceWeaponIndex, *column, Variable::mainWeaponIndex);
    if (PlayerCtrl* player = Player())
        player->SwitchWeapon(column->propDataList[Variable::mainWeaponIndex], true);
    UpdateGameCtrlMainButton();
}

void GamePanel::UseConsumable() {
    KnapsackModule::ItemGridData* slot = ColumnSlot(Variable::consumableIndex);
    if (!slot || slot->propID == PropID::Null || !DataManager::instance) return;
    const auto definition = KnapsackManager::GetPropData(slot->propID);
    const auto* food = dynamic_cast<const KnapsackModule::ConsumablesProp*>(definition.get());
    if (!food) return;
    DataManager& data = *DataManager::instance;
    if (food->foodFullValue != 0) data.UpdateFoodFull(food->foodFullValue);
    if (food->moistureValue != 0) data.UpdateMoisture(food->moistureValue);
    if (food->hpValue != 0) data.UpdatePlayerHp(food->hpValue);
    KnapsackManager::ReductionSingleProp(*KnapsackManager::Knapsack_EquipmentColumn, *slot, 1);
    UpdateGameCtrlMainButton();
}

void GamePanel::SwitchView() {
    PlayerCtrl* player = Player();
    if (!player || !cameraControls) return;
    if (Riding() && CurrentMount() && CurrentMount()->isRide) return;
    if (player->currentViewState == ViewState::AtkHalf) {
        cameraControls->SwitchCameraView(ViewState::Overall);
        if (player->aimIK) player->aimIK->SetEnabled(false);
    } else if (player->currentViewState == ViewState::Overall) {
        cameraControls->SwitchCameraView(ViewState::AtkHalf);
    }
}

void GamePanel::FollowMount() {
    const MountCtrl* mount = CurrentMount();
    const auto record = mount ? MountRecord(mount->soloID) : nullptr;
    if (!record || !DataManager::instance) return;
    const auto definition = KnapsackManager::GetPropData(record->propID);
    const int fullHp = definition ? definition->hp : 0;
    if (fullHp <= 0 || static_cast<float>(record->hp) / static_cast<float>(fullHp) <= kInjuredShare) {
        UIManager::ShowToast("当前坐骑生命值过低，无法跟随", true);
        return;
    }
    auto& deployed = DataManager::instance->saveModuleData.CurrentMounts;
    if (std::find(deployed.begin(), deployed.end(), record) == deployed.end()) deployed.push_back(record);
    DataManager::instance->SaveGameData(SaveType::SaveModuleData);
    MountManager::Instance().SetCurrentMount(record->soleID);
    if (follow_bt) follow_bt->SetActive(false);
}

void GamePanel::RestMount() {
    if (const MountCtrl* mount = CurrentMount()) MountManager::Instance().MountRest(mount->soloID);
    if (exitFollow_bt) exitFollow_bt->SetActive(false);
}

void GamePanel::Interact() {
    const BuildMananger* build = BuildMananger::instance.Get();
    if (!build) {
        UIManager::ShowToast("暂无该界面", true);
        return;
    }
    switch (build->currentType) {
    case BuildingType::Bed:
        UIManager::ShowUIPanel(PathData::UIPanel_BedRestPanel);
        return;
    case BuildingType::WaterDevice:
        UIManager::ShowUIPanel(PathData::UIPanel_AutoYieldPanel);
        return;
    case BuildingType::WorkBench:
    case BuildingType::Furnace:
    case BuildingType::CampingFrame:
        UIManager::ShowUIPanel(PathData::UIPanel_ForgePanel);
        return;
    case BuildingType::Storage:
        UIManager::ShowPickupAssetsPanel(PropID::B_Storage);
        return;
    case BuildingType::Warehouse:
        UIManager::ShowUIPanel(PathData::UIPanel_PickupAssetsPanel);
        return;
    case BuildingType::Cropland: {
        const GameObject* plot = build->currentObj.Get();
        if (plot && plot->name == PathData::B_Cropland_Notdp) {
            const int index = plot->GetTransform()->GetSiblingIndex();
            const std::string offer =
                "是否花费" + std::to_string(ConstantData::UnLockCroplandPrice) + "金币开垦这块农田？";
            UIManager::ShowPopUpPanel(PopUpType::HINT, offer, {}, [index] {
                if (BuildMananger::instance) BuildMananger::instance->UnLockCropland(index);
            });
        } else {
            UIManager::ShowUIPanel(PathData::UIPanel_ForgePanel);
        }
        return;
    }
    case BuildingType::Rail:
        UIManager::ShowUpgradePanel();
        return;
    case BuildingType::House:
        break;
    }
    UIManager::ShowToast("暂无该界面", true);
}

void GamePanel::OpenKnapsack() {
    UIManager::ShowCoreSystemPanel(PathData::UIPanel_KnapsackPanel, "");
    PlayerCtrl* player = Player();
    if (player && player->currentViewState == ViewState::BulidingHalf) {
        if (BuildMananger* build = BuildMananger::instance.Get()) {
            if (build->isDIY)
                build->SwitchBuildingModel();
            else
                build->PutDownOnOri();
        }
        if (cameraControls) cameraControls->SwitchCameraView(ViewState::Overall);
    }
    if (ADManager* ads = Ads()) {
        ++ads->openKnapsackTimes;
        if (ads->openKnapsackTimes > kKnapsackOpeningsPerInsert && ads->insertTimeCount <= 0) {
            ads->openKnapsackTimes = 0;
            ads->showInsert();
        }
    }
    Analytics("openKnapsack");
}

void GamePanel::OpenSystemPanel(const std::string& panelName, bool hideNativeAd) {
    GameObject* panel = UIManager::ShowCoreSystemPanel(panelName, "");
    if (hideNativeAd) HideNativeAdArea(panel);
}

void GamePanel::FoldMissionList() {
    if (!missionLines || !m_list_bt) return;
    isMissionListOpen = !isMissionListOpen;
    if (isMissionListOpen) {
        m_list_bt->GetTransform()->SetLocalScale(engine::Vector3::one());
        FitMissionList();
    } else {
        missionLines->SetSizeDelta(kFoldedMissionList);
        m_list_bt->GetTransform()->SetLocalScale({-1, 1, 1});
    }
}
