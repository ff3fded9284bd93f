/*
 * Carries a building from pick-up to placement. ChoseBuilding is the common entry: it remembers
 * the old parent, position and heading, disables the collider, hangs the object on the player and
 * sets isPickUp and currentObj. CreateBuilding gets there with a pooled or newly instantiated
 * object. A carry then ends in PutDownBuilding, which saves a record and settles the cost, or in
 * PutDownOnOri, which restores the remembered place. SetColor ties the tint to canPut, the flag
 * PutDownBuilding obeys.
 */
#include "game/building/BuildMananger.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Material.h"
#include "game/building/BuildingData.h"
#include "game/core/EventListener.h"
#include "game/core/PathData.h"
#include "game/core/Screens.h"
#include "game/core/SoundManager.h"
#include "game/core/SoundName.h"
#include "game/items/KnapsackManager.h"
#include "game/items/MaterialModify.h"
#include "game/player/CameraControls.h"
#include "game/player/PlayerCtrl.h"

#include <algorithm>
#include <cmath>

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using KnapsackModule::KnapsackManager;
using KnapsackModule::PropID;

namespace {

// A new building appears this far in front of the player until the aim finds ground.
constexpr float kCarryDistance = 3;

// The alpha of 0.4 goes with the Fade mode SetColor chooses for these two tints; Normal returns to
// white and Opaque.
constexpr engine::Color kBlue{0, 0.3f, 1, 0.4f};
constexpr engine::Color kRed{1, 0, 0, 0.4f};

// Looks the player up by tag on each call, so no pointer outlives a scene. Null when there is no
// tagged object or it has no PlayerCtrl, which callers must check.
PlayerCtrl* Player() {
    GameObject* player = GameObject::FindWithTag("Player");
    return player ? player->GetComponent<PlayerCtrl>() : nullptr;
}

} // namespace

// The first living manager keeps the slot; a later one leaves it alone.
void BuildMananger::Awake() {
    if (!instance) instance = this;
}

// Only the manager holding the slot clears it, so destroying a second one does not unregister the
// first.
void BuildMananger::OnDestroy() {
    if (instance == this) instance.Reset();
}

// Exact, case-sensitive match: "Window Frame_Wood" needs its space.
bool BuildMananger::IsPieceName(std::string_view name) {
    return std::find(kPieces.begin(), kPieces.end(), name) != kPieces.end();
}

// False without a main camera, with hit left untouched. Triggers never count as hits.
bool BuildMananger::AimRay(std::uint32_t layerMask, engine::RaycastHit& hit) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    // The cast comes before the division, so an odd width keeps its half: 1125 gives 562.5.
    const Vector3 crosshair(static_cast<float>(engine::Screen::width) / 2,
                            static_cast<float>(engine::Screen::height) / 2, 0);
    return engine::Physics::Raycast(camera->ScreenPointToRay(crosshair), hit, kRayLength, layerMask,
                                    engine::QueryTriggerInteraction::Ignore);
}

void BuildMananger::SwitchCamera(ViewState viewState) {
    if (PlayerCtrl* player = Player())
        if (player->cameraContrlos) player->cameraContrlos->SwitchCameraView(viewState);
}

bool BuildMananger::InBuildingView() const {
    const PlayerCtrl* player = Player();
    return player && player->currentViewState == ViewState::BulidingHalf;
}

// Empty when the object is null, has no children, or its last child has no MeshRenderer. The child
// order of a building prefab therefore matters: the model must stay last.
std::vector<std::shared_ptr<engine::Material>> BuildMananger::ModelMaterials(GameObject* object) {
    Transform* t = object ? object->GetTransform() : nullptr;
    if (!t || t->ChildCount() == 0) return {};
    auto* renderer = t->GetChild(t->ChildCount() - 1)->GetGameObject()->GetComponent<engine::MeshRenderer>();
    return renderer ? renderer->GetMaterials() : std::vector<std::shared_ptr<engine::Material>>{};
}

// Repeating the current colour is a no-op, so currentColor must match what the materials really
// show. Blue and Red also set canPut; Normal leaves it as it was.
void BuildMananger::SetColor(std::vector<std::shared_ptr<engine::Material>> materials, ColorStyle color) {
    if (color == currentColor) return;
    // The fallback depends on isPickUp, so code that has already cleared that flag must pass the
    // materials itself.
    if (materials.empty()) materials = ModelMaterials(isPickUp ? currentObj.Get() : rayTargetObj.Get());
    for (const auto& material : materials) {
        switch (color) {
        case ColorStyle::Blue:
            canPut = true;
            material->SetColor(kBlue);
            MaterialModify::SetMaterialRenderingMode(*material, MaterialModify::Fade);
            break;
        case ColorStyle::Red:
            canPut = false;
            material->SetColor(kRed);
            MaterialModify::SetMaterialRenderingMode(*material, MaterialModify::Fade);
            break;
        case ColorStyle::Normal:
            material->SetColor(engine::Color::white());
            MaterialModify::SetMaterialRenderingMode(*material, MaterialModify::Opaque);
            break;
        }
    }
    currentColor = color;
}

// meshObstacle must already belong to this object; ChoseBuilding fetches it before its first call
// here.
void BuildMananger::SetCollidersEnabled(GameObject* object, bool enabled) {
    if (auto* box = object->GetComponent<engine::BoxCollider>()) box->SetEnabled(enabled);
    if (meshObstacle) meshObstacle->SetEnabled(enabled);
}

void BuildMananger::CreateBuilding(const std::string& name) {
    if (isPickUp && currentObj) {
        // Asking again for the piece in hand keeps the carry; another name first sends the old one
        // back, even if the new model turns out not to exist.
        if (currentObj->name == name) return;
        PutDownOnOri();
    }
    // PutDownBuilding refuses to work while isDeleteModel is set.
    if (isDeleteModel) SwitchDeleteModel();
    GameObject* object = nullptr;
    if (buildingsPool)
        if (Transform* pooled = buildingsPool->Find(name)) object = pooled->GetGameObject();
    if (!object) {
        const std::string path = "Building/" + name;
        if (!engine::Resources::Exists(path)) {
            engine::Log::Error("没有这个建筑模型：" + path);
            return;
        }
        object = engine::Resources::Instantiate(path);
        // The plain name is what the pool lookup and the same-piece check above compare with.
        object->name = name;
    }
    if (isDIY) SetPieceButton(name, true);
    ChoseBuilding(object);
    // Moved only after ChoseBuilding has recorded the origin, so giving up returns the object to
    // where it was before this jump.
    if (const PlayerCtrl* player = Player()) {
        const Transform* body = player->GetTransform();
        object->GetTransform()->SetPosition(body->Position() + body->Forward() * kCarryDistance);
    }
}

void BuildMananger::ChoseBuilding(GameObject* obj, std::optional<ItemList> list) {
    if (!obj) {
        // A building already standing: moving it takes nothing from the pocket.
        obj = currentObj.Get();
        currentList.reset();
    }
    if (!obj) return;
    if (list) currentList = std::move(list);
    if (!obj->GetComponent<BuildingData>()) obj->AddComponent<BuildingData>();
    meshObstacle = obj->GetComponent<engine::NavMeshObstacle>();
    // With its box disabled, the carried object cannot block AimRay through that box.
    SetCollidersEnabled(obj, false);
    isPickUp = true;
    SwitchCamera(ViewState::BulidingHalf);
    Transform* t = obj->GetTransform();
    // A newly instantiated object without a parent gets the pool as its origin, so a cancelled
    // piece lands there and the next CreateBuilding finds it by name.
    oriParent = t->Parent() ? t->Parent() : buildingsPool.Get();
    if (GameObject* player = GameObject::FindWithTag("Player")) t->SetParent(player->GetTransform());
    oriPos = t->Position();
    oriRot = t->EulerAngles();
    currentObj = obj;
    // Resetting to Normal gets the following Blue past SetColor's equality check. isPickUp and
    // currentObj must be set by now, since the empty list makes SetColor look up the carried
    // model.
    currentColor = ColorStyle::Normal;
    SetColor({}, ColorStyle::Blue);
    EventListener::Dispatch(PathData::Event_UpdateInteractiveButtonUpActive, false);
    EventListener::Dispatch(PathData::Event_UpdateMoveButtonUpActive, false);
    EventListener::Dispatch(PathData::Event_UpdateRotateButtonUpActive, true);
    EventListener::Dispatch(PathData::Event_UpdateBuilddingBtn, true);
}

void BuildMananger::PutDownBuilding() {
    if (isDeleteModel || !isPickUp || !currentObj) return;
    auto& pocket = KnapsackManager::Knapsack_Pocket;
    // 4 wood is refused, 5 is enough. Nothing is deducted until the position check has passed too.
    if (isDIY && (!pocket || KnapsackManager::GetPropCount(*pocket, PropID::M_Wood) < kPieceWood)) {
        Screens::Get().ShowToast("木材数量不足，无法进行搭建", false);
        return;
    }
    if (!canPut) {
        Screens::Get().ShowToast("当前位置不能放置", false);
        return;
    }
    // The wood goes only with a piece actually put down.
    if (isDIY) {
        Screens::Get().ShowToast("木材 -5", false);
        KnapsackManager::DeductKnapsackProp({PropID::M_Wood}, {kPieceWood});
    }
    GameObject* object = currentObj.Get();
    isPickUp = false;
    SetCollidersEnabled(object, true);
    if (!isDIY) SwitchCamera(ViewState::Overall);
    object->GetTransform()->SetParent(buildings.Get());
    // Materials are passed explicitly because isPickUp is already false and the fallback would
    // tint the delete target.
    SetColor(ModelMaterials(object), ColorStyle::Normal);
    auto* marker = object->GetComponent<BuildingData>();
    // ChoseBuilding guaranteed the BuildingData component. Saving comes after the reparenting, and
    // the record's propID feeds the statistics call below.
    marker->buildData = SaveBulidData(object, PropID::Null);
    KnapsackManager::SavePlayerPropData(marker->buildData->propID, 1, KnapsackModule::PropGetType::Build);
    if (isDIY) SetPieceButton(object->name, false);
    currentObj.Reset();
    EventListener::Dispatch(PathData::Event_UpdateRotateButtonUpActive, false);
    // The item leaves the pocket only here, after placement, so a cancelled carry costs nothing.
    if (currentList) {
        if (currentList->takeOne) currentList->takeOne();
        currentList.reset();
    }
    if (SoundManager::instance) SoundManager::instance->PlaySound(SoundName::putDown, 1);
    EventListener::Dispatch(PathData::Event_UpdateBuilddingBtn, false);
}

void BuildMananger::PutDownOnOri() {
    GameObject* object = currentObj.Get();
    // The flag and list are cleared before the null check, so a carry whose object was destroyed
    // still ends.
    isPickUp = false;
    currentList.reset();
    if (!object) return;
    SetCollidersEnabled(object, true);
    Transform* t = object->GetTransform();
    t->SetParent(oriParent.Get());
    // Position and heading are written after the parent change, so the remembered values are the
    // final ones.
    t->SetPosition(oriPos);
    t->SetEulerAngles(oriRot);
    EventListener::Dispatch(PathData::Event_UpdateRotateButtonUpActive, false);
    SetColor(ModelMaterials(object), ColorStyle::Normal);
    if (isDIY) SetPieceButton(object->name, false);
    currentObj.Reset();
    SwitchCamera(isDIY ? ViewState::BulidingHalf : ViewState::Overall);
}

void BuildMananger::RotateBuilding() {
    if (isPickUp && currentObj) {
        Transform* t = currentObj->GetTransform();
        const Vector3 e = t->EulerAngles();
        // Wraps the heading at a full turn: 270 + 90 gives 0, not 360.
        t->SetEulerAngles({e.x, std::fmod(e.y + 90, 360.0f), e.z});
    }
    isRotate = true;
}
