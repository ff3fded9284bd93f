#pragma once

#include "content/creatures/CreatureContent.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/PathData.h"
#include "game/core/records/EnumNames.h"
#include "game/creatures/Dissolve.h"
#include "game/creatures/EnemyAI.h"
#include "game/creatures/EnemyBorn.h"
#include "game/creatures/HeadHPPanel.h"
#include "tests/game/player/PlayerFixture.h"

#include <string>

// The player on a 120 x 120 ground with a navigation mesh baked from it (real Detour), the creature
// prefabs and the scene lists the creatures use.
class CreatureFixture : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        castaway::InstallCreatureContent();
        // The walkable island: a flat 120 x 120 terrain round the origin.
        terrain = engine::GameObject::Create("Terrain");
        terrain->layer = engine::LayerMask::NameToLayer("Terrain");
        terrain->GetTransform()->SetPosition({-60, 0, -60});
        engine::HeightField field;
        field.columns = field.rows = 61;
        field.cellSize = 2;
        field.heights.assign(61 * 61, 0.0f);
        terrain->AddComponent<engine::TerrainCollider>()->SetHeightField(field);
        terrain->AddComponent<engine::NavMeshSource>();
        ASSERT_TRUE(engine::NavMesh::BuildFromScene());
        dieEnemys = engine::GameObject::Create("DieEnemys");
        engine::Log::SetEcho(false);
    }
    void TearDown() override {
        engine::Log::SetEcho(true);
        PlayerFixture::TearDown();
    }

    // A creature of the kind from the pool at `at`, born and on the mesh.
    EnemyAI* Spawn(KnapsackModule::PropID kind, engine::Vector3 at, EnemyBorn* area = nullptr) {
        engine::GameObject* creature =
            AssetsManager::instance->GetEnemy(std::string(KnapsackModule::EnumName(kind)), at, area);
        return creature ? creature->GetComponent<EnemyAI>() : nullptr;
    }
    void PlacePlayer(engine::Vector3 at) { MovePlayer(at); }
    void Hold(KnapsackModule::PropID weapon) {
        Equip(0, weapon);
        HoldMainWeapon();
    }
    static void RunSeconds(float seconds) { engine::Engine::RunFor(seconds); }
    // Frames until the creature is in the state (at most `seconds`); whether it got there.
    static bool RunUntil(const EnemyAI* ai, AIState state, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (ai->aiState == state) return true;
            engine::Engine::Frame();
        }
        return ai->aiState == state;
    }
    static std::string Playing(const EnemyAI* ai) {
        const auto next = ai->anim->GetNextAnimatorStateInfo(0);
        return next.name.empty() ? ai->anim->GetCurrentAnimatorStateInfo(0).name : next.name;
    }
    // A spawn area at `at` with the kinds (kind, maxCount, count).
    EnemyBorn* Area(engine::Vector3 at, float radius, std::vector<EnemyCount> kinds) {
        auto* object = engine::GameObject::Create("Area");
        object->GetTransform()->SetPosition(at);
        auto* area = object->AddComponent<EnemyBorn>();
        area->radius = radius;
        area->enemyBorn = std::move(kinds);
        area->FitTrigger();
        return area;
    }
    int CreaturesOf(KnapsackModule::PropID kind) const {
        int n = 0;
        for (int i = 0; i < enemyList->GetTransform()->ChildCount(); ++i)
            if (auto* ai = enemyList->GetTransform()->GetChild(i)->GetComponent<EnemyAI>();
                ai && ai->prop == kind)
                ++n;
        return n;
    }

    engine::GameObject* dieEnemys = nullptr;
    engine::GameObject* terrain = nullptr;
};
