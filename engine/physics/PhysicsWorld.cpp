/*
 * Mirrors colliders as Bullet objects, steps the simulation and turns contacts into enter, stay
 * and exit events. A step copies moved transforms into Bullet, applies the body settings,
 * simulates, writes dynamic poses back to the transforms and compares the touching pairs with
 * those of the step before. The events wait in `pending` until DeliverEvents runs in its own
 * engine phase, so these callbacks run outside the simulation. A collider is either the primary
 * collider of a rigid body, with a btRigidBody behind it, or a plain collision object. A change of
 * scale, trigger flag or kinematic state recreates these objects.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BehaviourBroadcast.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace engine {
namespace {

// Bullet also keeps manifold points for shapes that are merely close, so points further apart than
// this are not counted as touching. Penetration has a negative distance: -0.01 counts, 0.02 does
// not.
constexpr float kTouchDistance = 0.005f;

// Bullet asks this before it tracks an overlapping pair, so a rejected pair gets no manifold. A
// tracked pair is not asked about again, so whoever changes the rules has to refresh the proxies
// or drop the pair.
class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsWorld& world) : world(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const Collider* a =
            PhysicsWorld::ColliderOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const Collider* b =
            PhysicsWorld::ColliderOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
        return a && b && world.MayTouch(a, b);
    }

private:
    const PhysicsWorld& world;
};

// Whether any behaviour of the collider's object has an OnTriggerStay.
bool Listens(const Collider* c) {
    return BehaviourBroadcast::AnyHas(c->GetGameObject(), Behaviour::HasTriggerStay);
}

// A rigid body is simulated through its primary collider alone; further colliders on the same
// object are plain collision objects and give false here.
bool IsDynamic(const Collider* c) {
    return c->AttachedRigidbody() && c->AttachedRigidbody()->PrimaryCollider() == c &&
           !c->AttachedRigidbody()->isKinematic;
}

// The island touches a few hundred pairs; Bullet allocates past its pools when they run out.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 1024;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return info;
}

} // namespace

// Describes the contact as `self` sees it. A body moving at (3, 0, 0) into a collider without a
// body gets the relative velocity (3, 0, 0), while the other side gets (-3, 0, 0).
Collision PhysicsWorld::MakeCollision(Collider* self, Collider* other,
                                      const std::vector<ContactPoint>& contacts) {
    Collision c;
    c.collider = other;
    c.gameObject = other->GetGameObject();
    c.rigidbody = other->AttachedRigidbody();
    // Velocities from before the step that brought the contact, as the bodies met.
    const Rigidbody* selfBody = self->AttachedRigidbody();
    const Vector3 selfVelocity = selfBody ? selfBody->stepVelocity : Vector3::zero();
    const Vector3 otherVelocity = c.rigidbody ? c.rigidbody->stepVelocity : Vector3::zero();
    c.relativeVelocity = selfVelocity - otherVelocity;
    c.contacts = contacts;
    return c;
}

PhysicsWorld& PhysicsWorld::Instance() {
    // The static initialiser runs once, so the step, delivery and reset are registered once. The
    // world is not deleted, which keeps it valid for colliders destroyed late in shutdown.
    static PhysicsWorld* instance = [] {
        auto* created = new PhysicsWorld();
        Engine::AddSystem(EnginePhase::PhysicsStep, [] { Instance().Step(Time::fixedDeltaTime); });
        Engine::AddSystem(EnginePhase::PhysicsCallbacks, [] { Instance().DeliverEvents(); });
        Engine::AddResetHook([] { Instance().Reset(); });
        return created;
    }();
    return *instance;
}

// PairFilter receives `*this` while the world is still under construction; it only stores the
// reference and reads it when pairs are tested.
PhysicsWorld::PhysicsWorld()
    : configuration(std::make_unique<btDefaultCollisionConfiguration>(PoolSizes())),
      dispatcher(std::make_unique<btCollisionDispatcher>(configuration.get())),
      broadphase(std::make_unique<btDbvtBroadphase>()),
      solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      filter(std::make_unique<PairFilter>(*this)),
      world(std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                      configuration.get())) {
    world->getPairCache()->setOverlapFilterCallback(filter.get());
    world->setGravity(btVector3(0, 0, 0)); // each body gets Physics::gravity or none
    // Bullet then leaves inactive objects out when it refreshes bounding boxes, so SyncCollider
    // has to update the box of a moved collider itself.
    world->setForceUpdateAllAabbs(false);
    layerMatrix.fill(0xffffffffu);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Reset() {
    // Walks a copy, because Remove erases from `colliders`.
    for (Collider* c : std::vector<Collider*>(colliders))
        Remove(c);
    touching.clear();
    pending.clear();
    ignoredPairs.clear();
    layerMatrix.fill(0xffffffffu);
    syncedFrame = -1;
    syncedStep = -1;
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object) {
    return object ? static_cast<Collider*>(object->getUserPointer()) : nullptr;
}

bool PhysicsWorld::Moves(const Collider* collider) {
    return collider->moving;
}

// Both rows are written to keep the matrix symmetric: for layers 8 and 9, row 8 changes bit 9 and
// row 9 changes bit 8. Layers outside 0 to 31 are ignored.
void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    if (collide) {
        layerMatrix[a] |= 1u << b;
        layerMatrix[b] |= 1u << a;
    } else {
        layerMatrix[a] &= ~(1u << b);
        layerMatrix[b] &= ~(1u << a);
    }
    // Pairs are filtered when they first overlap; look at every pair again.
    for (Collider* c : colliders)
        world->refreshBroadphaseProxy(c->object.get());
}

void PhysicsWorld::SetIgnored(const Collider* a, const Collider* b, bool ignore) {
    if (!a || !b || a == b) return;
    // The smaller ID comes first, so both argument orders give one entry: IDs 12 and 7 become (7,
    // 12). The pair type is spelled out to copy the values, since std::minmax returns references
    // that may point at temporaries. Remove leaves the entry in place, so it still holds when a
    // collider re-enters the world.
    const std::pair<int, int> key = std::minmax(a->GetInstanceID(), b->GetInstanceID());
    if (!ignore) {
        // Let Bullet find the pair again if the two already overlap.
        if (ignoredPairs.erase(key) && a->object && a->object->getBroadphaseHandle())
            world->refreshBroadphaseProxy(a->object.get());
        return;
    }
    ignoredPairs.insert(key);
    // Drop a pair Bullet already tracks; the filter keeps it from coming back.
    if (a->object && b->object && a->object->getBroadphaseHandle() && b->object->getBroadphaseHandle())
        world->getPairCache()->removeOverlappingPair(a->object->getBroadphaseHandle(),
                                                     b->object->getBroadphaseHandle(), dispatcher.get());
}

bool PhysicsWorld::Ignored(const Collider* a, const Collider* b) const {
    return !ignoredPairs.empty() &&
           ignoredPairs.count(std::minmax(a->GetInstanceID(), b->GetInstanceID())) > 0;
}

// The rules for which pairs may meet. RecordPairs asks again after the broadphase filter, because
// a layer or parent can change while Bullet still tracks the pair.
bool PhysicsWorld::MayTouch(const Collider* a, const Collider* b) const {
    if (a == b || a->GetGameObject() == b->GetGameObject()) return false;
    // Two colliders that do not move are not paired, so a trigger on a plain object notices only
    // colliders marked as moving, such as those with an active body or a controller.
    if (!a->moving && !b->moving) return false;
    if (!LayersCollide(a->GetGameObject()->layer, b->GetGameObject()->layer)) return false;
    if (Ignored(a, b)) return false;
    // A character controller does not meet what hangs below its own object (a rider on its mount).
    if (a->IsController() && b->GetTransform()->IsChildOf(a->GetTransform())) return false;
    if (b->IsController() && a->GetTransform()->IsChildOf(b->GetTransform())) return false;
    return true;
}

void PhysicsWorld::Add(Collider* collider) {
    if (collider->object) return;
    CreateObject(collider);
    colliders.push_back(collider);
}

// Forgetting the pairs is what makes the removal silent: the next RecordPairs finds no old entry
// and queues no exit. Events already queued are skipped at delivery while the collider is out of
// the world.
void PhysicsWorld::Remove(Collider* collider) {
    if (!collider->object) return;
    ForgetPairs(collider);
    DestroyObject(collider);
    std::erase(colliders, collider);
}

void PhysicsWorld::ForgetPairs(const Collider* collider) {
    const std::uint64_t order = collider->CreationOrder();
    std::erase_if(touching, [order](const auto& entry) {
        return entry.first.first == order || entry.first.second == order;
    });
}

// Recreates the Bullet objects of one game object. All are destroyed before the first is created,
// because destroying the primary collider frees that role for the first one that qualifies. The
// list `colliders` itself is unchanged, so a caller may be walking it by index.
void PhysicsWorld::Refresh(GameObject* gameObject) {
    std::vector<Collider*> mine;
    for (Collider* c : colliders)
        if (c->GetGameObject() == gameObject) mine.push_back(c);
    // Rebuild in creation order so the first solid collider becomes the body again.
    std::sort(mine.begin(), mine.end(),
              [](auto* a, auto* b) { return a->CreationOrder() < b->CreationOrder(); });
    for (Collider* c : mine)
        DestroyObject(c);
    for (Collider* c : mine)
        CreateObject(c);
}

// The pairs in `touching` are kept, so an overlap that outlasts the rebuild sends no second enter
// event.
void PhysicsWorld::RebuildShape(Collider* collider) {
    if (!collider->object) return;
    // Taken before DestroyObject clears `collider->body`. The velocity goes back only if the
    // collider becomes the primary of the same body again, which it does not after turning into a
    // trigger.
    Rigidbody* body = collider->body;
    const Vector3 velocity = body ? body->Velocity() : Vector3::zero();
    DestroyObject(collider);
    CreateObject(collider);
    if (body && collider->body == body) body->SetVelocity(velocity);
}

void PhysicsWorld::CreateObject(Collider* collider) {
    GameObject* go = collider->GetGameObject();
    Transform* t = go->GetTransform();
    collider->shapeScale = t->LossyScale();
    collider->shape = collider->CreateShape(collider->shapeScale);

    Rigidbody* rb = go->GetComponent<Rigidbody>();
    // `attached` keeps even an inactive body for AttachedRigidbody. For the rest of this method an
    // inactive or dying body counts as none.
    collider->attached = rb;
    if (rb && (!rb->IsActiveAndEnabled() || rb->IsDestroying())) rb = nullptr;
    const bool isController = collider->IsController();
    // Colliders carried by a controller's object (the player's reach trigger) move with it.
    const CharacterController* carrier = go->GetComponent<CharacterController>();
    collider->moving = isController || rb != nullptr ||
                       (carrier && carrier->IsActiveAndEnabled() && !carrier->IsDestroying());
    collider->body = nullptr;

    // Bullet has no inertia for moving concave shapes, so a triangle mesh cannot carry a dynamic
    // body. A kinematic body needs no inertia and may use one. Empty shapes are treated the same
    // way.
    const bool concave =
        collider->shape->isConcave() || collider->shape->getShapeType() == EMPTY_SHAPE_PROXYTYPE;
    if (rb && !rb->primary && !collider->IsTrigger() && !isController && (!concave || rb->isKinematic)) {
        const bool kinematic = rb->isKinematic;
        // Bullet takes mass 0 as immovable. Kinematic bodies get exactly that, while a dynamic
        // body set to zero or less gets 0.0001 and still moves.
        const float mass = kinematic ? 0.0f : std::max(rb->mass, 1e-4f);
        btVector3 inertia(0, 0, 0);
        if (!kinematic) collider->shape->calculateLocalInertia(mass, inertia);
        // No motion state is passed; SyncCollider and WriteBack exchange poses with the body
        // directly.
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, collider->shape.get(), inertia);
        info.m_friction = 0.6f;
        auto body = std::make_unique<btRigidBody>(info);
        // Keeps Bullet from giving the body the world's zero gravity when it is added;
        // ApplyBodySettings sets gravity for each body.
        body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        if (kinematic) {
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            body->setActivationState(DISABLE_DEACTIVATION);
        }
        rb->primary = collider;
        rb->appliedMass = rb->mass;
        rb->appliedKinematic = kinematic;
        rb->appliedConstraints = ~rb->constraints; // force the factors to be applied
        collider->body = rb;
        collider->object = std::move(body);
    } else {
        // Triggers, controllers, static colliders and further colliders of a body end up here.
        // Bullet finds their contacts but does not move them, and WriteBack passes them over.
        collider->object = std::make_unique<btCollisionObject>();
        collider->object->setCollisionShape(collider->shape.get());
        collider->object->setCollisionFlags(collider->moving ? btCollisionObject::CF_KINEMATIC_OBJECT
                                                             : btCollisionObject::CF_STATIC_OBJECT);
        // Bullet looks again at the boxes of active objects each step; a static one's box changes
        // only when SyncCollider moves it.
        collider->object->setActivationState(collider->moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    }
    btCollisionObject* object = collider->object.get();
    // Bullet still builds manifolds for such an object, which RecordPairs needs, but the solver
    // does not push anything apart.
    if (collider->IsTrigger())
        object->setCollisionFlags(object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // Has to be set before the object is added: adding it can test pairs at once, and PairFilter
    // rejects an object that leads to no collider.
    object->setUserPointer(collider);

    Vector3 position;
    Quaternion rotation;
    collider->ShapePose(t->Position(), t->Rotation(), collider->shapeScale, position, rotation);
    // The pose also has to be in place before the object is added, since Bullet computes its first
    // bounding box from it.
    object->setWorldTransform(ToBullet(position, rotation));
    object->setInterpolationWorldTransform(object->getWorldTransform());
    // These hold the transform's own pose without the centre offset, because SyncCollider compares
    // them with the transform.
    collider->syncedPosition = t->Position();
    collider->syncedRotation = t->Rotation();
    collider->syncedVersion = t->WorldVersion();

    if (collider->body) {
        auto* body = static_cast<btRigidBody*>(object);
        // Group and mask are left open, as PairFilter decides which pairs meet.
        world->addRigidBody(body, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
        // A time step of 0 leaves out drag. `appliedKinematic` already matches, so this call
        // cannot lead back here through Refresh.
        ApplyBodySettings(collider->body, 0.0f);
        if (!collider->body->isKinematic) body->setLinearVelocity(ToBullet(collider->body->pendingVelocity));
        // Cleared so that a later rebuild does not apply the same velocity again.
        collider->body->pendingVelocity = Vector3::zero();
    } else {
        world->addCollisionObject(object, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    }
}

// Bullet's world holds raw pointers, so the object leaves it before being freed, and the object is
// freed before the shape it points to. Clearing `primary` lets another collider become the body.
void PhysicsWorld::DestroyObject(Collider* collider) {
    if (!collider->object) return;
    if (collider->body) {
        world->removeRigidBody(static_cast<btRigidBody*>(collider->object.get()));
        collider->body->primary = nullptr;
        collider->body = nullptr;
    } else {
        world->removeCollisionObject(collider->object.get());
    }
    collider->object.reset();
    collider->shape.reset();
}

// Carries the fields of a Rigidbody over to Bullet; the `applied` copies show which ones changed.
// The body must have a primary collider that is in the world.
void PhysicsWorld::ApplyBodySettings(Rigidbody* rb, float dt) {
    auto* body = static_cast<btRigidBody*>(rb->primary->object.get());
    // Switching between kinematic and dynamic needs a new Bullet object. Refresh frees the one
    // `body` points to, so nothing may use it afterwards; CreateObject has already applied the
    // settings to any new body.
    if (rb->isKinematic != rb->appliedKinematic) {
        Refresh(rb->GetGameObject());
        return;
    }
    if (rb->isKinematic) return;
    if (rb->mass != rb->appliedMass) {
        const float mass = std::max(rb->mass, 1e-4f);
        btVector3 inertia(0, 0, 0);
        body->getCollisionShape()->calculateLocalInertia(mass, inertia);
        body->setMassProps(mass, inertia);
        body->updateInertiaTensor();
        rb->appliedMass = rb->mass;
    }
    if (rb->constraints != rb->appliedConstraints) {
        const std::uint32_t c = rb->constraints;
        // A factor of 0 keeps forces from adding speed along a frozen axis, but speed already
        // there would carry on, so it is removed below. With FreezePositionY, the velocity (2, -3,
        // 0) becomes (2, 0, 0).
        body->setLinearFactor(
            btVector3(c & FreezePositionX ? 0 : 1, c & FreezePositionY ? 0 : 1, c & FreezePositionZ ? 0 : 1));
        body->setAngularFactor(
            btVector3(c & FreezeRotationX ? 0 : 1, c & FreezeRotationY ? 0 : 1, c & FreezeRotationZ ? 0 : 1));
        if (c & FreezePositionX) body->setLinearVelocity(body->getLinearVelocity() * btVector3(0, 1, 1));
        if (c & FreezePositionY) body->setLinearVelocity(body->getLinearVelocity() * btVector3(1, 0, 1));
        if (c & FreezePositionZ) body->setLinearVelocity(body->getLinearVelocity() * btVector3(1, 1, 0));
        if ((c & FreezeRotation) == FreezeRotation) body->setAngularVelocity(btVector3(0, 0, 0));
        rb->appliedConstraints = c;
    }
    // Set on each call, so a change of `useGravity` or Physics::gravity takes effect at the next
    // step.
    body->setGravity(rb->useGravity ? ToBullet(Physics::gravity) : btVector3(0, 0, 0));
    if (rb->continuousCollision) {
        btVector3 lo, hi;
        body->getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
        // The thinnest side of the unrotated box sets the limits: for 0.2 x 1 x 1, motion beyond
        // 0.1 in one step is swept with a sphere of radius 0.08 to keep the body from passing
        // through thin things.
        const btScalar smallest = (hi - lo).minAxis() >= 0 ? (hi - lo)[(hi - lo).minAxis()] : 0;
        body->setCcdMotionThreshold(smallest * 0.5f);
        body->setCcdSweptSphereRadius(smallest * 0.4f);
    }
    if (dt > 0) {
        // Drag 2 over 0.02 s keeps 0.96 of the speed. The lower bound stops strong drag from
        // reversing the motion: drag 100 would give a factor of -1 and gives 0 instead.
        body->setLinearVelocity(body->getLinearVelocity() * std::max(0.0f, 1.0f - rb->drag * dt));
        body->setAngularVelocity(body->getAngularVelocity() * std::max(0.0f, 1.0f - rb->angularDrag * dt));
    }
    // Wakes a resting dynamic body before each simulation, so new settings reach it at once.
    body->activate(true);
}

// Copies a transform changed since the last sync into Bullet; an unchanged world version ends the
// work early.
void PhysicsWorld::SyncCollider(Collider* c) {
    Transform* t = c->GetTransform();
    const std::uint32_t version = t->WorldVersion();
    if (version == c->syncedVersion) return;
    c->syncedVersion = version;
    const Vector3 position = t->Position();
    const Quaternion rotation = t->Rotation();
    const Vector3 scale = t->LossyScale();
    // The scale is built into the shape, so a new one is needed. The rebuild also places it at the
    // current pose and records that pose.
    if (!Vector3::Exact(scale, c->shapeScale)) {
        RebuildShape(c);
        return;
    }
    // A new version does not prove a new pose: WriteBack records the pose it wrote but not the
    // version. Without this exact comparison, simulated motion would be taken for a teleport.
    if (Vector3::Exact(position, c->syncedPosition) && Quaternion::Exact(rotation, c->syncedRotation)) return;
    Vector3 shapePosition;
    Quaternion shapeRotation;
    c->ShapePose(position, rotation, scale, shapePosition, shapeRotation);
    btCollisionObject* object = c->object.get();
    object->setWorldTransform(ToBullet(shapePosition, shapeRotation));
    object->setInterpolationWorldTransform(object->getWorldTransform());
    if (c->body && !c->body->isKinematic) {
        // A dynamic body whose transform was set by hand: teleport it.
        static_cast<btRigidBody*>(object)->activate(true);
    }
    // Updates the broadphase now, so a query made before the next step finds the collider in its
    // new place.
    world->updateSingleAabb(object);
    c->syncedPosition = position;
    c->syncedRotation = rotation;
}

void PhysicsWorld::SyncAll() {
    for (size_t i = 0; i < colliders.size(); ++i)
        SyncCollider(colliders[i]);
    syncedFrame = Time::frameCount;
    syncedStep = stepCount;
}

// Syncs once per frame and step. A transform moved after that is not picked up by further calls in
// the same frame unless a step or SyncAll comes in between.
void PhysicsWorld::EnsureSynced() {
    if (syncedFrame != Time::frameCount || syncedStep != stepCount) SyncAll();
}

void PhysicsWorld::WriteBack() {
    for (Collider* c : colliders) {
        if (!c->body || c->body->isKinematic) continue;
        const btTransform& pose = c->object->getWorldTransform();
        const Quaternion rotation = FromBullet(pose.getRotation());
        Vector3 offset;
        Quaternion ignored;
        // With the object at the origin, ShapePose yields just the rotated centre offset. For
        // centre (0, 1, 0), scale 1 and no rotation, a shape at height 5 puts the object at height
        // 4.
        c->ShapePose(Vector3::zero(), rotation, c->shapeScale, offset, ignored);
        Transform* t = c->GetTransform();
        t->SetPositionAndRotation(FromBullet(pose.getOrigin()) - offset, rotation);
        // Read back instead of reusing the values just written, so that SyncCollider's exact
        // comparison holds even if the transform rounds them.
        c->syncedPosition = t->Position();
        c->syncedRotation = t->Rotation();
    }
}

void PhysicsWorld::Step(float dt) {
    ++stepCount;
    SyncAll();
    for (size_t i = 0; i < colliders.size(); ++i) {
        if (!colliders[i]->body) continue;
        ApplyBodySettings(colliders[i]->body, dt);
        // Checked again because ApplyBodySettings may have rebuilt the object: a mesh whose body
        // turned dynamic no longer has one. The velocity is saved before the solver changes it,
        // for MakeCollision.
        if (colliders[i]->body) colliders[i]->body->stepVelocity = colliders[i]->body->Velocity();
    }
    // With zero substeps Bullet advances once by exactly `dt` instead of collecting time for fixed
    // steps of its own.
    world->stepSimulation(dt, 0, dt);
    WriteBack();
    RecordPairs();
    syncedStep = stepCount;
}

// Gathers the pairs that touch after this step, merges the manifolds of each pair and compares the
// result with `touching` to queue events.
void PhysicsWorld::RecordPairs() {
    // This step's touching pairs, one entry per manifold; sorted by key and merged below.
    struct Touch {
        PairKey key;
        PairState state;
        std::vector<Contact> contacts;
    };
    std::vector<Touch> current;
    for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
        btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        Collider* a = ColliderOf(m->getBody0());
        Collider* b = ColliderOf(m->getBody1());
        if (!a || !b || !a->object || !b->object || !MayTouch(a, b)) continue;
        const bool trigger = a->IsTrigger() || b->IsTrigger();
        // A solid contact counts only if a dynamic body takes part; a character controller against
        // a wall, for example, sends no collision event.
        if (!trigger && !IsDynamic(a) && !IsDynamic(b)) continue;
        // The older collider becomes `first`, whichever order Bullet uses, so a pair has the same
        // key in every step. Swapping the sides also flips the normal, which must point from the
        // second collider to the first: (0, 1, 0) becomes (0, -1, 0).
        const bool swap = a->CreationOrder() > b->CreationOrder();
        std::vector<Contact> contacts;
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            if (p.getDistance() > kTouchDistance) continue;
            Contact contact{FromBullet(p.getPositionWorldOnA()), FromBullet(p.getPositionWorldOnB()),
                            FromBullet(p.m_normalWorldOnB), static_cast<float>(p.getDistance())};
            if (swap) {
                std::swap(contact.pointOnFirst, contact.pointOnSecond);
                contact.normalOnSecond = -contact.normalOnSecond;
            }
            contacts.push_back(contact);
        }
        if (contacts.empty()) continue;
        Collider* first = swap ? b : a;
        Collider* second = swap ? a : b;
        current.push_back({{first->CreationOrder(), second->CreationOrder()},
                           {first, second, trigger},
                           std::move(contacts)});
    }
    // Stable, so the contacts of one pair keep the manifolds' order.
    std::stable_sort(current.begin(), current.end(),
                     [](const Touch& x, const Touch& y) { return x.key < y.key; });
    // Merges in place, with `merged` counting the finished entries. For keys K, K, L the second K
    // adds its contacts to the first, and L moves from slot 2 to slot 1. The index test avoids
    // moving an entry onto itself.
    size_t merged = 0;
    for (size_t i = 0; i < current.size(); ++i) {
        if (merged > 0 && current[merged - 1].key == current[i].key) {
            auto& into = current[merged - 1].contacts;
            into.insert(into.end(), current[i].contacts.begin(), current[i].contacts.end());
        } else if (merged++ != i) {
            current[merged - 1] = std::move(current[i]);
        }
    }
    current.resize(merged);

    // Both lists are sorted by key, so one parallel walk finds the changes. For triggers, old keys
    // (1, 2) and (3, 4) against new keys (3, 4) and (5, 6) give an exit, a possible stay and an
    // enter. `now` stays sorted for the next step.
    std::vector<std::pair<PairKey, PairState>> now;
    auto old = touching.begin();
    for (Touch& touch : current) {
        const PairKey& key = touch.key;
        while (old != touching.end() && old->first < key) {
            if (old->second.trigger)
                pending.push_back({PendingEvent::TriggerExit, old->second.first, old->second.second, {}});
            ++old;
        }
        const bool existed = old != touching.end() && old->first == key;
        if (existed) ++old;
        const PairState& state = touch.state;
        // A lasting overlap is queued only if a behaviour on either side has OnTriggerStay. Solid
        // pairs report just their beginning.
        if (state.trigger && (!existed || Listens(state.first.Get()) || Listens(state.second.Get())))
            pending.push_back({existed ? PendingEvent::TriggerStay : PendingEvent::TriggerEnter,
                               state.first,
                               state.second,
                               {}});
        else if (!state.trigger && !existed)
            pending.push_back(
                {PendingEvent::CollisionEnter, state.first, state.second, std::move(touch.contacts)});
        now.emplace_back(key, state);
    }
    // Old pairs beyond the last current key have ended too; if nothing touches now, this loop
    // handles them all.
    for (; old != touching.end(); ++old)
        if (old->second.trigger)
            pending.push_back({PendingEvent::TriggerExit, old->second.first, old->second.second, {}});
    touching = std::move(now);
}

void PhysicsWorld::DeliverEvents() {
    // Taken out of the member first, so a callback that resets the world cannot alter the list
    // being walked.
    std::vector<PendingEvent> events = std::move(pending);
    pending.clear();
    for (const PendingEvent& e : events) {
        for (int side = 0; side < 2; ++side) {
            // Looked up again for the second side, because a callback on the first may have
            // destroyed or disabled either collider.
            Collider* self = side == 0 ? e.first.Get() : e.second.Get();
            Collider* other = side == 0 ? e.second.Get() : e.first.Get();
            // Pairs whose collider left the world (disabled, deactivated, destroyed) get nothing.
            if (!self || !other || !self->object || !other->object) break;
            GameObject* target = self->GetGameObject();
            switch (e.kind) {
            case PendingEvent::TriggerEnter:
                BehaviourBroadcast::Send(target, [other](Behaviour* b) { b->OnTriggerEnter(other); });
                break;
            case PendingEvent::TriggerStay:
                BehaviourBroadcast::Send(target, [other](Behaviour* b) {
                    // The event was queued if either side listens, so each behaviour still has to
                    // be checked.
                    if (b->Has(Behaviour::HasTriggerStay)) b->OnTriggerStay(other);
                });
                break;
            case PendingEvent::TriggerExit:
                BehaviourBroadcast::Send(target, [other](Behaviour* b) { b->OnTriggerExit(other); });
                break;
            case PendingEvent::CollisionEnter: {
                // Each side gets the point on the other collider's surface and a normal towards
                // itself. The stored normal already points at the first collider, so it is negated
                // for the second.
                std::vector<ContactPoint> points;
                for (const Contact& c : e.contacts)
                    points.push_back(
                        side == 0 ? ContactPoint{c.pointOnSecond, c.normalOnSecond, c.distance, self, other}
                                  : ContactPoint{c.pointOnFirst, -c.normalOnSecond, c.distance, self, other});
                const Collision collision = MakeCollision(self, other, points);
                BehaviourBroadcast::Send(target,
                                         [&collision](Behaviour* b) { b->OnCollisionEnter(collision); });
                break;
            }
            }
        }
    }
}

} // namespace engine
