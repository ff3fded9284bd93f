#include "game/ui/GamePanel.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "game/ads/ADManager.h"
#include "game/ads/NativeBridge.h"
#include "game/building/BuildMananger.h"
#include "game/core/DataManager.h"
#include "game/core/EventListener.h"
#include "game/core/GameWorld.h"
#include "game/core/NetWorkTime.h"
#include "game/core/PathData.h"
#include "game/core/PropData.h"
#include "game/core/Variable.h"
#include "game/creatures/AssetsManager.h"
#include "game/items/KnapsackManager.h"
#include "game/missions/GuidanceMananger.h"
#include "game/missions/MissionManager.h"
#include "game/player/CameraControls.h"
#include "game/player/PlayerCtrl.h"
#include "game/ui/PressRelay.h"
#include "game/ui/ScreenUITrace.h"
#include "game/ui/SmallMap.h"
#include "game/ui/UIManager.h"

#include <charconv>
#include <optional>

using engine::GameObject;
using engine::Transform;
using KnapsackModule::KnapsackManager;
using KnapsackModule::PropID;

namespace {

constexpr const char* kLoopClip = "property_value_loop";
constexpr const char* kOnceClip = "property_value_once";
constexpr const char* kHitClip = "hit_img_anim";
constexpr const char* kMissionLineResource = "UI/GamePanelMissionLine";
constexpr const char* kTraceResource = "UI/UITrace";
constexpr float kStoryDialogDelay = 0.7f;
constexpr float kRideHeadRaise = 0.15f;
constexpr float kHeadRaise = 2;

engine::RectTransform* FillOf(Transform* bar) {
    return bar ? dynamic_cast<engine::RectTransform*>(bar->Find("value")) : nullptr;
}

void SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetChildActive(Transform* parent, int index, bool active) {
    if (parent && index >= 0 && index < parent->ChildCount())
        parent->GetChild(index)->GetGameObject()->SetActive(active);
}

void SetChildActive(Transform* parent, const char* name, bool active) {
    if (Transform* child = parent ? parent->Find(name) : nullptr) child->GetGameObject()->SetActive(active);
}

engine::Text* TextOf(Transform* object) {
    return object ? object->GetGameObject()->GetComponent<engine::Text>() : nullptr;
}

std::shared_ptr<const engine::Sprite> Icon(std::string_view path) {
    if (AssetsManager::instance) return AssetsManager::instance->GetIconSprite2D(path);
    if (auto sprite = engine::SpriteRegistry::Find(path)) return sprite;
    return engine::SpriteRegistry::Find("Sprite2D/" + std::string(path));
}

// Web-clock seconds stored as decimal text; none when unreadable.
std::optional<std::int64_t> Seconds(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// The durability fill of a slot's item: a full item fills kFullDurability.
float DurabilityFill(const KnapsackModule::ItemGridData& slot, const KnapsackModule::Prop& definition) {
    if (slot.propID == PropID::W_Fist || definition.hp <= 0) return GamePanel::kFullDurability;
    return GamePanel::kFullDurability * static_cast<float>(slot.hp) / static_cast<float>(definition.hp);
}

// The item's icon on the button, or its name where it has no icon.
void ShowItemFace(GameObject* button, const KnapsackModule::Prop& definition) {
    auto sprite = Icon(definition.skin);
    if (Transform* icon = button->GetTransform()->Find("icon")) {
        if (auto* image = icon->GetGameObject()->GetComponent<engine::Image>()) image->sprite = sprite;
        icon->GetGameObject()->SetActive(sprite != nullptr);
    }
    UI_Ctrl::SetChildText(button, sprite ? "" : definition.name);
}

} // namespace

void GamePanel::Awake() {
    engine::Button::BindAll(GetGameObject(), [this](const std::string& name) { OnButtonClick(name); });
    for (auto* relay : GetGameObject()->GetComponentsInChildren<PressRelay>(true)) {
        relay->onDown = [this](const std::string& name) { OnClickDown(name); };
        relay->onUp = [this](const std::string& name) { OnClickUp(name); };
    }
    if (const engine::RectTransform* fill = FillOf(hpProgress.Get())) width = fill->SizeDelta().x;
    if (center && !propertyImgs) propertyImgs = center->Find("propertyImgs");
    FindSceneParts();
    EventListener::On(PathData::Event_UpdateGameCtrlMainButton, [self = engine::Handle<GamePanel>(this)] {
        if (self) self->UpdateGameCtrlMainButton();
    });
}

void GamePanel::FindSceneParts() {
    // The stick is built with the scene; the HUD takes it in just above its drag area, so that the
    // drag area does not cover it.
    if (!joystick) joystick = GameObject::FindObjectOfType<engine::Joystick>();
    if (joystick && joystick->GetTransform()->Parent() != GetTransform()) {
        joystick->GetTransform()->SetParent(GetTransform(), false);
        joystick->GetTransform()->SetSiblingIndex(0);
    }
    if (!gameScene) gameScene = GameWorld::instance;
    if (!cameraControls) cameraControls = GameObject::FindObjectOfType<CameraControls>();
}

void GamePanel::OnEnable() {
    Init();
    FindSceneParts();
    UpdatePlayerProperty();
    UpdateGoldText();
    UpdateMissionLines();
    UpdateGameCtrlMainButton();
    if (!subscribed) Subscribe();
    GetherAllRedPoint(GetTransform());
    UpdateGiftBagBts();
}

void GamePanel::Subscribe() {
    subscribed = true;
    const engine::Handle<GamePanel> self(this);
    // Handlers outlive nothing: a destroyed HUD's handlers stay on the bus until it is cleared and
    // then do nothing.
    auto call = [self](void (GamePanel::*method)()) {
        return [self, method] {
            if (self) (self.Get()->*method)();
        };
    };
    auto show = [self](engine::Handle<GameObject> GamePanel::*button) {
        return [self, button](bool visible) {
            if (self) SetActive((self.Get()->*button).Get(), visible);
        };
    };
    EventListener::On(PathData::Event_UpdateGoldText, call(&GamePanel::UpdateGoldText));
    EventListener::On(PathData::Event_UpdatePlayerProperty, call(&GamePanel::UpdatePlayerProperty));
    EventListener::On(PathData::Event_UpdateGamePanelMissionItems, call(&GamePanel::UpdateMissionLines));
    EventListener::On(PathData::Event_ShowHintImageAnim, call(&GamePanel::ShowHintImageAnim));
    EventListener::On<bool>(PathData::Event_UpdatePickButtonUpActive, [self](bool visible) {
        if (self) self->ShowPickButton(visible);
    });
    EventListener::On<std::string>(PathData::Event_UpdatePickButtonLabel, [self](const std::string& label) {
        if (self && self->pickUpButton) UI_Ctrl::SetChildText(self->pickUpButton.Get(), label);
    });
    EventListener::On<bool>(PathData::Event_ShowAimPoint, [self](bool visible) {
        if (self && self->aimPoint) self->aimPoint->GetGameObject()->SetActive(visible);
    });
    EventListener::On<bool>(PathData::Event_UpdateTameButtonUpActive, show(&GamePanel::tame_bt));
    EventListener::On<bool>(PathData::Event_UpdateMoveButtonUpActive, show(&GamePanel::moveBuilding_bt));
    EventListener::On<bool>(PathData::Event_UpdateInteractiveButtonUpActive,
                            show(&GamePanel::interactive_bt));
    EventListener::On<bool>(PathData::Event_UpdateRotateButtonUpActive, show(&GamePanel::rotateBuiding_bt));
    EventListener::On<bool>(PathData::Event_UpdateFlyButtonUpActive, show(&GamePanel::fly_bt));
    EventListener::On<bool>(PathData::Event_UpdateFollowButtonUpActive, show(&GamePanel::follow_bt));
    EventListener::On<bool>(PathData::Event_UpdateExitFollowButtonUpActive, show(&GamePanel::exitFollow_bt));
    EventListener::On<bool, bool>(PathData::Event_UpdateRideButtonUpActive,
                                  [self](bool visible, bool riding) {
                                      if (self) self->SetRideButton(visible, riding);
                                  });
    EventListener::On<float, float>(PathData::Event_UpdateMountProgress, [self](float hp, float maxHp) {
        if (self) self->UpdateMountProgress(hp, maxHp);
    });
    EventListener::On<std::string>(PathData::Event_UpdateMountIcon, [self](const std::string& path) {
        if (self) self->UpdateMountIcon(path);
    });
    EventListener::On<bool>(PathData::Event_UpdateMountProgressPanel, [self](bool visible) {
        if (self) self->ShowMountPanel(visible);
    });
    EventListener::On<bool>(PathData::Event_SwitchBuildingModel, [self](bool on) {
        if (self) self->SwitchBuildingModel(on);
    });
    EventListener::On<bool>(PathData::Event_SwitchDeleteModel, [self](bool on) {
        if (self) self->SwitchDeleteModel(on);
    });
    EventListener::On<bool>(PathData::Event_UpdateBuilddingBtn, [self](bool building) {
        if (self) self->UpdateBuldingBtns(building);
    });
}

void GamePanel::Destroy() {
    EventListener::RemoveOverallListener();
}

// --- Every frame ---

void GamePanel::Update() {
    CountDownGiftBag();
    UpdateRedPointState();
    if (engine::Input::TouchCount() == 0) dragTouch = -1;
    UpdatePropertyImgsPos(Riding());
    if (engine::Input::GetKeyDown(engine::KeyCode::G))
        UIManager::ShowCoreSystemPanel(PathData::TopUpPanel, "firstGiftBag");
}

void GamePanel::CountDownGiftBag() {
    const ADManager* ads = ADManager::instance.Get();
    if (!ads || (ads->ggtype != 2 && ads->ggtype != 3)) return;
    scdlbcount -= engine::Time::deltaTime;
    if (scdlbcount > 0) return;
    scdlbcount = ads->ggtype == 2 ? kGiftBagEveryType2 : kGiftBagEveryType3;
    OnButtonClick("material_bt");
}

void GamePanel::UpdatePropertyImgsPos(bool isRide) {
    PlayerCtrl* player = Player();
    engine::Camera* camera = RigCamera();
    if (!propertyImgs || !player || !camera) return;
    const Transform* body = player->GetTransform();
    engine::Vector3 head = body->Position() + engine::Vector3(0, kHeadRaise, 0);
    if (isRide && body->ChildCount() > 0)
        head = body->GetChild(0)->Position() + engine::Vector3(0, kRideHeadRaise, 0);
    const engine::Vector3 screen = camera->WorldToScreenPoint(head);
    propertyImgs->SetPosition({screen.x, screen.y, 0});
}

// --- Vitals and gold ---

void GamePanel::UpdatePlayerProperty() {
    if (!DataManager::instance) return;
    const SaveModuleData& save = DataManager::instance->saveModuleData;
    UpdateBar(hpProgress.Get(), save.hpValue, save.maxHpValue, tempHpValue, -1);
    UpdateBar(foodProgress.Get(), save.foodFullValue, save.maxFoodFullValue, tempFoodFullValue, 0);
    UpdateBar(moistrueProgress.Get(), save.moistureValue, save.maxMoistureValue, tempMoistureValue, 1);
}

void GamePanel::UpdateBar(Transform* bar, int value, int maximum, int& last, int headIcon) {
    if (!bar) return;
    engine::RectTransform* fill = FillOf(bar);
    if (fill && maximum > 0) {
        const float filled =
            engine::Mathf::Round(width * static_cast<float>(value) / static_cast<float>(maximum));
        fill->SetSizeDelta({filled, fill->SizeDelta().y});
    }
    if (engine::Text* text = TextOf(bar->Find("progress")))
        text->text = std::to_string(value) + "/" + std::to_string(maximum);
    if (value == last) return;
    last = value;
    const bool warning = value <= kWarningValue;
    if (auto* player = fill ? fill->GetGameObject()->GetComponent<engine::ClipPlayer>() : nullptr)
        player->Play(warning ? kLoopClip : kOnceClip);
    SetChildActive(bar, "property_hint_img", warning);
    SetChildActive(propertyImgs.Get(), headIcon, warning);
}

void GamePanel::UpdateGoldText() {
    if (goldText && DataManager::instance)
        goldText->text = std::to_string(DataManager::instance->saveModuleData.gold);
}

void GamePanel::ShowHintImageAnim() {
    if (hitAnim) hitAnim->Play(kHitClip);
}

// --- Main buttons ---

void GamePanel::UpdateGameCtrlMainButton() {
    if (!DataManager::instance || !DataManager::instance->saveModuleData.saveWeapon) return;
    UpdateMainWeapon();
    UpdateSlotButton(viceWeapon_bt.Get(), Variable::viceWeaponIndex, false);
    UpdateSlotButton(consumable_bt.Get(), Variable::consumableIndex, true);
}

void GamePanel::UpdateMainWeapon() {
    if (!atk_bt) return;
    const KnapsackModule::ItemGridData& weapon = *DataManager::instance->saveModuleData.saveWeapon;
    const auto definition = KnapsackManager::GetPropData(weapon.propID);
    if (!definition) return;
    ShowItemFace(atk_bt.Get(), *definition);
    if (Transform* fill = atk_bt->GetTransform()->Find("hpProgress/hp_value"))
        if (auto* image = fill->GetGameObject()->GetComponent<engine::Image>())
            image->fillAmount = DurabilityFill(weapon, *definition);
}

void GamePanel::UpdateSlotButton(GameObject* button, int slotIndex, bool showCount) {
    if (!button) return;
    const auto& column = KnapsackManager::Knapsack_EquipmentColumn;
    const KnapsackModule::ItemGridData* slot =
        column && slotIndex < static_cast<int>(column->propDataList.size()) ? &column->propDataList[slotIndex]
                                                                            : nullptr;
    const auto definition =
        slot && slot->propID != PropID::Null ? KnapsackManager::GetPropData(slot->propID) : nullptr;
    button->SetActive(definition != nullptr);
    if (!definition) return;
    ShowItemFace(button, *definition);
    if (showCount) {
        if (engine::Text* count = TextOf(button->GetTransform()->Find("count")))
            count->text = "x" + std::to_string(slot->count);
    } else if (Transform* fill = button->GetTransform()->Find("hpProgress/hp_value")) {
        if (auto* image = fill->GetGameObject()->GetComponent<engine::Image>())
            image->fillAmount = DurabilityFill(*slot, *definition);
    }
}

// --- Red points and gift bags ---

void GamePanel::UpdateRedPointState() {
    if (!DataManager::instance) return;
    const SaveModuleData& save = DataManager::instance->saveModuleData;
    const SaveSystemData& system = DataManager::instance->saveSystemData;
    auto badge = [this](const char* name) -> GameObject* {
        auto found = redPointDic.find(name);
        return found == redPointDic.end() ? nullptr : found->second.Get();
    };
    if (GameObject* mail = badge("mail_bt")) {
        const auto& box = KnapsackManager::Knapsack_Mail;
        const int count = box ? static_cast<int>(box->propDataList.size()) : 0;
        mail->SetActive(count > 0);
        if (mail->GetTransform()->ChildCount() > 0)
            if (engine::Text* text = TextOf(mail->GetTransform()->GetChild(0)))
                text->text = std::to_string(count);
    }
    if (GameObject* lottery = badge("lottery_bt")) {
        const std::int64_t now = NetWorkTime::instance ? NetWorkTime::instance->currentTimeToSeconds : 0;
        auto due = [now](const std::string& last) {
            const auto seconds = Seconds(last);
            return seconds && now - *seconds > Variable::mysteryBoxFreeTime;
        };
        lottery->SetActive(due(system.weaponMySteryBoxSecond) || due(system.equipmentMySteryBoxSecond));
    }
    if (GameObject* signin = badge("signin_bt")) signin->SetActive(!system.isSignin);
    if (GameObject* task = badge("task_bt")) {
        const int offered = static_cast<int>(save.currentMissionList.size());
        const int waiting = MissionManager::IsContainDoneMission(save.everyDayMissionList) +
                            MissionManager::IsContainDoneMission(save.achievementMissionList);
        task->SetActive(offered > 0 || waiting > 0);
        if (Transform* number = task->GetTransform()->Find("Text")) {
            number->GetGameObject()->SetActive(offered > 0);
            if (engine::Text* text = TextOf(number)) text->text = std::to_string(offered);
        }
    }
}

void GamePanel::UpdateGiftBagBts() {
    if (!giftBag_bts || !DataManager::instance) return;
    const auto& flags = DataManager::instance->saveSystemData.payGiftBag;
    for (int i = 0; i < giftBag_bts->ChildCount() && i + 1 < static_cast<int>(flags.size()); ++i)
        giftBag_bts->GetChild(i)->GetGameObject()->SetActive(!flags[static_cast<size_t>(i) + 1]);
}

// --- Mission lines ---

void GamePanel::UpdateMissionLines() {
    if (!missionItems || !DataManager::instance) return;
    for (int i = 0; i < missionItems->ChildCount(); ++i)
        missionItems->GetChild(i)->GetGameObject()->SetActive(false);
    SaveModuleData& save = DataManager::instance->saveModuleData;
    const auto& chain = PropData::MissionData();
    auto line = [this](int i) -> GameObject* {
        while (missionItems->ChildCount() <= i) {
            GameObject* added = engine::Resources::Instantiate(kMissionLineResource, missionItems.Get());
            if (!added) return nullptr;
            added->SetActive(false);
        }
        return missionItems->GetChild(i)->GetGameObject();
    };
    if (save.currentMissionList.empty()) {
        if (GameObject* first = line(0)) {
            SetChildActive(first->GetTransform(), "done", false);
            UI_Ctrl::SetChildText(first, "无任务");
            first->SetActive(true);
        }
        FitMissionList();
        return;
    }
    // The handler of a reward may change the list: walk a copy.
    const std::vector<int> offered = save.currentMissionList;
    for (int i = 0; i < static_cast<int>(offered.size()); ++i) {
        const int m = offered[static_cast<size_t>(i)];
        if (m < 0 || m >= static_cast<int>(chain.size())) continue;
        const JsonDataModule::MissionData& mission = chain[static_cast<size_t>(m)];
        GameObject* item = line(i);
        if (!item) break;
        const int progress = KnapsackManager::GetPropTypeSumCount(mission.missionPropID, mission.propGetType);
        const bool finished = progress >= mission.count;
        SetChildActive(item->GetTransform(), "done", finished);
        if (finished) {
            const bool collected = m < static_cast<int>(save.everyDayMissionList.size()) &&
                                   save.everyDayMissionList[static_cast<size_t>(m)] == 2;
            if (collected) break;
            engine::Log::Info("任务完成：" + mission.title);
            if (m != lastMissionID) {
                if (ADManager::instance) ADManager::instance->onEvent("finshMisson_" + std::to_string(m));
                lastMissionID = m;
            }
            const engine::Handle<GamePanel> self(this);
            UIManager::ShowRewardPanel(
                mission.awardPropArr, mission.awardCountArr,
                [self, m] {
                    if (self) self->OnMissionRewardTaken(m);
                },
                true, true);
        }
        UI_Ctrl::SetChildText(item, mission.title + " " +
                                        std::to_string(finished ? mission.count : progress) + "/" +
                                        std::to_string(mission.count));
        item->SetActive(true);
    }
    FitMissionList();
}

void GamePanel::FitMissionList() {
    if (!missionLines || !missionItems || !isMissionListOpen) return;
    float height = kMissionHeader;
    float widest = 0;
    for (int i = 0; i < missionItems->ChildCount(); ++i) {
        auto* line = dynamic_cast<engine::RectTransform*>(missionItems->GetChild(i));
        if (!line || !line->GetGameObject()->ActiveSelf()) continue;
        line->SetAnchors({0, 1}, {0, 1});
        line->SetPivot({0, 1});
        line->SetAnchoredPosition({0, -height});
        height += kMissionLineStep;
        widest = engine::Mathf::Max(widest, line->SizeDelta().x);
    }
    missionLines->SetSizeDelta({engine::Mathf::Max(widest, missionLines->SizeDelta().x), height});
}

void GamePanel::OnMissionRewardTaken(int m) {
    if (!DataManager::instance) return;
    SaveModuleData& save = DataManager::instance->saveModuleData;
    const auto& chain = PropData::MissionData();
    if (m < 0 || m >= static_cast<int>(chain.size())) return;
    if (m < static_cast<int>(save.everyDayMissionList.size()))
        save.everyDayMissionList[static_cast<size_t>(m)] = 2;
    MissionManager::RemoveMissionID(m);
    if (save.guideStep != 2 && save.guideStep != 6 && GuidanceMananger::instance)
        GuidanceMananger::instance->NextGuideStep();
    MissionManager::AddMissionID();
    DataManager::instance->SaveGameData(SaveType::SaveModuleData);
    UpdateMissionLines();
    std::vector<std::string> story = chain[static_cast<size_t>(m)].dialog;
    if (story.empty()) return;
    StartRoutine([](std::vector<std::string> lines) -> engine::Routine {
        co_await engine::WaitForSeconds(kStoryDialogDelay);
        UIManager::ShowDialogPanel(lines);
    }(std::move(story)));
}

// --- Mount bar, building mode, aim point ---

void GamePanel::UpdateMountProgress(float currentHp, float maxHp) {
    if (!mountProgress || mountProgress->ChildCount() == 0 || maxHp <= 0) return;
    auto* fill = dynamic_cast<engine::RectTransform*>(mountProgress->GetChild(0));
    if (!fill) return;
    const float filled = engine::Mathf::Max(currentHp, 0.0f) / maxHp * kMountBarWidth;
    fill->SetSizeDelta({filled, fill->SizeDelta().y});
}

void GamePanel::UpdateMountIcon(const std::string& path) {
    Transform* panel = mountProgress ? mountProgress->Parent() : nullptr;
    Transform* icon = panel ? panel->Find("icon") : nullptr;
    if (auto* image = icon ? icon->GetGameObject()->GetComponent<engine::Image>() : nullptr)
        image->sprite = Icon(path);
}

void GamePanel::ShowMountPanel(bool show) {
    if (mountProgress && mountProgress->Parent()) mountProgress->Parent()->GetGameObject()->SetActive(show);
}

void GamePanel::SwtichBuildModel(bool isBuildingModel) {
    SetActive(buildingPanel.Get(), isBuildingModel);
    if (BuildMananger::instance) BuildMananger::instance->isDIY = isBuildingModel;
    if (buildingModel_bt) SetChildActive(buildingModel_bt->GetTransform(), 0, isBuildingModel);
    SetActive(deleteModel_bt.Get(), isBuildingModel);
}

void GamePanel::SwitchBuildingModel(bool on) {
    SwtichBuildModel(on);
    SetActive(exitBuild_bt.Get(), on);
    SetActive(put_bt.Get(), on);
    SetActive(atk_bt.Get(), !on);
    SetActive(knapsack_bt.Get(), !on);
}

void GamePanel::SwitchDeleteModel(bool on) {
    if (deleteModel_bt) SetChildActive(deleteModel_bt->GetTransform(), 2, on);
    SetActive(deleteBuilding_bt.Get(), on);
    if (on) SetActive(rotateBuiding_bt.Get(), false);
}

void GamePanel::UpdateBuldingBtns(bool isBuilding) {
    SetActive(knapsack_bt.Get(), !isBuilding);
    SetActive(atk_bt.Get(), !isBuilding);
    SetActive(put_bt.Get(), isBuilding);
    SetActive(exitBuild_bt.Get(), isBuilding);
}

void GamePanel::ChangeAimPoint(bool hasTarget) {
    if (aimPoint) aimPoint->sprite = Icon(hasTarget ? "Sprite2D/zhunxin_1" : "Sprite2D/zhunxin");
}

// --- Screen markers ---

engine::Image* GamePanel::CreateUITrace(Transform* targetSprite3D, TraceType traceType) {
    UIManager* manager = UIManager::instance.Get();
    if (!targetSprite3D || !manager || !indicator) return nullptr;
    if (auto found = manager->traceUIList.find(targetSprite3D);
        found != manager->traceUIList.end() && found->second)
        return nullptr;
    GameObject* marker = engine::Resources::Instantiate(kTraceResource, indicator.Get());
    if (!marker) return nullptr;
    marker->name = "traceUI";
    auto* trace = marker->GetComponent<ScreenUITrace>();
    if (trace) trace->Init(targetSprite3D, RigCamera(), traceType);
    auto* image = marker->GetComponent<engine::Image>();
    manager->traceUIList[targetSprite3D] = image;
    return image;
}

// --- Vital refill for a video ---

void GamePanel::WatchVideoToAddProperty(const std::string& type) {
    auto watch = [type] {
        NativeBridge::Instance().ShowVideoAd([type] {
            if (!DataManager::instance) return;
            SaveModuleData& save = DataManager::instance->saveModuleData;
            if (type == "food")
                save.foodFullValue = save.maxFoodFullValue;
            else if (type == "water")
                save.moistureValue = save.maxMoistureValue;
            else if (type == "HP")
                save.hpValue = save.maxHpValue;
            else
                return;
            DataManager::instance->SaveGameData(SaveType::SaveModuleData);
            EventListener::Dispatch(PathData::Event_UpdatePlayerProperty);
        });
    };
    if (ADManager::instance && ADManager::instance->isOPPO)
        UIManager::ShowPopUpPanel(PopUpType::RADIO, "是否观看视频，恢复状态", {}, watch);
    else
        watch();
}

// --- Camera drag ---

void GamePanel::OnPointerDown(engine::PointerEventData& data) {
    if (dragTouch == -1 && engine::Input::TouchCount() > 0) dragTouch = data.pointerId;
}

void GamePanel::OnDrag(engine::PointerEventData& data) {
    if (data.pointerId != dragTouch || dragTouch == -1) return;
    if (cameraControls) cameraControls->RotateCamera(dragTouch);
}

// --- Scene look-ups ---

PlayerCtrl* GamePanel::Player() const {
    if (gameScene && gameScene->player) return gameScene->player.Get();
    return GameWorld::instance ? GameWorld::instance->player.Get() : nullptr;
}

MountCtrl* GamePanel::CurrentMount() const {
    PlayerCtrl* player = Player();
    return player ? player->currentMount.Get() : nullptr;
}

bool GamePanel::Riding() const {
    const PlayerCtrl* player = Player();
    return player && player->currentState == PlayerState::Ride;
}

engine::Camera* GamePanel::RigCamera() const {
    if (cameraControls)
        if (auto* camera = cameraControls->GetComponent<engine::Camera>()) return camera;
    return engine::Camera::main();
}
