/*
 * Moves an upright capsule through the physics world by sweeping it rather than by simulating a
 * body. Move synchronises the world, pushes the capsule out of overlaps, then has Travel lift,
 * slide and drop a local position, and PlaceAt writes the result back to the transform. Advance,
 * built on Sweep, does each single motion and stops a skin width short of a hit. The flags
 * gathered on the way decide whether the controller counts as grounded, which SimpleMove reads on
 * its next call to choose its fall speed.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Each pass handles one surface, so a corner needs several; motion left after the last pass is
// dropped.
constexpr int kSlideIterations = 4;

// Shared filter of the sweep, the overlap probe and the ground ray, so the three agree on what is
// solid.
bool Blocks(const CharacterController* self, const btCollisionObject* object) {
    const Collider* other = PhysicsWorld::ColliderOf(object);
    return other && other->InWorld() && !other->IsTrigger() && PhysicsWorld::Instance().MayTouch(self, other);
}

// The direction is normalised, so from and to must differ; Sweep turns away shorter motions first.
struct ControllerSweep : btCollisionWorld::ClosestConvexResultCallback {
    const CharacterController* self;
    btVector3 direction;
    ControllerSweep(const CharacterController* self, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), self(self), direction((to - from).normalized()) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Blocks(self, static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // The normal may arrive in the hit object's local space; its basis turns it to world
        // space, where it can be compared with direction.
        btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                              : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                    result.m_hitNormalLocal;
        // Surfaces the capsule moves away from (or slides along) do not stop it.
        if (normal.dot(direction) > -1e-4f && normal.dot(direction) < 1e-4f) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }
};

struct PenetrationProbe : btCollisionWorld::ContactResultCallback {
    const CharacterController* self;
    const btCollisionObject* own;
    btVector3 push{0, 0, 0};
    PenetrationProbe(const CharacterController* self, const btCollisionObject* own) : self(self), own(own) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Blocks(self, static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (p.getDistance() >= 0) return 0;
        // The normal points from B to A; push the controller out along it.
        const btVector3 normal = a->getCollisionObject() == own ? p.m_normalWorldOnB : -p.m_normalWorldOnB;
        // The distance is negative here, so -0.05 becomes a push of 0.05. Keeping the largest push
        // per axis avoids adding up contacts with the same surface: 0.1 and 0.3 upwards give 0.3,
        // not 0.4.
        const btVector3 step = normal * -p.getDistance();
        for (int axis = 0; axis < 3; ++axis)
            if (std::fabs(step[axis]) > std::fabs(push[axis])) push[axis] = step[axis];
        return 0;
    }
};

} // namespace

void CharacterController::OnEnable() {
    Collider::OnEnable();
    // The object's other colliders now move with it.
    PhysicsWorld::Instance().Refresh(GetGameObject());
}

void CharacterController::OnDisable() {
    Collider::OnDisable();
    // When the whole object goes inactive its other colliders leave the world too, so a refresh is
    // needed only if this component alone was disabled.
    if (!GetGameObject()->ActiveInHierarchy() || IsDestroying()) return;
    PhysicsWorld::Instance().Refresh(GetGameObject());
}

void CharacterController::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

void CharacterController::SetHeight(float value) {
    height = value;
    ShapeChanged();
}

float CharacterController::ShapeHalfHeight() const {
    return std::max(height * std::fabs(GetTransform()->LossyScale().y), 2.0f * radius) * 0.5f;
}

std::unique_ptr<btCollisionShape> CharacterController::CreateShape(const Vector3& scale) const {
    return CapsuleCollider::MakeCapsule(radius, height, 1, scale);
}

void CharacterController::ShapePose(const Vector3& position, const Quaternion&, const Vector3& scale,
                                    Vector3& shapePosition, Quaternion& shapeRotation) const {
    // The centre offset is scaled but not rotated. Move and PlaceAt convert between object and
    // capsule positions with the same formula, so the three must change together.
    shapePosition = position + Vector3::Scale(Center(), scale);
    shapeRotation = Quaternion::identity();
}

bool CharacterController::Sweep(const Vector3& from, const Vector3& delta, SweepHit& hit) const {
    const float length = delta.Magnitude();
    if (length < 1e-6f) return false;
    const btTransform start(btQuaternion::getIdentity(), ToBullet(from));
    const btTransform end(btQuaternion::getIdentity(), ToBullet(from + delta));
    ControllerSweep callback(this, start.getOrigin(), end.getOrigin());
    // The cast holds because CreateShape makes nothing but capsules, which are convex.
    const auto* convex = static_cast<const btConvexShape*>(ShapeForQueries());
    PhysicsWorld::Instance().World().convexSweepTest(convex, start, end, callback, 0);
    if (!callback.hasHit()) return false;
    Vector3 normal = FromBullet(callback.m_hitNormalWorld).Normalized();
    // Callers rely on the normal facing against the motion, so one pointing along it is turned
    // round.
    if (Vector3::Dot(normal, delta) > 0) normal = -normal;
    // Bullet reports a fraction of the path: 0.25 of a 2 unit sweep is a distance of 0.5.
    hit = {static_cast<float>(callback.m_closestHitFraction) * length, normal,
           FromBullet(callback.m_hitPointWorld)};
    return true;
}

bool CharacterController::Advance(Vector3& position, const Vector3& delta, float& travelled,
                                  SweepHit& hit) const {
    const float length = delta.Magnitude();
    if (!Sweep(position, delta, hit)) {
        position += delta;
        travelled = length;
        return false;
    }
    // The gap keeps the next sweep from starting in contact. With a skin of 0.02, a hit at 0.5
    // allows 0.48, and a hit at 0.01 allows 0 rather than a step back.
    travelled = std::max(0.0f, hit.distance - skinWidth);
    position += delta / length * travelled;
    return true;
}

bool CharacterController::WalkableUnder(const SweepHit& hit, const Vector3& heading) const {
    // At the edge of a step the contact normal leans, but the top just past the edge is flat; on a steep
    // face the surface under the contact is the face itself.
    const Vector3 inward = heading.SqrMagnitude() > 1e-8f ? heading.Normalized() * 0.05f : Vector3::zero();
    // The ray starts 0.1 above the contact and ends 0.2 below it, shifted 0.05 along the heading;
    // without a heading it goes straight down through the contact.
    const btVector3 from = ToBullet(hit.point + inward + Vector3::up() * 0.1f);
    const btVector3 to = ToBullet(hit.point + inward + Vector3::down() * 0.2f);
    struct Probe : btCollisionWorld::ClosestRayResultCallback {
        const CharacterController* self;
        Probe(const CharacterController* self, const btVector3& a, const btVector3& b)
            : ClosestRayResultCallback(a, b), self(self) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return Blocks(self, static_cast<const btCollisionObject*>(proxy->m_clientObject));
        }
    } probe(this, from, to);
    PhysicsWorld::Instance().World().rayTest(from, to, probe);
    return probe.hasHit() && probe.m_hitNormalWorld.normalized().y() >= std::cos(slopeLimit * Mathf::Deg2Rad);
}

void CharacterController::SlideHorizontally(Vector3& position, Vector3 motion, float feet) {
    const float walkable = std::cos(slopeLimit * Mathf::Deg2Rad);
    // A surface touched higher than a step (plus the rise of a walkable slope under the round bottom)
    // is a wall, whatever its normal says at an edge.
    const float stepReach = stepOffset + skinWidth + radius * (1.0f - walkable);
    for (int i = 0; i < kSlideIterations && motion.SqrMagnitude() > 1e-10f; ++i) {
        float travelled = 0;
        SweepHit hit{};
        const float length = motion.Magnitude();
        if (!Advance(position, motion, travelled, hit)) return;
        Vector3 normal = hit.normal;
        const bool wall = normal.y < walkable || hit.point.y - feet > stepReach;
        flags |= !wall ? CollidedBelow : (normal.y < -walkable ? CollidedAbove : CollidedSides);
        // The share of the motion not yet used: 0.25 travelled out of 1 leaves three quarters.
        Vector3 rest = motion * (1.0f - std::min(1.0f, travelled / length));
        if (wall) {
            // Slide along it without rising.
            normal.y = 0;
            // A flat ceiling has no horizontal part in its normal, so there is no direction to
            // slide in.
            if (normal.SqrMagnitude() < 1e-8f) return;
            normal = normal.Normalized();
            rest.y = 0;
        }
        // Removes the part of the motion that runs into the surface. Against a wall with normal
        // (-1, 0, 0), (1, 0, 1) becomes (0, 0, 1). A walkable normal keeps its y, so (1, 0, 0)
        // against (-0.6, 0.8, 0) becomes (0.64, 0.48, 0) and climbs.
        motion = rest - normal * Vector3::Dot(rest, normal);
    }
}

bool CharacterController::Travel(Vector3& position, const Vector3& horizontal, float vertical, bool lift) {
    const float walkable = std::cos(slopeLimit * Mathf::Deg2Rad);
    // Taken before the lift, so that contact heights are measured from where the capsule stood.
    const float feet = position.y - ShapeHalfHeight();
    float lifted = 0;
    SweepHit hit{};
    // A low ceiling can cut the lift short; lifted holds the height really gained, and the drop
    // below gives back just that.
    if (lift && Advance(position, Vector3::up() * stepOffset, lifted, hit)) flags |= CollidedAbove;
    SlideHorizontally(position, horizontal, feet);
    if (vertical > 0) {
        float rose = 0;
        if (Advance(position, Vector3::up() * vertical, rose, hit)) flags |= CollidedAbove;
        // The upward motion is spent, so the drop must undo the lift alone.
        vertical = 0;
    }
    // Falling adds to the lift: lifted 0.3 with vertical -0.1 gives a drop of 0.4.
    const float drop = lifted - vertical;
    bool onWalkable = false;
    if (drop > 0) {
        float fell = 0;
        if (Advance(position, Vector3::down() * drop, fell, hit)) {
            flags |= hit.normal.y > 0.01f ? CollidedBelow : CollidedSides;
            // Landed within step height on ground that can be walked (a step's edge counts).
            onWalkable = hit.point.y - feet <= stepOffset + skinWidth &&
                         (hit.normal.y >= walkable || WalkableUnder(hit, horizontal));
        }
    }
    // A lifted move that finds no ground on the way down also fails, so jumps and walks off a
    // ledge are redone flat by Move.
    return !lift || lifted <= 0 || onWalkable;
}

void CharacterController::Depenetrate(Vector3& position) const {
    PhysicsWorld& physics = PhysicsWorld::Instance();
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btCollisionShape*>(ShapeForQueries()));
    // Leaving one collider can push the capsule into another, so the test repeats up to four times
    // and stops early once nothing overlaps.
    for (int i = 0; i < 4; ++i) {
        probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(position)));
        PenetrationProbe callback(this, &probe);
        physics.World().contactTest(&probe, callback);
        if (callback.push.fuzzyZero()) return;
        position += FromBullet(callback.push);
    }
}

void CharacterController::PlaceAt(const Vector3& shapePosition) {
    Transform* t = GetTransform();
    t->SetPosition(shapePosition - Vector3::Scale(Center(), t->LossyScale()));
    PhysicsWorld::Instance().SyncCollider(this);
}

std::uint32_t CharacterController::Move(Vector3 motion) {
    Transform* t = GetTransform();
    const Vector3 start = t->Position();
    // Falls back to the fixed step when no frame time has passed, as dt divides the velocity
    // below.
    const float dt = Time::deltaTime > 0 ? Time::deltaTime : Time::fixedDeltaTime;
    flags = CollidedNone;
    // Outside the physics world there is no shape to sweep, so the object is simply moved and
    // never counts as grounded.
    if (!InWorld()) {
        t->SetPosition(start + motion);
        velocity = motion / dt;
        grounded = false;
        return flags;
    }
    // Too small a motion clears the flags but leaves grounded and velocity from the previous move.
    // The default minimum of 0 lets every motion through.
    if (motion.SqrMagnitude() < minMoveDistance * minMoveDistance) return flags;
    PhysicsWorld& physics = PhysicsWorld::Instance();
    // Colliders moved through their transforms must reach the physics world before the sweeps, or
    // the capsule would be tested against old poses.
    physics.EnsureSynced();
    physics.SyncCollider(this);

    Vector3 position = start + Vector3::Scale(Center(), t->LossyScale());
    Depenetrate(position);
    const Vector3 horizontal{motion.x, 0, motion.z};
    const float vertical = motion.y;

    // Lift by the step height, move, then put down again: low ledges are climbed on the way. A lift
    // that does not end on walkable ground (a steep slope) is taken back and the move done flat.
    const Vector3 from = position;
    const bool lift = horizontal.SqrMagnitude() > 1e-10f && stepOffset > 0;
    if (!Travel(position, horizontal, vertical, lift)) {
        position = from;
        // Contacts of the rejected attempt must not leak into the result or into grounded.
        flags = CollidedNone;
        Travel(position, horizontal, vertical, false);
    }
    PlaceAt(position);
    // Measured from the distance really covered, so walking straight into a wall gives about zero.
    velocity = (t->Position() - start) / dt;
    grounded = (flags & CollidedBelow) != 0;
    return flags;
}

bool CharacterController::SimpleMove(Vector3 speed) {
    const float dt = Time::deltaTime > 0 ? Time::deltaTime : Time::fixedDeltaTime;
    // On the ground the fall restarts at one step of gravity, which keeps pressing the capsule
    // down so that Move finds the floor again; in the air it builds up. With gravity -10 and dt
    // 0.02 that is -0.2, then -0.4. It reads grounded before Move updates it.
    fallSpeed = grounded ? Physics::gravity.y * dt : fallSpeed + Physics::gravity.y * dt;
    Move(Vector3{speed.x, 0, speed.z} * dt + Vector3{0, fallSpeed * dt, 0});
    return grounded;
}

} // namespace engine
