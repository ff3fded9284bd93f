#pragma once

namespace engine {
class Transform;
}

// How far fired projectiles and rockets may fly from the player: the heavy rocket launcher's reach in
// whole metres.
class ProjectileRange {
public:
    static int Metres();
    // Whether the object is farther than that from the player (never, without a player).
    static bool IsBeyond(const engine::Transform& transform);
};
