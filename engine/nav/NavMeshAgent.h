#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

// Moves its object over the navigation mesh with the crowd (paths, steering, avoidance of other agents).
// The plain fields are read every frame. An agent that is disabled, or that could not be placed on the
// mesh, answers queries with "no path" and ignores orders (logging a warning), like the reference engine;
// IsOnNavMesh tells which.
class NavMeshAgent : public Behaviour {
public:
    float speed = 3.5f;
    float angularSpeed = 120.0f; // degrees per second
    float acceleration = 8.0f;
    float stoppingDistance = 0.0f;
    bool autoBraking = true;
    float baseOffset = 0.0f; // the object's height above the mesh (fliers)
    float radius = 0.5f;
    float height = 2.0f;
    bool updatePosition = true;
    bool updateRotation = true;

    ~NavMeshAgent() override;

    bool IsOnNavMesh() const { return crowdIndex >= 0; }
    // False (and a warning) when the agent is not on the mesh or no point near `target` is.
    bool SetDestination(Vector3 target);
    Vector3 Destination() const { return destination; }
    void ResetPath();
    bool HasPath() const;
    bool PathPending() const;
    // Along the path to the destination; 0 without a path.
    float RemainingDistance() const { return hasPath ? remainingDistance : 0.0f; }
    bool IsStopped() const { return stopped; }
    void SetStopped(bool value);
    Vector3 Velocity() const;
    void SetVelocity(Vector3 value);
    // Puts the agent at the nearest mesh point; off the mesh it is moved there but leaves the mesh.
    bool Warp(Vector3 position);
    // The point on the mesh the agent stands on.
    Vector3 NextPosition() const;

    void OnEnable() override;
    void OnDisable() override;

    // Moves every agent by one frame; hooked into the loop after the Updates.
    static void UpdateAll(float dt);

private:
    bool Place(Vector3 position);
    void Leave();
    void PushParameters();
    void BeforeCrowd();
    void AfterCrowd(float dt);
    float PathLength() const;
    Vector3 FeetPosition() const;
    Vector3 OnGround(Vector3 meshPoint);

    int crowdIndex = -1;
    int generation = -1;
    Vector3 destination = Vector3::zero();
    bool hasPath = false;
    bool requested = false;
    bool stopped = false;
    float remainingDistance = 0.0f;
    Vector3 lastWritten = Vector3::zero(); // the transform position as the agent left it
    int groundFace = -1;                   // the face of the ground it stood on last
};

} // namespace engine
