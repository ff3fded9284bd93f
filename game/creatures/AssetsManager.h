#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Transform;
struct Sprite;
} // namespace engine

class EnemyBorn;

// Keeps pools of scene objects that are reused instead of destroyed, and caches item icons.
// One per scene; the first to wake is `instance`.
class AssetsManager : public engine::Behaviour {
public:
    static inline engine::Handle<AssetsManager> instance;

    // Icon sprites by path, including paths that had none.
    std::map<std::string, std::shared_ptr<const engine::Sprite>, std::less<>> iconDic;
    // Idle effect objects by effect name.
    std::map<std::string, std::vector<engine::Handle<engine::GameObject>>, std::less<>> effectDic;
    // Creatures handed back, by creature name, oldest first.
    std::map<std::string, std::vector<engine::Handle<engine::GameObject>>, std::less<>> enemyDic;

    void Awake() override;
    void OnDestroy() override;

    // The icon sprite for an item's skin ("W_Rock_Axe" finds "Sprite2D/W_Rock_Axe"; a full sprite name
    // is found as it is); none when there is no such sprite.
    std::shared_ptr<const engine::Sprite> GetIconSprite2D(std::string_view path);
    // An idle effect of that name, or a new one from "Effect/<path>", placed at the local position pos
    // under parent (or left under "EffectList" when parent is none) and activated; "Blood" comes with
    // particle start size 2. None when the resource is missing.
    engine::GameObject* GetEffect(const std::string& path, engine::Transform* parent, engine::Vector3 pos);
    // Parks an effect under "EffectList", inactive, for reuse; one already idle is left alone.
    void RecycleEffect(const std::string& path, engine::GameObject* obj);

    // A creature of that name ("Z_DODO") for the spawn area: a handed-back one, activated and born
    // again (where it stands when it already belongs to the area, else at pos with a fade-in), or a
    // new one from "Enemy/<path>" at pos. None when the resource is missing.
    engine::GameObject* GetEnemy(const std::string& path, engine::Vector3 pos, EnemyBorn* enemyBorn);
    // Hands a creature back for reuse; it stays where it is, active. False when it was not taken: one
    // already handed back, or a name never asked for.
    bool RecycleEnemy(const std::string& path, engine::GameObject* obj);

    // The scene's living creatures' parent "EnemyList", made when the scene has none.
    static engine::Transform* EnemyList();

    // The creature root that owns a hit collider: walks up until the parent is "EnemyList" or
    // "DieEnemys", or there is no parent.
    static engine::Transform* GetParentNode(engine::Transform* obj);

private:
    // The scene object "EffectList", made under this manager when the scene has none.
    engine::Transform* EffectList();
    static engine::GameObject* TakeIdle(std::vector<engine::Handle<engine::GameObject>>& idle);
    // The first pooled creature that is not lying dead, taken off the list.
    static engine::GameObject* TakeIdleEnemy(std::vector<engine::Handle<engine::GameObject>>& idle);
    engine::GameObject* CreateEnemy(const std::string& path, engine::Vector3 pos, EnemyBorn* enemyBorn);
};
