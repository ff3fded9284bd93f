#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class RectTransform;
class Transform;
} // namespace engine

// The small map of the game screen: the island's picture scrolls under a fixed player marker, which
// turns with the player. Tapping it opens the full map.
class SmallMap : public engine::Behaviour {
public:
    // World units across the island on each axis.
    static constexpr float kWorldSize = 600;

    static inline engine::Handle<SmallMap> instance;

    // The map picture; its pivot is the island's (0, 0) corner.
    engine::Handle<engine::RectTransform> map_img;
    engine::Handle<engine::RectTransform> player_img;
    // Parent of the rim pointers.
    engine::Handle<engine::Transform> center;
    engine::Handle<engine::Transform> player;
    // The full map's picture root; its first child holds "playerPos".
    engine::Handle<engine::RectTransform> mapZooImg;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void LateUpdate() override;

    void ShowMap();
    void CloseMap();

    // The point of a map picture of mapSize where the world position (x, z) lies.
    static engine::Vector2 MapPoint(engine::Vector3 world, engine::Vector2 mapSize);

private:
    void FindPlayer();
    float PlayerYaw() const;
};
