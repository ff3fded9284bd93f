#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;

namespace engine {

class CharacterController;
class Collider;
class GameObject;
class Rigidbody;
struct Collision;
struct ContactPoint;

// The Bullet world behind the colliders: membership, transform syncing, the fixed step, and the
// trigger and collision events it produces. Created on first use; it hooks itself into the engine loop
// (step before FixedUpdate, callbacks after) and empties itself on Engine::Reset.
class PhysicsWorld {
public:
    static PhysicsWorld& Instance();
    ~PhysicsWorld();

    btDiscreteDynamicsWorld& World() { return *world; }

    void Add(Collider* collider);
    void Remove(Collider* collider);
    // Rebuilds the Bullet objects of every collider on the object (a rigid body came or went).
    void Refresh(GameObject* gameObject);
    void RebuildShape(Collider* collider);

    // One fixed step: sync transforms, integrate, record trigger and contact changes.
    void Step(float dt);
    // Delivers what the last step recorded.
    void DeliverEvents();
    // Sync colliders to their transforms if not done yet this frame or step.
    void EnsureSynced();
    void SyncAll();
    void SyncCollider(Collider* collider);

    // Whether two colliders may touch at all (layers, ignore pairs, same object, both static).
    bool MayTouch(const Collider* a, const Collider* b) const;
    bool LayersCollide(int a, int b) const { return (layerMatrix[a & 31] >> (b & 31) & 1u) != 0; }
    void SetLayersCollide(int a, int b, bool collide);
    void SetIgnored(const Collider* a, const Collider* b, bool ignore);
    bool Ignored(const Collider* a, const Collider* b) const;

    static Collider* ColliderOf(const btCollisionObject* object);
    // The character controller or rigid body that moves this collider, if any.
    static bool Moves(const Collider* collider);

private:
    PhysicsWorld();
    void Reset();
    void CreateObject(Collider* collider);
    void DestroyObject(Collider* collider);
    void ApplyBodySettings(Rigidbody* body, float dt);
    void WriteBack();
    void RecordPairs();
    void ForgetPairs(const Collider* collider);
    static Collision MakeCollision(Collider* self, Collider* other,
                                   const std::vector<ContactPoint>& contacts);

    struct PairKey {
        std::uint64_t first, second; // creation orders, first < second
        auto operator<=>(const PairKey&) const = default;
    };
    struct Contact {
        Vector3 pointOnFirst, pointOnSecond, normalOnSecond;
        float distance;
    };

    std::unique_ptr<btCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btConstraintSolver> solver;
    std::unique_ptr<btOverlapFilterCallback> filter;
    std::unique_ptr<btDiscreteDynamicsWorld> world;

    std::vector<Collider*> colliders; // in the world
    std::array<std::uint32_t, 32> layerMatrix;
    std::set<std::pair<int, int>> ignoredPairs; // instance ids, smaller first

    struct PairState {
        Handle<Collider> first, second;
        bool trigger;
    };
    std::vector<std::pair<PairKey, PairState>> touching; // sorted by key
    struct PendingEvent {
        enum Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter } kind;
        Handle<Collider> first, second;
        std::vector<Contact> contacts;
    };
    std::vector<PendingEvent> pending;
    int syncedFrame = -1;
    long long syncedStep = -1;
    long long stepCount = 0;
};

} // namespace engine
