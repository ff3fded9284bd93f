#pragma once

#include "content/buildings/BuildingContent.h"
#include "engine/physics/RaycastHit.h"
#include "game/building/BuildMananger.h"
#include "game/building/BuildingData.h"
#include "tests/game/player/PlayerFixture.h"

#include <string>

// The player on flat ground with the building models, the scene's "Buildings" and the building manager;
// the camera rig is tilted down so that the crosshair meets the ground a few metres ahead.
class BuildingFixture : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        castaway::InstallBuildingContent();
        buildings = engine::GameObject::Create("Buildings");
        castaway::CreateBuildMananger(buildings->GetTransform(), nullptr, nullptr);
        engine::Engine::RunFrames(2);
        build = BuildMananger::instance.Get();
        ASSERT_NE(build, nullptr);
    }

    // Carries a new building or piece and lets the aim settle.
    engine::GameObject* Carry(const std::string& name) {
        build->CreateBuilding(name);
        LookDown();
        return build->currentObj.Get();
    }

    // Tilts the camera rig down; the building view is on once something is carried.
    void LookDown(float pitch = 35) {
        rig->GetTransform()->SetEulerAngles({pitch, 0, 0});
        engine::Engine::RunFrames(30);
    }

    // Where the crosshair meets the ground.
    engine::Vector3 Aim() {
        engine::RaycastHit hit;
        EXPECT_TRUE(BuildMananger::AimRay(engine::LayerMask::GetMask({"Terrain"}), hit));
        return hit.point;
    }

    // A piece standing at the place, as a put-down one does.
    engine::GameObject* Stand(const std::string& name, engine::Vector3 at, float yaw = 0) {
        engine::GameObject* piece =
            engine::Resources::Instantiate("Building/" + name, buildings->GetTransform());
        piece->name = name;
        piece->GetTransform()->SetPosition(at);
        piece->GetTransform()->SetEulerAngles({0, yaw, 0});
        piece->AddComponent<BuildingData>();
        engine::Physics::SyncTransforms();
        return piece;
    }

    int Wood() {
        return KnapsackModule::KnapsackManager::GetPropCount(
            *KnapsackModule::KnapsackManager::Knapsack_Pocket, KnapsackModule::PropID::M_Wood);
    }

    engine::GameObject* buildings = nullptr;
    BuildMananger* build = nullptr;
};
