#pragma once

#include "engine/platform/SafeFile.h"
#include "engine/ui/UITestDriver.h"
#include "game/core/JsonMangaer.h"
#include "game/core/JsonMapping.h"
#include "game/mounts/MountAI.h"
#include "game/mounts/MountManager.h"
#include "game/scene/GameScene.h"
#include "tests/game/creatures/CreatureFixture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

// The creature ground with a game scene root over it: nine mount points in a row, the main island
// active, and the roster on the progress record of a new game.
class MountFixture : public CreatureFixture {
protected:
    static constexpr int kPoints = 9;

    void SetUp() override {
        CreatureFixture::SetUp();
        engine::GameObject* holder = engine::GameObject::Create("GameScene");
        holder->SetActive(false);
        scene = holder->AddComponent<GameScene>();
        scene->player = player;
        scene->enemyList = enemyList->GetTransform();
        island = engine::GameObject::Create("BigScene", holder->GetTransform());
        scene->bigScene = island;
        engine::GameObject* points =
            engine::GameObject::Create(GameScene::kMountPointList, holder->GetTransform());
        for (int i = 0; i < kPoints; ++i)
            engine::GameObject::Create("MountPoint_" + std::to_string(i), points->GetTransform())
                ->GetTransform()
                ->SetPosition({-20 + 4.0f * static_cast<float>(i), 0, -30});
        scene->mountPointList = points->GetTransform();
        holder->SetActive(true);
        engine::Engine::RunFrames(1);
        engine::Log::ClearCapture();
    }

    static MountManager& Roster() { return MountManager::Instance(); }
    // The live mount at point i, or none.
    MountAI* MountAt(int i) const {
        engine::Transform* point = scene->mountPointList->GetChild(i);
        return point->ChildCount() > 0 ? point->GetChild(0)->GetComponent<MountAI>() : nullptr;
    }
    // The progress record as the file on disk holds it.
    SaveModuleData OnDisk() const {
        SaveModuleData saved;
        JsonMapping::FromJson(
            nlohmann::json::parse(
                engine::SafeFile::Read(data / (PathData::json_saveModuleData + ".json")).value_or("")),
            saved);
        return saved;
    }
    // Toasts with that text asked for since the test began (the log keeps them).
    static int Toasts(const std::string& text) {
        const std::string line = "toast: " + text;
        return static_cast<int>(
            std::count_if(engine::Log::Captured().begin(), engine::Log::Captured().end(),
                          [&](const engine::LogLine& l) { return l.text.starts_with(line); }));
    }
    // Owned records of the kind at that health, as a saved game holds them (the deployed ones as
    // separate objects), spawned as a scene start does.
    void Restart(const std::vector<std::pair<int, bool>>& hpAndDeployed,
                 KnapsackModule::PropID kind = KnapsackModule::PropID::Z_Velociraptor) {
        for (size_t i = 0; i < hpAndDeployed.size(); ++i) {
            auto record = std::make_shared<KnapsackModule::MountSaveData>(kind, hpAndDeployed[i].first, 4,
                                                                          "k" + std::to_string(i));
            Save().MountSaveDataList.push_back(record);
            if (hpAndDeployed[i].second)
                Save().CurrentMounts.push_back(std::make_shared<KnapsackModule::MountSaveData>(*record));
        }
        Roster().InitMountList();
    }

    GameScene* scene = nullptr;
    engine::GameObject* island = nullptr;
};
