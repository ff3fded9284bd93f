#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

class PlayerCtrl;

// The game scene as the parts living in it reach it: the player, where the creatures are kept, and
// travel between the main island and the boss areas. The scene root (GameScene) is the one in play.
class GameWorld : public engine::Behaviour {
public:
    static constexpr const char* kBigScene = "BigScene";

    static inline engine::Handle<GameWorld> instance;

    engine::Handle<PlayerCtrl> player;
    engine::Handle<engine::Transform> enemyList;
    engine::Handle<engine::Transform> dieList;
    // Its children are the mount points, the homes of the owned mounts.
    engine::Handle<engine::Transform> mountPointList;
    // The main island, inactive while the player is in a boss area.
    engine::Handle<engine::GameObject> bigScene;
    // Filled by the creature pool.
    std::vector<engine::Handle<engine::GameObject>> bigMapEnemyList;
    std::vector<engine::Handle<engine::GameObject>> bossList;

    // Moves between the main island ("BigScene") and a boss area ("VolcanoScene", "ForestScene",
    // "DesertScene").
    virtual void SwitchGameScenePrefabs(const std::string& sceneName) = 0;
    // Patrolling big-map creatures are shown only while the camera could see them.
    virtual void HideEnemy() = 0;
    // Shows the named child of the scene root (with isFindSameName, the one already there), loading
    // it from "Scene/" + name when absent; none when there is no such resource.
    virtual engine::GameObject* LoadSceneGameObject(const std::string& objName, bool isFindSameName) = 0;
    virtual void HideSceneGameObject(const std::string& objName) = 0;
};
