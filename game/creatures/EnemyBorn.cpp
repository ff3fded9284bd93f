/*
 * Keeps a spawn area stocked from the creature pool. When the player enters the trigger, a routine
 * walks the kinds and places creatures on the navigation mesh; when the player leaves, that
 * routine is stopped and distant creatures are handed back. The counts in enemyBorn tie the two
 * together: the fill raises them, while recycling and a failed rebirth lower them, so the next
 * entry knows how many are missing.
 */
#include "game/creatures/EnemyBorn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "game/core/records/EnumNames.h"
#include "game/creatures/AssetsManager.h"
#include "game/creatures/EnemyAI.h"
#include "game/player/PlayerCtrl.h"

#include <algorithm>
#include <string>

using engine::GameObject;
using engine::Vector3;
using KnapsackModule::PropID;

void EnemyBorn::Awake() {
    // An assigned collider wins, then one already on the object; a new one is added only when both
    // are absent.
    if (!areaTrigger) areaTrigger = GetComponent<engine::BoxCollider>();
    if (!areaTrigger) areaTrigger = GetGameObject()->AddComponent<engine::BoxCollider>();
    areaTrigger->SetTrigger(true);
    // Aim rays pass through the area.
    GetGameObject()->layer = engine::LayerMask::NameToLayer("Ignore Raycast");
}

void EnemyBorn::OnEnable() {
    FitTrigger();
    cameraDis = kCameraDis;
}

void EnemyBorn::FitTrigger() {
    if (areaTrigger) areaTrigger->SetSize(Vector3::one() * (2 * radius));
}

void EnemyBorn::OnTriggerEnter(engine::Collider* other) {
    if (other && other->CompareTag("Player")) InitEnemy();
}

void EnemyBorn::OnTriggerExit(engine::Collider* other) {
    if (!other || !other->CompareTag("Player")) return;
    // The routine clears inits only when it runs to its end, so a stopped one is cleared here for
    // the next entry.
    StopRoutine(inits);
    inits = {};
    RecycleFarEnemies();
}

void EnemyBorn::InitEnemy() {
    if (inits.IsRunning()) return;
    inits = StartRoutine(InitEnemys());
}

engine::Routine EnemyBorn::InitEnemys() {
    for (std::size_t i = 0; i < enemyBorn.size(); ++i) {
        // The shortfall is fixed when the kind's turn comes: maxCount 5 with count 2 gives three
        // tries. A try that finds no point is not repeated within this fill.
        const int missing = enemyBorn[i].maxCount - enemyBorn[i].count;
        for (int n = 0; n < missing; ++n) {
            Vector3 point;
            if (!RandomPoint(GetTransform()->Position(), radius, point)) continue;
            co_await engine::NextFrame();
            // Other code ran while the routine waited, so the pool and the count are checked
            // again.
            if (!AssetsManager::instance || enemyBorn[i].count >= enemyBorn[i].maxCount) continue;
            const std::string name(KnapsackModule::EnumName(enemyBorn[i].propID));
            if (AssetsManager::instance->GetEnemy(name, point, this)) ++enemyBorn[i].count;
        }
    }
    inits = {};
}

bool EnemyBorn::RandomPoint(Vector3 center, float range, Vector3& result) {
    for (int i = 0; i < kPointTries; ++i) {
        engine::NavMeshHit hit;
        if (engine::NavMesh::SamplePosition(center + engine::Random::InsideUnitSphere() * range, hit,
                                            kMeshReach)) {
            result = hit.position;
            return true;
        }
    }
    return false;
}

void EnemyBorn::ReBorn(PropID propID) {
    Vector3 point;
    GameObject* creature = nullptr;
    // On success the count is left alone, so the newcomer stands in for the dead creature.
    if (AssetsManager::instance && RandomPoint(GetTransform()->Position(), radius, point))
        creature =
            AssetsManager::instance->GetEnemy(std::string(KnapsackModule::EnumName(propID)), point, this);
    // No place for it: the area counts it missing and brings it back on the next fill.
    if (!creature) LowerCount(propID);
}

void EnemyBorn::RecycleFarEnemies() {
    const GameObject* playerObject = GameObject::FindWithTag("Player");
    if (!playerObject || !AssetsManager::instance) return;
    const Vector3 at = playerObject->GetTransform()->Position();
    // The list belongs to the pool manager, not to this area, so the count is lowered through the
    // creature's own enemyBornCtr, which may be another area.
    engine::Transform* list = AssetsManager::EnemyList();
    for (int i = 0; i < list->ChildCount(); ++i) {
        GameObject* creature = list->GetChild(i)->GetGameObject();
        if (Vector3::Distance(creature->GetTransform()->Position(), at) <= cameraDis) continue;
        EnemyAI* ai = creature->GetComponent<EnemyAI>();
        const bool added = AssetsManager::instance->RecycleEnemy(creature->name, creature);
        if (!ai || !ai->enemyBornCtr) break;
        // A creature handed back earlier and still waiting is counted out only once.
        if (added) ai->enemyBornCtr->LowerCount(ai->prop);
    }
}

void EnemyBorn::LowerCount(PropID propID) {
    // The floor of zero matters because a negative count would make the next fill ask for more
    // than maxCount.
    for (EnemyCount& entry : enemyBorn)
        if (entry.propID == propID) entry.count = std::max(0, entry.count - 1);
}
