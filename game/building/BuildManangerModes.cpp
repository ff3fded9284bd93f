// BuildMananger: the per-frame aim, the two modes and deleting pieces.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/ui/Image.h"
#include "game/building/BuildMananger.h"
#include "game/core/CalculateUtils.h"
#include "game/core/DataManager.h"
#include "game/core/EventListener.h"
#include "game/core/PathData.h"

#include <algorithm>

using engine::GameObject;
using engine::LayerMask;
using engine::Transform;
using engine::Vector3;

// With isDIY off, only the terrain aim runs. With it on, the carried piece is matched by exact
// name to one snapping rule, a piece with another name is not moved here, and the delete ray
// follows in the same frame.
void BuildMananger::Update() {
    if (!isDIY) {
        UpdateBulidPos();
        return;
    }
    if (!InBuildingView()) return;
    if (isPickUp && currentObj) {
        GameObject* piece = currentObj.Get();
        const std::string& name = piece->name;
        if (name == "Roof_Metal")
            buildingConstraints.Foundation(piece);
        else if (name == "Wall_Wood" || name == "Doorway_Wood" || name == "Window Frame_Wood")
            buildingConstraints.WoodWall(piece);
        else if (name == "Floor_Wood")
            buildingConstraints.Floor(piece);
        else if (name == "Stairs_Wood")
            buildingConstraints.Stairs(piece);
    }
    if (isDeleteModel) UpdateDeleteRay();
}

void BuildMananger::UpdateBulidPos() {
    if (!InBuildingView() || !isPickUp || !currentObj) return;
    engine::RaycastHit hit;
    // When the ray misses the terrain the piece keeps its last position and just turns red.
    if (!AimRay(LayerMask::GetMask({"Terrain"}), hit)) {
        SetColor({}, ColorStyle::Red);
        return;
    }
    Transform* t = currentObj->GetTransform();
    // Half the scaled mesh width plus a margin of 0.1: a mesh 4 wide at scale 0.5 gives 4 * 0.5 *
    // 0.5 + 0.1 = 1.1.
    const float radius = BuildingConstraints::MeshSize(currentObj.Get()).x * t->LocalScale().x * 0.5f + 0.1f;
    const auto near = engine::Physics::OverlapSphere(t->Position(), radius,
                                                     ~LayerMask::GetMask({"Terrain", "Collider", "Player"}));
    t->SetPosition(hit.point);
    // The ground's normal has to equal straight up, so a slope gives red even with nothing near.
    const bool flat = hit.normal == Vector3::up();
    SetColor({}, flat && near.empty() ? ColorStyle::Blue : ColorStyle::Red);
}

// Keeps one piece highlighted while the aim stays on it. Returning early for the same target
// avoids recolouring it each frame.
void BuildMananger::UpdateDeleteRay() {
    engine::RaycastHit hit;
    if (AimRay(LayerMask::GetMask({"Socket", "Stairs"}), hit)) {
        GameObject* aimed = hit.gameObject();
        if (aimed == rayTargetObj.Get()) return;
        // The old target gets its normal colour back before the handle is replaced, because
        // afterwards nothing here refers to it. Without an old target only the remembered colour
        // is reset.
        if (rayTargetObj)
            SetColor({}, ColorStyle::Normal);
        else
            currentColor = ColorStyle::Normal;
        rayTargetObj = aimed;
        SetColor({}, ColorStyle::Blue);
    } else if (rayTargetObj) {
        SetColor({}, ColorStyle::Normal);
        rayTargetObj.Reset();
    }
}

void BuildMananger::SwitchBuildingModel() {
    // A carried piece goes back while the old mode is still set, and before entering free building
    // clears currentObj below.
    if (isPickUp) PutDownOnOri();
    isDIY = !isDIY;
    EventListener::Dispatch(PathData::Event_SwitchBuildingModel, isDIY);
    if (isDIY) {
        currentObj.Reset();
        SwitchCamera(ViewState::BulidingHalf);
        return;
    }
    // Delete mode ends together with free building, and its listeners are told only if it was on.
    if (isDeleteModel) {
        isDeleteModel = false;
        EventListener::Dispatch(PathData::Event_SwitchDeleteModel, false);
    }
    SwitchCamera(ViewState::Overall);
    if (rayTargetObj) {
        SetColor({}, ColorStyle::Normal);
        rayTargetObj.Reset();
    }
}

void BuildMananger::SwitchDeleteModel() {
    isDeleteModel = !isDeleteModel;
    if (!isDeleteModel && rayTargetObj) {
        SetColor({}, ColorStyle::Normal);
        rayTargetObj.Reset();
    }
    // Carrying and deleting exclude each other, so a carried piece is returned when delete mode
    // starts.
    if (isDeleteModel && isPickUp) PutDownOnOri();
    EventListener::Dispatch(PathData::Event_SwitchDeleteModel, isDeleteModel);
}

void BuildMananger::CancelClick() {
    // SwitchBuildingModel already returns a carried piece, so PutDownOnOri is called directly only
    // outside free building.
    if (isDIY)
        SwitchBuildingModel();
    else if (isPickUp)
        PutDownOnOri();
    EventListener::Dispatch(PathData::Event_UpdateBuilddingBtn, false);
    SwitchCamera(ViewState::Overall);
}

void BuildMananger::DeleteBuild() {
    GameObject* target = rayTargetObj.Get();
    DataManager* data = DataManager::instance.Get();
    if (!target || !data) return;
    auto& records = data->saveModuleData.buildData;
    const Vector3 at = target->GetTransform()->Position();
    // A record has no link to the ray target here, so it is found by name and position. Every
    // record matching both is erased.
    const auto removed = std::erase_if(records, [&](const std::shared_ptr<BuildData>& record) {
        return record && record->name == target->name && SamePlace(*record, at);
    });
    // An object without a record stays in the scene, and nothing is saved.
    if (removed == 0) return;
    // The handle and colour are cleared before the object is destroyed, so the next delete ray
    // starts without a target.
    rayTargetObj.Reset();
    currentColor = ColorStyle::Normal;
    engine::Object::Destroy(target);
    data->SaveGameData(SaveType::SaveModuleData);
}

void BuildMananger::SetPieceButton(const std::string& name, bool selected) {
    GameObject* panel = GameObject::Find("buildingPanel");
    Transform* button = panel ? CalculateUtils::FindChlidInAll(panel->GetTransform(), name) : nullptr;
    auto* image = button ? button->GetGameObject()->GetComponent<engine::Image>() : nullptr;
    const auto& sprite = selected ? selectedImg : normalImg;
    // A missing panel, button, image or sprite leaves the button as it is.
    if (image && sprite) image->sprite = sprite;
}
