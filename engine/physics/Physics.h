#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

class Collider;

// Scene queries and world settings. Masks select layers (bit i = layer i). Queries report triggers
// unless told otherwise (or `queriesHitTriggers` is false). Casts come nearest first; overlaps come in
// collider creation order. A ray or cast starting inside a collider does not report it.
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr std::uint32_t kDefault = LayerMask::kDefaultRaycastLayers;
    using Trigger = QueryTriggerInteraction;

    static inline Vector3 gravity{0.0f, -9.81f, 0.0f};
    static inline bool queriesHitTriggers = true;

    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                        std::uint32_t layerMask = kDefault, Trigger triggers = Trigger::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                        std::uint32_t layerMask = kDefault, Trigger triggers = Trigger::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        std::uint32_t layerMask = kDefault, Trigger triggers = Trigger::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction,
                                              float maxDistance = kInfinity,
                                              std::uint32_t layerMask = kDefault,
                                              Trigger triggers = Trigger::UseGlobal);
    static bool Linecast(Vector3 start, Vector3 end, RaycastHit& hit, std::uint32_t layerMask = kDefault,
                         Trigger triggers = Trigger::UseGlobal);
    static bool Linecast(Vector3 start, Vector3 end, std::uint32_t layerMask = kDefault,
                         Trigger triggers = Trigger::UseGlobal);
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                           float maxDistance = kInfinity, std::uint32_t layerMask = kDefault,
                           Trigger triggers = Trigger::UseGlobal);
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius,
                                                std::uint32_t layerMask = LayerMask::kAll,
                                                Trigger triggers = Trigger::UseGlobal);
    static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents,
                                             Quaternion orientation = Quaternion::identity(),
                                             std::uint32_t layerMask = LayerMask::kAll,
                                             Trigger triggers = Trigger::UseGlobal);
    static bool CheckSphere(Vector3 center, float radius, std::uint32_t layerMask = kDefault,
                            Trigger triggers = Trigger::UseGlobal);

    // Layer collision matrix: whether bodies on the two layers pass through each other.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // A pair of colliders that never touch (a rider's colliders and its mount's).
    static void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider* a, const Collider* b);
    // Both objects' colliders (and their children's) ignore each other.
    static void IgnoreObjects(GameObject* a, GameObject* b, bool ignore = true);

    // Moves every collider to its transform now.
    static void SyncTransforms();
};

} // namespace engine
