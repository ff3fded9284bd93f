/*
 * Keeps each enabled agent in step with a Detour crowd agent, known by its index. Once a frame
 * UpdateAll lets every agent pick up rebuilt meshes, moves by hand and changed settings, advances
 * the shared crowd once, then copies the results back to the transforms. An index is good only for
 * the mesh generation it was made in, and -1 means off the mesh. The position last seen on the
 * transform is remembered, which is how a move by other code is told from the agent's own.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/nav/NavMeshWorld.h"

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Holds the enabled agents: OnEnable adds, OnDisable and the destructor remove.
std::vector<NavMeshAgent*>& Agents() {
    // Never destroyed, like the mesh: components may leave it during teardown at exit.
    static auto* agents = new std::vector<NavMeshAgent*>();
    return *agents;
}

Vector3 V(const float* p) {
    return {p[0], p[1], p[2]};
}

void Put(float* out, const Vector3& v) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

// How far from the mesh an agent, or a destination, may be and still be placed on it.
constexpr float kPlaceReach = 1.0f;
// Used as 5 units sideways and twice that, 10, up and down.
constexpr float kDestinationReach = 5.0f;
// Lets an agent with a stopping distance of 0 arrive: 0.05 units from the end is near enough.
constexpr float kArrivalSlack = 0.05f;

// Searches a box around p; the reaches are half sizes, so 1 and 2 give a box 2 wide and 4 high.
// Detour can report success with no polygon found, hence the extra test of ref. nearest is written
// only on success.
bool Nearest(const Vector3& p, float horizontal, float vertical, dtPolyRef& ref, Vector3& nearest) {
    NavMeshWorld& world = NavMeshWorld::Instance();
    if (!world.Query()) return false;
    float center[3], extents[3] = {horizontal, vertical, horizontal}, out[3];
    Put(center, p);
    ref = 0;
    if (dtStatusFailed(world.Query()->findNearestPoly(center, extents, &world.Filter(), &ref, out)) || !ref)
        return false;
    nearest = V(out);
    return true;
}

void Warn(const NavMeshAgent& agent, const char* call) {
    Log::Warning(std::string("NavMeshAgent \"") + agent.GetGameObject()->name + "\": " + call +
                 " needs an active agent placed on the navigation mesh");
}

} // namespace

NavMeshAgent::~NavMeshAgent() {
    // Does nothing more if OnDisable already ran: the index is -1 by then and the list no longer
    // holds this agent.
    Leave();
    std::erase(Agents(), this);
}

void NavMeshAgent::OnEnable() {
    NavMeshSystem::Install();
    Agents().push_back(this);
    Place(FeetPosition());
}

void NavMeshAgent::OnDisable() {
    Leave();
    std::erase(Agents(), this);
}

Vector3 NavMeshAgent::OnGround(Vector3 meshPoint) {
    // The mesh lies up to a cell or two above the surface it was built from: agents stand on that surface.
    if (const auto height = NavMeshWorld::Instance().GroundHeight(meshPoint, groundFace))
        meshPoint.y = *height;
    return meshPoint;
}

Vector3 NavMeshAgent::FeetPosition() const {
    // Undoes the baseOffset added wherever the transform is written: an object at y = 5 with
    // offset 2 has its feet at 3.
    return GetTransform()->Position() - Vector3{0, baseOffset, 0};
}

bool NavMeshAgent::Place(Vector3 position) {
    // Must come before generation is overwritten, because Leave compares the old value to decide
    // whether the index still belongs to the present crowd.
    Leave();
    NavMeshWorld& world = NavMeshWorld::Instance();
    // Both values are stored even if placing fails, so BeforeCrowd tries again only after a
    // rebuild or a move, not every frame.
    generation = world.Generation();
    lastWritten = GetTransform()->Position();
    dtPolyRef ref = 0;
    Vector3 nearest;
    if (!world.Crowd() ||
        !Nearest(position, std::max(kPlaceReach, radius * 2), std::max(kPlaceReach, height), ref, nearest)) {
        Log::Warning("NavMeshAgent \"" + GetGameObject()->name +
                     "\": not close enough to the navigation mesh");
        return false;
    }
    // Radius and height are enough to add the agent; PushParameters fills in the rest once the
    // index is known.
    dtCrowdAgentParams params{};
    float pos[3];
    Put(pos, nearest);
    params.radius = radius;
    params.height = height;
    crowdIndex = world.Crowd()->addAgent(pos, &params);
    if (crowdIndex < 0) {
        Log::Warning("NavMeshAgent \"" + GetGameObject()->name + "\": the crowd is full");
        return false;
    }
    PushParameters();
    if (updatePosition) GetTransform()->SetPosition(OnGround(nearest) + Vector3{0, baseOffset, 0});
    // Read after the write, so BeforeCrowd does not take this placement for a move by hand.
    lastWritten = GetTransform()->Position();
    return true;
}

void NavMeshAgent::Leave() {
    NavMeshWorld& world = NavMeshWorld::Instance();
    // After a rebuild the index could name another agent in the new crowd, so it is removed only
    // within its own generation.
    if (crowdIndex >= 0 && world.Crowd() && generation == world.Generation())
        world.Crowd()->removeAgent(crowdIndex);
    crowdIndex = -1;
    hasPath = false;
    requested = false;
}

void NavMeshAgent::PushParameters() {
    if (crowdIndex < 0) return;
    dtCrowd* crowd = NavMeshWorld::Instance().Crowd();
    const dtCrowdAgent* agent = crowd->getAgent(crowdIndex);
    dtCrowdAgentParams params = agent->params;
    params.radius = radius;
    params.height = height;
    params.maxAcceleration = acceleration;
    // Stopping caps the speed at 0 but keeps the target, so the agent can go on later. The braking
    // cap is sqrt(2 * acceleration * distance): with acceleration 8 and 0.25 units left it is 2.
    // Its floor of 0.5 keeps the agent creeping to the end.
    float maxSpeed = stopped ? 0.0f : std::max(0.0f, speed);
    // Braking: no faster than what still allows stopping at the stopping distance.
    if (autoBraking && hasPath && !stopped)
        maxSpeed = std::min(maxSpeed,
                            std::max(0.5f, std::sqrt(2.0f * acceleration *
                                                     std::max(0.0f, remainingDistance - stoppingDistance))));
    params.maxSpeed = maxSpeed;
    params.collisionQueryRange = radius * 12.0f;
    params.pathOptimizationRange = radius * 30.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                         DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    params.separationWeight = 2.0f;
    params.obstacleAvoidanceType = 0;
    params.queryFilterType = 0;
    params.userData = nullptr;
    crowd->updateAgentParameters(crowdIndex, &params);
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (crowdIndex < 0 || !IsActiveAndEnabled()) {
        Warn(*this, "SetDestination");
        return false;
    }
    dtPolyRef ref = 0;
    Vector3 nearest;
    // A failed search or request returns before any field changes, so the earlier destination
    // stays in force.
    if (!Nearest(target, kDestinationReach, kDestinationReach * 2, ref, nearest)) return false;
    float pos[3];
    Put(pos, nearest);
    if (!NavMeshWorld::Instance().Crowd()->requestMoveTarget(crowdIndex, ref, pos)) return false;
    destination = nearest;
    requested = true;
    // AfterCrowd sets this once the crowd reports a valid target; until then RemainingDistance()
    // reads 0.
    hasPath = false;
    remainingDistance = Vector3::Distance(NextPosition(), nearest);
    return true;
}

void NavMeshAgent::ResetPath() {
    if (crowdIndex < 0) return;
    NavMeshWorld::Instance().Crowd()->resetMoveTarget(crowdIndex);
    requested = false;
    hasPath = false;
    remainingDistance = 0;
}

bool NavMeshAgent::PathPending() const {
    if (crowdIndex < 0 || !requested) return false;
    const unsigned char state = NavMeshWorld::Instance().Crowd()->getAgent(crowdIndex)->targetState;
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool NavMeshAgent::HasPath() const {
    return crowdIndex >= 0 && hasPath;
}

void NavMeshAgent::SetStopped(bool value) {
    if (crowdIndex < 0) {
        Warn(*this, "isStopped");
        return;
    }
    // Leave does not clear this, so a stopped agent stays stopped when it is placed again.
    stopped = value;
    PushParameters();
}

Vector3 NavMeshAgent::Velocity() const {
    if (crowdIndex < 0) return Vector3::zero();
    return V(NavMeshWorld::Instance().Crowd()->getAgent(crowdIndex)->vel);
}

void NavMeshAgent::SetVelocity(Vector3 value) {
    if (crowdIndex < 0) return;
    dtCrowdAgent* agent = NavMeshWorld::Instance().Crowd()->getEditableAgent(crowdIndex);
    // Detour keeps the actual velocity, the one adjusted for avoidance and the desired one apart;
    // all three are set so that they agree.
    Put(agent->vel, value);
    Put(agent->nvel, value);
    Put(agent->dvel, value);
}

Vector3 NavMeshAgent::NextPosition() const {
    if (crowdIndex < 0) return FeetPosition();
    return V(NavMeshWorld::Instance().Crowd()->getAgent(crowdIndex)->npos);
}

bool NavMeshAgent::Warp(Vector3 position) {
    if (!IsActiveAndEnabled()) {
        Warn(*this, "Warp");
        return false;
    }
    // Place starts with Leave, so a warp drops the current destination either way.
    if (Place(position)) return true;
    GetTransform()->SetPosition(position + Vector3{0, baseOffset, 0});
    lastWritten = GetTransform()->Position();
    return false;
}

float NavMeshAgent::PathLength() const {
    const dtCrowdAgent* agent = NavMeshWorld::Instance().Crowd()->getAgent(crowdIndex);
    Vector3 at = V(agent->npos);
    float length = 0;
    for (int i = 0; i < agent->ncorners; ++i) {
        const Vector3 corner = V(&agent->cornerVerts[i * 3]);
        length += Vector3::Distance(at, corner);
        at = corner;
    }
    // The crowd holds only the next few corners. Unless the last is the path's end, the rest is
    // counted as a straight line, so the result can be too short: legs of 3 and 4, then 5 to the
    // target, give 12.
    const bool complete =
        agent->ncorners > 0 && (agent->cornerFlags[agent->ncorners - 1] & DT_STRAIGHTPATH_END);
    if (!complete) length += Vector3::Distance(at, V(agent->targetPos));
    return length;
}

void NavMeshAgent::BeforeCrowd() {
    NavMeshWorld& world = NavMeshWorld::Instance();
    if (generation != world.Generation()) {
        // The mesh was rebuilt: find a place on the new one.
        crowdIndex = -1;
        Place(FeetPosition());
        return;
    }
    // Moved by hand since the last frame: start again from there.
    if ((GetTransform()->Position() - lastWritten).SqrMagnitude() > 1e-6f) {
        // Saved first, since Place clears requested through Leave. The test above compares
        // squares, so shifts up to 0.001 units are ignored.
        const bool wasMoving = requested;
        const Vector3 target = destination;
        if (Place(FeetPosition()) && wasMoving) SetDestination(target);
        return;
    }
    // Pushed every frame, which is how changes to the plain public fields take effect.
    if (crowdIndex >= 0) PushParameters();
}

void NavMeshAgent::AfterCrowd(float dt) {
    if (crowdIndex < 0) return;
    dtCrowd* crowd = NavMeshWorld::Instance().Crowd();
    const dtCrowdAgent* agent = crowd->getAgent(crowdIndex);
    if (agent->state == DT_CROWDAGENT_STATE_INVALID) {
        Leave();
        return;
    }
    if (requested) {
        if (agent->targetState == DT_CROWDAGENT_TARGET_VALID) {
            hasPath = true;
            remainingDistance = PathLength();
            if (remainingDistance <= stoppingDistance + kArrivalSlack) {
                // Arrived: the path is used up.
                crowd->resetMoveTarget(crowdIndex);
                // Without this the agent could drift on with the speed it arrived at.
                SetVelocity(Vector3::zero());
                requested = false;
                hasPath = false;
            }
        } else if (agent->targetState == DT_CROWDAGENT_TARGET_FAILED ||
                   agent->targetState == DT_CROWDAGENT_TARGET_NONE) {
            requested = false;
            hasPath = false;
        }
    }
    const Vector3 position = OnGround(V(agent->npos));
    Transform* t = GetTransform();
    if (updatePosition) t->SetPosition(position + Vector3{0, baseOffset, 0});
    // Also taken with updatePosition off, so the next check compares with where the object really
    // is.
    lastWritten = t->Position();
    const Vector3 v = V(agent->vel);
    // Height is dropped so the agent stays upright on slopes. Below 0.1 units per second it keeps
    // its facing; a zero direction would otherwise turn it towards +z. At 120 degrees per second
    // and dt = 0.02 it turns at most 2.4 degrees.
    const Vector3 flat{v.x, 0, v.z};
    if (updateRotation && flat.SqrMagnitude() > 0.01f && dt > 0)
        t->SetRotation(
            Quaternion::RotateTowards(t->Rotation(), Quaternion::LookRotation(flat), angularSpeed * dt));
}

void NavMeshAgent::UpdateAll(float dt) {
    // A copy, so agents joining or leaving the list cannot upset the loops; the copied pointers
    // must stay alive until both end.
    std::vector<NavMeshAgent*> agents = Agents();
    for (NavMeshAgent* agent : agents)
        agent->BeforeCrowd();
    // Runs once, after all agents have been prepared. With dt 0 the crowd stands still, but
    // AfterCrowd still runs.
    if (dtCrowd* crowd = NavMeshWorld::Instance().Crowd(); crowd && dt > 0) crowd->update(dt, nullptr);
    for (NavMeshAgent* agent : agents)
        agent->AfterCrowd(dt);
}

} // namespace engine
