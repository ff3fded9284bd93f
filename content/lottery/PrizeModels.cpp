/*
 * Builds the jackpot's two model groups and the camera that shows them. Each group runs through a
 * range of prop ids and hands every one to AddModel, which lets a shape function fill an empty
 * holder, measures the result and scales it to the wanted size. The models start inactive, and the
 * layer is set once the group is complete. The camera shares the mystery boxes' height but stands
 * 200 away in z from the single box.
 */
#include "content/lottery/PrizeModels.h"

#include "content/lottery/LotteryContent.h"
#include "content/player/HeldModels.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/records/PropID.h"
#include "game/player/ModelRoteteCtrl.h"
#include "game/ui/JackpotPanel.h"

#include <algorithm>
#include <functional>
#include <string>

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using KnapsackModule::PropID;

namespace castaway {

namespace {

// With the stage camera's field of view of 38 degrees, the view at 2.2 units spans about 1.5, the
// measure to hold the two sizes below against.
constexpr float kStandDistance = 2.2f;
constexpr float kWeaponSize = 1.7f;
constexpr float kArmourSize = 0.95f;

// A turntable with the shape under two holders: one tilts and sizes it, one centres it on the table.
void AddModel(Transform* group, PropID prop, float size, Vector3 tilt,
              const std::function<void(Transform*)>& shape) {
    GameObject* model = GameObject::Create(std::string(KnapsackModule::EnumName(prop)), group);
    GameObject* turned = GameObject::Create("tilt", model->GetTransform());
    GameObject* centred = GameObject::Create("shape", turned->GetTransform());
    shape(centred->GetTransform());
    // Measured untilted, so that the bounds are in the tilt holder's own space.
    engine::Bounds bounds;
    // The first renderer replaces the default bounds instead of growing them, so that the default
    // box does not enter the measure.
    bool first = true;
    for (const auto* renderer : centred->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (first)
            bounds = renderer->WorldBounds();
        else
            bounds.Encapsulate(renderer->WorldBounds());
        first = false;
    }
    const Vector3 extent = bounds.Size();
    // The floor of 0.01 keeps the division below finite for a shape with no extent. A shape 0.85
    // long shown at size 1.7 is scaled by 2.
    const float largest = std::max({extent.x, extent.y, extent.z, 0.01f});
    // The centring sits inside the tilt and scale, so the middle of the shape stays on the
    // turntable's origin whatever those two are.
    centred->GetTransform()->SetLocalPosition(bounds.center * -1.0f);
    turned->GetTransform()->SetLocalEulerAngles(tilt);
    turned->GetTransform()->SetLocalScale(Vector3::one() * (size / largest));
    model->AddComponent<ModelRoteteCtrl>();
    model->SetActive(false);
}

GameObject* Group(const char* name) {
    return GameObject::Create(name);
}

} // namespace

GameObject* PrizeModels::Weapons() {
    GameObject* group = Group(JackpotPanel::kWeaponGroup);
    // Takes every id after W_Fist up to and including W_HeavyShot_Gun, so a prop inserted between
    // them in the enum gets a model too.
    for (int id = static_cast<int>(PropID::W_Fist) + 1; id <= static_cast<int>(PropID::W_HeavyShot_Gun);
         ++id) {
        const auto weapon = static_cast<PropID>(id);
        // Lying across the view, its business end up and away.
        AddModel(group->GetTransform(), weapon, kWeaponSize, {-20, 90, 35},
                 [weapon](Transform* shape) { HeldModels::AddWeaponShape(shape, weapon); });
    }
    LotteryContent::OnStageLayer(group);
    return group;
}

GameObject* PrizeModels::Armour() {
    GameObject* group = Group(JackpotPanel::kEquipmentGroup);
    for (int id = static_cast<int>(PropID::E_Cloth_Cap); id <= static_cast<int>(PropID::E_Armoured_Shoe);
         ++id) {
        const auto piece = static_cast<PropID>(id);
        AddModel(group->GetTransform(), piece, kArmourSize, {15, 20, 0},
                 [piece](Transform* shape) { HeldModels::AddArmourShape(shape, piece); });
    }
    LotteryContent::OnStageLayer(group);
    return group;
}

GameObject* PrizeModels::PreviewCamera() {
    GameObject* root = GameObject::Create(JackpotPanel::kCameraObject);
    root->GetTransform()->SetLocalPosition({0, LotteryContent::kStageHeight, -200});
    engine::Camera* camera = LotteryContent::AddStageCamera(root);
    camera->backgroundColor = engine::Color(0.42f, 0.33f, 0.24f, 1);
    camera->SetEnabled(false);
    GameObject* stand = GameObject::Create("stand", root->GetTransform());
    stand->GetTransform()->SetLocalPosition({0, 0, kStandDistance});
    return root;
}

} // namespace castaway
