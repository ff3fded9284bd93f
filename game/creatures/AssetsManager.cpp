/*
 * Hands out effects and creatures by name, reusing idle ones before loading new ones from
 * resources, and caches icon lookups. An effect leaves its pool in GetEffect and returns through
 * RecycleEffect, parked inactive. Creatures go through GetEnemy and RecycleEnemy in the same way
 * but stay active while pooled, so the dead have to be passed over. The pools hold handles, and
 * those whose object has since been destroyed are weeded out at the next take.
 */
#include "game/creatures/AssetsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/SpriteRegistry.h"
#include "game/core/GameWorld.h"
#include "game/core/PathData.h"
#include "game/creatures/EnemyAI.h"
#include "game/creatures/EnemyBorn.h"

#include <algorithm>

using engine::GameObject;
using engine::Transform;

namespace {

constexpr const char* kEffectListName = "EffectList";
constexpr const char* kIconPrefix = "Sprite2D/";
constexpr const char* kEnemyListName = "EnemyList";
constexpr const char* kEnemyPrefix = "Enemy/";

} // namespace

void AssetsManager::Awake() {
    if (!instance) instance = this;
}

void AssetsManager::OnDestroy() {
    // A second manager that never became the instance must not clear the first one's handle when
    // it goes.
    if (instance == this) instance.Reset();
}

std::shared_ptr<const engine::Sprite> AssetsManager::GetIconSprite2D(std::string_view path) {
    if (auto cached = iconDic.find(path); cached != iconDic.end()) return cached->second;
    auto sprite = engine::SpriteRegistry::Find(path);
    if (!sprite) sprite = engine::SpriteRegistry::Find(kIconPrefix + std::string(path));
    // A miss is stored as an empty pointer, so both registry lookups run once per path; a sprite
    // registered later is not noticed while that entry stays.
    iconDic.emplace(std::string(path), sprite);
    return sprite;
}

GameObject* AssetsManager::GetEffect(const std::string& path, Transform* parent, engine::Vector3 pos) {
    GameObject* effect = TakeIdle(effectDic[path]);
    if (!effect) {
        effect = engine::Resources::Instantiate("Effect/" + path);
        if (!effect) return nullptr;
        effect->name = path;
    }
    // Re-parented before the placing below, because position and rotation are local and count from
    // the new parent.
    if (parent) effect->GetTransform()->SetParent(parent, false);
    effect->GetTransform()->SetLocalPosition(pos);
    effect->GetTransform()->SetLocalRotation(engine::Quaternion::identity());
    effect->SetActive(true);
    // Blood starts at its standard size; callers may change it afterwards.
    if (path == PathData::Blood)
        if (auto* particles = effect->GetComponentInChildren<engine::ParticleSystem>(true))
            particles->main.startSize = 2;
    return effect;
}

GameObject* AssetsManager::TakeIdle(std::vector<engine::Handle<GameObject>>& idle) {
    // Effects destroyed while parked (with their scene) are dropped, not handed out.
    std::erase_if(idle, [](const engine::Handle<GameObject>& effect) { return !effect; });
    if (idle.empty()) return nullptr;
    GameObject* effect = idle.front().Get();
    idle.erase(idle.begin());
    return effect;
}

// The path picks the pool and is not checked against the object: pass the name the effect was
// taken by, or GetEffect will serve it under another one.
void AssetsManager::RecycleEffect(const std::string& path, GameObject* obj) {
    if (!obj) return;
    auto& idle = effectDic[path];
    // Listing an object twice would let two callers receive the same effect.
    if (std::find(idle.begin(), idle.end(), obj) != idle.end()) return;
    obj->GetTransform()->SetParent(EffectList(), false);
    obj->SetActive(false);
    idle.emplace_back(obj);
}

GameObject* AssetsManager::TakeIdleEnemy(std::vector<engine::Handle<GameObject>>& idle) {
    std::erase_if(idle, [](const engine::Handle<GameObject>& creature) { return !creature; });
    // Pooled creatures stay in the world: one killed there waits for its rebirth, which hands it back.
    const auto live = std::find_if(idle.begin(), idle.end(), [](const engine::Handle<GameObject>& creature) {
        const auto* ai = creature->GetComponent<EnemyAI>();
        // Without EnemyAI there is no state to check, so the creature counts as ready; a dead one
        // is skipped but keeps its place in the list.
        return !ai || ai->aiState != AIState::Die;
    });
    if (live == idle.end()) return nullptr;
    GameObject* creature = live->Get();
    idle.erase(live);
    return creature;
}

GameObject* AssetsManager::GetEnemy(const std::string& path, engine::Vector3 pos, EnemyBorn* enemyBorn) {
    // Indexing makes the pool for a new name, and RecycleEnemy relies on that: it takes back only
    // names that have one.
    GameObject* creature = TakeIdleEnemy(enemyDic[path]);
    if (!creature) return CreateEnemy(path, pos, enemyBorn);
    auto* ai = creature->GetComponent<EnemyAI>();
    if (auto* agent = creature->GetComponent<engine::NavMeshAgent>()) agent->SetEnabled(false);
    creature->GetTransform()->SetParent(EnemyList());
    // Culling may have hidden it while it waited; a creature handed out is always live.
    creature->SetActive(true);
    if (ai) {
        // Compared before enemyBornCtr is overwritten below, or each creature would seem to belong
        // to the area already. A zero vector tells InitData to keep the creature where it stands;
        // with no area given, pos is used.
        const bool ownArea = enemyBorn && ai->enemyBornCtr == enemyBorn;
        ai->InitData(ownArea ? engine::Vector3::zero() : pos);
        ai->enemyBornCtr = enemyBorn;
    }
    return creature;
}

GameObject* AssetsManager::CreateEnemy(const std::string& path, engine::Vector3 pos, EnemyBorn* enemyBorn) {
    GameObject* creature =
        engine::Resources::Instantiate(kEnemyPrefix + path, pos, engine::Quaternion::identity(), EnemyList());
    if (!creature) return nullptr;
    creature->SetActive(true);
    creature->name = path;
    if (auto* ai = creature->GetComponent<EnemyAI>()) {
        ai->InitData(pos);
        ai->enemyBornCtr = enemyBorn;
        // Only creation enters a creature in the world's lists; GetEnemy does not list a reused
        // one again. Without a GameWorld it is still returned, just unlisted.
        if (GameWorld::instance) {
            auto& list = EnemyAI::IsBossKind(ai->prop) ? GameWorld::instance->bossList
                                                       : GameWorld::instance->bigMapEnemyList;
            // A boss lists itself when it is born.
            if (std::find(list.begin(), list.end(), creature) == list.end()) list.emplace_back(creature);
        }
    }
    return creature;
}

bool AssetsManager::RecycleEnemy(const std::string& path, GameObject* obj) {
    // Uses find rather than indexing, so asking about an unknown name does not create a pool and
    // make it acceptable next time.
    auto pool = enemyDic.find(path);
    if (!obj || pool == enemyDic.end()) return false;
    if (std::find(pool->second.begin(), pool->second.end(), obj) != pool->second.end()) return false;
    pool->second.emplace_back(obj);
    return true;
}

Transform* AssetsManager::EnemyList() {
    if (GameWorld::instance && GameWorld::instance->enemyList) return GameWorld::instance->enemyList.Get();
    GameObject* list = GameObject::Find(kEnemyListName);
    return list ? list->GetTransform() : GameObject::Create(kEnemyListName)->GetTransform();
}

Transform* AssetsManager::EffectList() {
    if (GameObject* list = GameObject::Find(kEffectListName)) return list->GetTransform();
    return GameObject::Create(kEffectListName)->GetTransform();
}

Transform* AssetsManager::GetParentNode(Transform* obj) {
    if (!obj) return nullptr;
    Transform* node = obj;
    // For EnemyList > Z_DODO > Body > collider, the walk climbs from the collider to Body and
    // Z_DODO, then stops because the next parent is EnemyList, and returns Z_DODO.
    while (Transform* parent = node->Parent()) {
        const std::string& name = parent->GetGameObject()->name;
        if (name == "EnemyList" || name == "DieEnemys") break;
        node = parent;
    }
    return node;
}
