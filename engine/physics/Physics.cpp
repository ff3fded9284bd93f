/*
 * Answers rays, sweeps and overlap tests against the Bullet world and forwards collision settings
 * to PhysicsWorld. A query has PhysicsWorld bring the colliders up to date with their transforms,
 * then runs a Bullet test with a callback that carries a QueryFilter, so layer and trigger rules
 * are the same for all of them. Casts first reject unusable input, and turn the fraction Bullet
 * reports along the path back into a distance by multiplying it with the reach.
 */
#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Longest ray Bullet is handed; "infinite" casts stop here.
constexpr float kMaxQueryDistance = 100000.0f;

struct QueryFilter {
    std::uint32_t mask;
    bool hitTriggers;

    // Bullet asks this through the callbacks' needsCollision before it tests the shape, so a
    // refused collider costs no detailed test and cannot hide one behind it.
    bool Accepts(const btCollisionObject* object) const {
        const Collider* c = PhysicsWorld::ColliderOf(object);
        if (!c || !c->InWorld()) return false;
        if (c->IsTrigger() && !hitTriggers) return false;
        // Masking with 31 keeps the shift in range. With the default mask a collider on layer 2
        // gives 0 here and is refused.
        return (mask >> (c->GetGameObject()->layer & 31) & 1u) != 0;
    }
};

QueryFilter MakeFilter(std::uint32_t mask, QueryTriggerInteraction triggers) {
    const bool hit = triggers == QueryTriggerInteraction::UseGlobal
                         ? Physics::queriesHitTriggers
                         : triggers == QueryTriggerInteraction::Collide;
    return {mask, hit};
}

struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
    QueryFilter filter;
    ClosestRay(const btVector3& from, const btVector3& to, QueryFilter f)
        : ClosestRayResultCallback(from, to), filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
};

// Collects every reported hit rather than the closest one, in whatever order Bullet visits the
// objects; RaycastAll sorts them afterwards.
struct AllRay : btCollisionWorld::RayResultCallback {
    QueryFilter filter;
    std::vector<std::pair<const btCollisionObject*, btCollisionWorld::LocalRayResult>> hits;
    btVector3 normal;
    explicit AllRay(QueryFilter f) : filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        btCollisionWorld::LocalRayResult copy = result;
        // Normals can arrive in the object's own axes; they are turned to world space here so that
        // RaycastAll can use them directly.
        copy.m_hitNormalLocal =
            normalInWorldSpace
                ? result.m_hitNormalLocal
                : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // The shape info is only good for the length of this call, so the stored copy must not
        // point to it.
        copy.m_localShapeInfo = nullptr;
        hits.emplace_back(result.m_collisionObject, copy);
        m_collisionObject = result.m_collisionObject;
        return m_closestHitFraction; // keep going
    }
};

struct ClosestSweep : btCollisionWorld::ClosestConvexResultCallback {
    QueryFilter filter;
    ClosestSweep(const btVector3& from, const btVector3& to, QueryFilter f)
        : ClosestConvexResultCallback(from, to), filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // Colliders the sphere already overlaps at the start are not hits.
        if (result.m_hitFraction <= 0) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }
};

struct OverlapCollect : btCollisionWorld::ContactResultCallback {
    QueryFilter filter;
    std::vector<Collider*> found;
    bool stopAtFirst = false;
    explicit OverlapCollect(QueryFilter f) : filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // One collider is enough for a yes or no answer, so the remaining candidates are turned
        // away.
        if (stopAtFirst && !found.empty()) return false;
        return filter.Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet also reports points that are close but still apart; a positive distance is such a
        // gap.
        if (point.getDistance() > 0) return 0;
        for (const btCollisionObjectWrapper* w : {a, b}) {
            // One of the two objects is the probe, which has no collider and yields null here.
            Collider* c = PhysicsWorld::ColliderOf(w->getCollisionObject());
            if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        }
        return 0;
    }
};

// Caps the length, because an infinite end point would break the ray arithmetic: kInfinity and
// 250000 both become 100000, while 12.5 stays as it is.
float Reach(float maxDistance) {
    return std::isfinite(maxDistance) ? std::min(maxDistance, kMaxQueryDistance) : kMaxQueryDistance;
}

RaycastHit MakeHit(const btCollisionObject* object, const btVector3& point, const btVector3& normal,
                   float distance) {
    return {FromBullet(point), FromBullet(normal.fuzzyZero() ? normal : normal.normalized()), distance,
            PhysicsWorld::ColliderOf(object)};
}

// Hands a temporary object with the given shape to Bullet's contact test without adding it to the
// world, then sorts the finds by creation order. The shape stays with the caller and has to live
// until this returns.
std::vector<Collider*> Overlap(btCollisionShape& shape, const Vector3& center, const Quaternion& rotation,
                               QueryFilter filter, bool stopAtFirst) {
    PhysicsWorld& physics = PhysicsWorld::Instance();
    physics.EnsureSynced();
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(ToBullet(center, rotation));
    OverlapCollect collect(filter);
    collect.stopAtFirst = stopAtFirst;
    physics.World().contactTest(&probe, collect);
    std::vector<Collider*>& found = collect.found;
    std::erase_if(found, [](Collider* c) { return !c; });
    std::sort(found.begin(), found.end(),
              [](auto* a, auto* b) { return a->CreationOrder() < b->CreationOrder(); });
    return found;
}

} // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                      Trigger triggers) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      std::uint32_t layerMask, Trigger triggers) {
    // The limit is on the squared length, so directions shorter than about 0.000001 count as
    // having no heading. Writing the test as !(maxDistance > 0) also turns away NaN.
    if (direction.SqrMagnitude() < 1e-12f || !(maxDistance > 0)) return false;
    PhysicsWorld& physics = PhysicsWorld::Instance();
    physics.EnsureSynced();
    const float reach = Reach(maxDistance);
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + direction.Normalized() * reach);
    ClosestRay callback(from, to, MakeFilter(layerMask, triggers));
    physics.World().rayTest(from, to, callback);
    // On a miss hit is left untouched. Otherwise a fraction of 0.25 over a reach of 200 becomes a
    // distance of 50.
    if (!callback.hasHit()) return false;
    hit = MakeHit(callback.m_collisionObject, callback.m_hitPointWorld, callback.m_hitNormalWorld,
                  static_cast<float>(callback.m_closestHitFraction) * reach);
    return true;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask,
                      Trigger triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            std::uint32_t layerMask, Trigger triggers) {
    std::vector<RaycastHit> hits;
    if (direction.SqrMagnitude() < 1e-12f || !(maxDistance > 0)) return hits;
    PhysicsWorld& physics = PhysicsWorld::Instance();
    physics.EnsureSynced();
    const float reach = Reach(maxDistance);
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + direction.Normalized() * reach);
    AllRay callback(MakeFilter(layerMask, triggers));
    physics.World().rayTest(from, to, callback);
    // One hit per collider (a mesh can report several triangles): the nearest.
    std::sort(callback.hits.begin(), callback.hits.end(),
              [](const auto& a, const auto& b) { return a.second.m_hitFraction < b.second.m_hitFraction; });
    // Nearest first means the first entry for a collider is the one to keep: a mesh hit at 0.2 and
    // 0.6 and a box at 0.4 give the mesh at 0.2, then the box.
    for (const auto& [object, result] : callback.hits) {
        Collider* c = PhysicsWorld::ColliderOf(object);
        if (std::any_of(hits.begin(), hits.end(), [c](const RaycastHit& h) { return h.collider == c; }))
            continue;
        const float fraction = static_cast<float>(result.m_hitFraction);
        hits.push_back(MakeHit(object, from.lerp(to, fraction), result.m_hitNormalLocal, fraction * reach));
    }
    return hits;
}

bool Physics::Linecast(Vector3 start, Vector3 end, RaycastHit& hit, std::uint32_t layerMask,
                       Trigger triggers) {
    const Vector3 delta = end - start;
    // The offset serves as direction and its length as the limit; equal end points give a zero
    // direction and so no hit.
    return Raycast(start, delta, hit, delta.Magnitude(), layerMask, triggers);
}

bool Physics::Linecast(Vector3 start, Vector3 end, std::uint32_t layerMask, Trigger triggers) {
    RaycastHit ignored;
    return Linecast(start, end, ignored, layerMask, triggers);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         std::uint32_t layerMask, Trigger triggers) {
    if (direction.SqrMagnitude() < 1e-12f || !(maxDistance > 0) || !(radius >= 0)) return false;
    PhysicsWorld& physics = PhysicsWorld::Instance();
    physics.EnsureSynced();
    const float reach = Reach(maxDistance);
    const Vector3 end = origin + direction.Normalized() * reach;
    btSphereShape sphere(std::max(radius, 0.0001f));
    const btTransform from(btQuaternion::getIdentity(), ToBullet(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBullet(end));
    ClosestSweep callback(from.getOrigin(), to.getOrigin(), MakeFilter(layerMask, triggers));
    physics.World().convexSweepTest(&sphere, from, to, callback);
    if (!callback.hasHit()) return false;
    // The distance is how far the sphere's centre travelled, not how far away the contact point
    // is.
    hit = MakeHit(callback.m_hitCollisionObject, callback.m_hitPointWorld, callback.m_hitNormalWorld,
                  static_cast<float>(callback.m_closestHitFraction) * reach);
    return true;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, std::uint32_t layerMask,
                                              Trigger triggers) {
    if (!(radius >= 0)) return {};
    btSphereShape sphere(std::max(radius, 0.0001f));
    return Overlap(sphere, center, Quaternion::identity(), MakeFilter(layerMask, triggers), false);
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                           std::uint32_t layerMask, Trigger triggers) {
    // Negative half extents count by their size, and the floor of 0.0001 below keeps a flat box
    // from having no thickness.
    const Vector3 half{std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
    btBoxShape box(ToBullet(Vector3::Max(half, {0.0001f, 0.0001f, 0.0001f})));
    // The margin has to fit inside the box: a smallest half extent of 0.02 gives 0.01, while one
    // of 1 keeps 0.04.
    box.setMargin(std::min<btScalar>(0.04f, std::min({half.x, half.y, half.z}) * 0.5f));
    return Overlap(box, center, orientation, MakeFilter(layerMask, triggers), false);
}

bool Physics::CheckSphere(Vector3 center, float radius, std::uint32_t layerMask, Trigger triggers) {
    if (!(radius >= 0)) return false;
    btSphereShape sphere(std::max(radius, 0.0001f));
    return !Overlap(sphere, center, Quaternion::identity(), MakeFilter(layerMask, triggers), true).empty();
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsWorld::Instance().SetLayersCollide(layer1, layer2, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return !PhysicsWorld::Instance().LayersCollide(layer1, layer2);
}

void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    PhysicsWorld::Instance().SetIgnored(a, b, ignore);
}

bool Physics::GetIgnoreCollision(const Collider* a, const Collider* b) {
    // Ignored reads both pointers without a check, so nulls are answered here with false.
    return a && b && PhysicsWorld::Instance().Ignored(a, b);
}

void Physics::IgnoreObjects(GameObject* a, GameObject* b, bool ignore) {
    if (!a || !b) return;
    // Visits every pairing, so 2 colliders against 3 make 6 calls; a collider found in both trees
    // is skipped by SetIgnored when it meets itself.
    for (Collider* x : a->GetComponentsInChildren<Collider>(true))
        for (Collider* y : b->GetComponentsInChildren<Collider>(true))
            IgnoreCollision(x, y, ignore);
}

void Physics::SyncTransforms() {
    // Runs without the check EnsureSynced makes, so transforms moved after an earlier query in the
    // same frame are picked up too.
    PhysicsWorld::Instance().SyncAll();
}

} // namespace engine
