/*
 * Registers the builders of the mystery-box and jackpot objects under their resource paths, and
 * holds the two helpers those builders share. Install stores functions, not objects, so a stage
 * comes into being when its builder is called. Builders that use OnStageLayer call it after
 * hanging their parts, since it reaches only what is under the root at that moment.
 */
#include "content/lottery/LotteryContent.h"

#include "content/lottery/MysteryBoxStage.h"
#include "content/lottery/PrizeModels.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshRenderer.h"
#include "game/ui/JackpotPanel.h"

namespace castaway {

void LotteryContent::Install() {
    MysteryBoxStage::Register();
    engine::Resources::Register(std::string("Weapon/") + JackpotPanel::kWeaponGroup, PrizeModels::Weapons);
    engine::Resources::Register(std::string("Weapon/") + JackpotPanel::kEquipmentGroup, PrizeModels::Armour);
    engine::Resources::Register(JackpotPanel::kCameraObject, PrizeModels::PreviewCamera);
}

void LotteryContent::OnStageLayer(engine::GameObject* root) {
    const int layer = engine::LayerMask::NameToLayer("UI");
    // The true argument takes in inactive objects too: the glow, the second chest and the prize
    // models are switched off before this runs.
    for (engine::Transform* part : root->GetComponentsInChildren<engine::Transform>(true))
        part->GetGameObject()->layer = layer;
    // The island's shadow map does not reach up here: the stage is lit, not shadowed.
    for (engine::MeshRenderer* renderer : root->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        renderer->castShadows = false;
        renderer->receiveShadows = false;
    }
}

engine::Camera* LotteryContent::AddStageCamera(engine::GameObject* object) {
    auto* camera = object->AddComponent<engine::Camera>();
    // The mask is a bit set and a layer is an index, hence the shift: layer 5 would give 32.
    camera->cullingMask = 1 << engine::LayerMask::NameToLayer("UI");
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color(0.30f, 0.24f, 0.18f, 1);
    camera->fieldOfView = 38;
    camera->nearClipPlane = 0.1f;
    camera->farClipPlane = 30;
    // Before the main camera, should it ever draw to the screen.
    camera->depth = -1;
    return camera;
}

} // namespace castaway
