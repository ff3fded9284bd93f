#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/creatures/EnemyCount.h"

#include <vector>

namespace engine {
class BoxCollider;
class Collider;
} // namespace engine

// A creature spawn area. When the player walks into its box it fills itself, one creature a frame, up
// to the count of every kind; when the player leaves, creatures far behind the player are handed back
// to the pool. Dead creatures of the area are born again inside it.
class EnemyBorn : public engine::Behaviour {
public:
    static constexpr float kCameraDis = 120;
    // How near the navigation mesh a spawn point must be.
    static constexpr float kMeshReach = 1;
    // Draws before a spawn point is given up.
    static constexpr int kPointTries = 100;

    float radius = 0;
    std::vector<EnemyCount> enemyBorn;
    engine::Handle<engine::BoxCollider> areaTrigger;
    float cameraDis = kCameraDis;
    // The running fill routine, if any.
    engine::RoutineHandle inits;

    void Awake() override;
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    // Sizes the area's box to 2 x radius on every side.
    void FitTrigger();
    // Starts the fill routine unless one runs.
    void InitEnemy();
    engine::Routine InitEnemys();
    // A point on the navigation mesh near a random point of the sphere; false when none was found
    // within kPointTries draws.
    static bool RandomPoint(engine::Vector3 center, float range, engine::Vector3& result);
    // A new creature of the kind for one of the area's dead ones.
    void ReBorn(KnapsackModule::PropID propID);
    // Hands creatures farther than cameraDis from the player back to the pool.
    void RecycleFarEnemies();

private:
    void LowerCount(KnapsackModule::PropID propID);
};
