// PlayerCtrl: what the player's trigger meets.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/core/DataManager.h"
#include "game/core/EventListener.h"
#include "game/core/GameManager.h"
#include "game/core/GameWorld.h"
#include "game/core/PathData.h"
#include "game/core/Screens.h"
#include "game/core/SoundManager.h"
#include "game/core/TimeManager.h"
#include "game/creatures/AssetsManager.h"
#include "game/creatures/EnemyAI.h"
#include "game/items/KnapsackManager.h"
#include "game/items/MaterialUtils.h"
#include "game/items/Prop3D.h"
#include "game/missions/GuidanceMananger.h"
#include "game/mounts/MountAI.h"
#include "game/mounts/MountCtrl.h"
#include "game/player/CameraControls.h"
#include "game/player/PlayerCtrl.h"

#include <string>

using engine::GameObject;
using engine::Transform;

namespace {

// Routes the player's trigger contacts by tag to handlers for props, creatures and mounts, then
// passes the same object on to the building and portal checks. The handlers remember what was
// touched in currentProp3D, currentEnemy and currentMount, and show or hide the matching buttons
// through events. Leaving undoes the outline and buttons, though currentEnemy and currentMount
// keep their last value. A portal asks for confirmation first, then locks the controls, waits for
// a timer and switches the scene.
constexpr float kTravelTime = 5;

// One row per boss portal: portal is the name its object must have, while area and boss are
// display text for the confirmation question.
struct BossArea {
    const char* portal;
    const char* area;
    const char* boss;
};
constexpr BossArea kBossAreas[] = {{"DesertScene", "黄金沙漠", "巨蝎"},
                                   {"ForestScene", "旷野森林", "猿王"},
                                   {"VolcanoScene", "炎热地狱", "火龙"}};

// Looks at the direct parent only, so a deeper ancestor with that name does not count; an object
// without a parent gives false.
bool HasParentNamed(const GameObject* object, const char* name) {
    const Transform* parent = object->GetTransform()->Parent();
    return parent && parent->GetGameObject()->name == name;
}

} // namespace

void PlayerCtrl::OnTriggerEnter(engine::Collider* other) {
    // A contact that TriggerContacts turns down is dropped before any handler runs, here and on
    // exit.
    if (!contacts.Enter(other)) return;
    GameObject* object = other->GetGameObject();
    if (object->CompareTag("Enemy"))
        EnterEnemy(object);
    else if (object->CompareTag("Mount"))
        EnterMount(object);
    else if (object->CompareTag("Prop"))
        EnterProp(object);
    // Runs for any tag and before EnterBuilding, which chooses its buttons from the currentType
    // set here.
    TouchBuildingTag(object);
    if (!EnterBuilding(object)) return;
    if (HasParentNamed(object, "BossScenes")) EnterPortal(object);
}

void PlayerCtrl::OnTriggerExit(engine::Collider* other) {
    if (!contacts.Exit(other)) return;
    GameObject* object = other->GetGameObject();
    if (object->CompareTag("Prop")) {
        ExitProp(object);
    } else if (object->CompareTag("Enemy")) {
        // While riding, the branch below is skipped, so leaving a mount's trigger does not touch
        // the ride and follow buttons.
        ExitEnemy(object);
    } else if (object->CompareTag("Mount") && currentState != PlayerState::Ride) {
        EventListener::Dispatch(PathData::Event_UpdateRideButtonUpActive, false, false);
        EventListener::Dispatch(PathData::Event_UpdateExitFollowButtonUpActive, false);
        EventListener::Dispatch(PathData::Event_UpdateFollowButtonUpActive, false);
    }
    // Called for whatever was left; ExitBuilding itself ignores objects off the building layer.
    ExitBuilding(object);
}

void PlayerCtrl::EnterProp(GameObject* other) {
    auto* prop = other->GetComponent<Prop3D>();
    if (!prop) return;
    if (MaterialUtils::instance) {
        // Only the latest prop stays outlined, so the previous one loses its outline before
        // currentProp3D is overwritten.
        if (currentProp3D) MaterialUtils::instance->Remove3DOutline(currentProp3D->GetGameObject());
        MaterialUtils::instance->Add3DOutline(other);
    }
    currentProp3D = prop;
    if (currentViewState != ViewState::BulidingHalf) ShowPickButton(true);
    // The chop and mine labels need both the right parent and an effectPoint child. An object
    // under Tree without that child falls through to the later cases and normally reads "take".
    const bool effectPoint = other->GetTransform()->Find("effectPoint") != nullptr;
    if (HasParentNamed(other, "Tree") && effectPoint)
        SetPickButtonLabel("砍伐");
    else if (HasParentNamed(other, "Mineral") && effectPoint)
        SetPickButtonLabel("挖矿");
    else if (other->name == "MainBox" || prop->propID == KnapsackModule::PropID::D_MainBox)
        SetPickButtonLabel("打开");
    else
        SetPickButtonLabel("拿取");
    if (GuidanceMananger::instance) GuidanceMananger::instance->CheckButtonGuide(prop->propID);
}

void PlayerCtrl::ExitProp(GameObject* other) {
    if (MaterialUtils::instance) MaterialUtils::instance->Remove3DOutline(other);
    // With two props in reach, touching A and then B makes B current. Leaving A then removes only
    // A's outline, and the button stays for B.
    if (currentProp3D == other->GetComponent<Prop3D>()) {
        ShowPickButton(false);
        currentProp3D.Reset();
    }
    // A tool borrowed for gathering goes back; the saved weapon is taken in hand again.
    const auto& column = KnapsackModule::KnapsackManager::Knapsack_EquipmentColumn;
    // Slot 0 of the equipment column is the one place that does not count as borrowed. A tool from
    // pocket slot 3, or from column slot 1, does.
    const bool borrowed = gatherWeapon && !(gatherWeapon->knapsack == column && gatherWeapon->index == 0);
    if (borrowed && currentState != PlayerState::Ride && DataManager::instance &&
        DataManager::instance->saveModuleData.saveWeapon) {
        // gatherWeapon is cleared only together with this switch. While riding, or with no saved
        // weapon, it stays set, and a later prop exit tries again.
        SwitchWeapon(*DataManager::instance->saveModuleData.saveWeapon, true);
        gatherWeapon.reset();
    }
    if (GuidanceMananger::instance) GuidanceMananger::instance->CheckNeedHideFinger();
}

namespace {

// A creature's model is its second child.
GameObject* CreatureModel(GameObject* creature) {
    Transform* t = creature ? creature->GetTransform() : nullptr;
    // Index 1 is the second child, so a null creature or one with fewer than two children gives
    // null, and callers skip the outline.
    return t && t->ChildCount() > 1 ? t->GetChild(1)->GetGameObject() : nullptr;
}

} // namespace

void PlayerCtrl::EnterEnemy(GameObject* other) {
    // The collider may sit on a child, so the creature is stored by the node GetParentNode
    // returns; model and EnemyAI are both looked up from there.
    currentEnemy = AssetsManager::GetParentNode(other->GetTransform())->GetGameObject();
    if (MaterialUtils::instance)
        if (GameObject* model = CreatureModel(currentEnemy.Get()))
            MaterialUtils::instance->Add3DOutline(model);
    if (const auto* creature = currentEnemy->GetComponent<EnemyAI>()) {
        // Taming is offered only for a creature that is dying and still has tame points above
        // zero.
        if (creature->tamePoint > 0 && creature->isDying)
            EventListener::Dispatch(PathData::Event_UpdateTameButtonUpActive, true);
        if (creature->CheckZooKnapsack()) ShowPickButton(true);
    }
    SetPickButtonLabel("拿取");
    if (const auto* creature = currentEnemy->GetComponent<EnemyAI>(); creature && GuidanceMananger::instance)
        GuidanceMananger::instance->CheckButtonGuide(creature->prop);
}

void PlayerCtrl::ExitEnemy(GameObject* other) {
    if (MaterialUtils::instance)
        if (GameObject* model =
                CreatureModel(AssetsManager::GetParentNode(other->GetTransform())->GetGameObject()))
            MaterialUtils::instance->Remove3DOutline(model);
    EventListener::Dispatch(PathData::Event_UpdateTameButtonUpActive, false);
    ShowPickButton(false);
}

void PlayerCtrl::EnterMount(GameObject* other) {
    auto* mount = other->GetComponent<MountCtrl>();
    // The trigger may belong to a child of the mount, so the parents are searched when the object
    // itself has no MountCtrl.
    if (!mount) mount = other->GetComponentInParent<MountCtrl>();
    if (!mount || currentState == PlayerState::Ride) return;
    const auto* brain = mount->GetComponent<MountAI>();
    if (brain && brain->mountAIState == MountAIState::Die) return;
    // canRide gates only the ride button. A living mount that cannot be ridden still becomes
    // currentMount and, if it has a MountAI, still gets its follow buttons.
    if (mount->canRide) EventListener::Dispatch(PathData::Event_UpdateRideButtonUpActive, true, false);
    currentMount = mount;
    if (!brain) return;
    // Exactly one of the two is shown: a following mount offers to stop, any other offers to
    // follow.
    EventListener::Dispatch(PathData::Event_UpdateExitFollowButtonUpActive, brain->isFollow);
    EventListener::Dispatch(PathData::Event_UpdateFollowButtonUpActive, !brain->isFollow);
}

void PlayerCtrl::EnterPortal(GameObject* portal) {
    std::string hint = "是否进入返回蛮荒大陆？";
    // BigScene keeps the default question about returning to the continent; a boss portal replaces
    // it. DesertScene, for example, asks about entering 黄金沙漠 to challenge 巨蝎. Other children of
    // BossScenes are ignored.
    bool known = portal->name == "BigScene";
    for (const BossArea& area : kBossAreas)
        if (portal->name == area.portal) {
            hint = std::string("是否进入 ") + area.area + " 挑战Boss " + area.boss;
            known = true;
        }
    if (!known) return;
    // The question may be answered much later, so the portal is held by handle and
    // TravelThroughPortal tests it again.
    engine::Handle<GameObject> target = portal;
    Screens::Get().ShowPopUpPanel(PopUpType::HINT, hint, {}, [this, target] { TravelThroughPortal(target); });
}

void PlayerCtrl::TravelThroughPortal(engine::Handle<GameObject> portal) {
    if (!portal) return;
    if (auto* portalAnimator = portal->GetComponent<engine::Animator>())
        portalAnimator->CrossFade("Chuansng", 0);
    Transform* tornado = portal->GetTransform()->Find("Tornado_FX");
    if (tornado) tornado->GetGameObject()->SetActive(true);
    SetJoystickEnable(false);
    Screens::Get().KeepOutAllPanel(true);
    PlaySound("transfer", 1);
    if (!TimeManager::instance) return;
    // Handles, not raw pointers, go into the timer, since the player or the portal may be gone
    // when it fires.
    engine::Handle<PlayerCtrl> self = this;
    TimeManager::instance->StartTimer(kTravelTime, [self, portal] {
        if (!self || !portal) return;
        if (Transform* fx = portal->GetTransform()->Find("Tornado_FX")) fx->GetGameObject()->SetActive(false);
        // The name doubles as the scene to load. It is copied before the switch, so LoadScenes
        // does not depend on the portal surviving it.
        const std::string scene = portal->name;
        if (GameWorld::instance) GameWorld::instance->SwitchGameScenePrefabs(scene);
        // The rig gets its own handle, so the load callback can restart the camera object without
        // going through the player.
        engine::Handle<CameraControls> rig = self->cameraContrlos;
        if (GameManager::instance)
            GameManager::instance->LoadScenes(scene, [rig] {
                if (!rig) return;
                rig->GetGameObject()->SetActive(false);
                rig->GetGameObject()->SetActive(true);
            });
        self->SetJoystickEnable(true);
        Screens::Get().KeepOutAllPanel(false);
    });
}

void PlayerCtrl::SetPickButtonLabel(const std::string& label) {
    EventListener::Dispatch(PathData::Event_UpdatePickButtonLabel, label);
}
