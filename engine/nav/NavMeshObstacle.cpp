/*
 * Keeps one box cut out of the navigation mesh for each enabled obstacle. Cut registers the box
 * and remembers its pose and mesh generation; UpdateAll compares both with the present and cuts
 * again when needed. A carveId of 0 means nothing is cut.
 */
#include "engine/nav/NavMeshObstacle.h"

#include "engine/core/Transform.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/nav/NavMeshWorld.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

std::vector<NavMeshObstacle*>& Obstacles() {
    // Never destroyed, like the mesh: components may leave it during teardown at exit.
    static auto* obstacles = new std::vector<NavMeshObstacle*>();
    return *obstacles;
}

} // namespace

NavMeshObstacle::~NavMeshObstacle() {
    Uncut();
    std::erase(Obstacles(), this);
}

void NavMeshObstacle::OnEnable() {
    NavMeshSystem::Install();
    Obstacles().push_back(this);
    Cut();
}

void NavMeshObstacle::OnDisable() {
    Uncut();
    std::erase(Obstacles(), this);
}

NavMeshObstacle::Pose NavMeshObstacle::CurrentPose() const {
    const Transform* t = GetTransform();
    return {t->Position(), t->Rotation()};
}

void NavMeshObstacle::Cut() {
    // Removes the old box first, so an obstacle never leaves two holes.
    Uncut();
    NavMeshWorld& world = NavMeshWorld::Instance();
    carved = CurrentPose();
    generation = world.Generation();
    const Vector3 scale = GetTransform()->LossyScale();
    // A mirrored, negative scale would give negative half extents, hence the fabs below: size 2 at
    // scale -3 gives 3.
    const Vector3 half = Vector3::Scale(size, scale) * 0.5f;
    carveId = world.AddCarve({carved.position + carved.rotation * Vector3::Scale(center, scale),
                              {std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)},
                              carved.rotation});
}

void NavMeshObstacle::Uncut() {
    NavMeshWorld& world = NavMeshWorld::Instance();
    // After a rebuild the id belongs to the old generation, so it is only forgotten.
    if (carveId && generation == world.Generation()) world.RemoveCarve(carveId);
    carveId = 0;
}

void NavMeshObstacle::Refresh() {
    if (IsActiveAndEnabled()) Cut();
}

void NavMeshObstacle::UpdateAll() {
    const int generation = NavMeshWorld::Instance().Generation();
    for (NavMeshObstacle* obstacle : Obstacles()) {
        const Pose now = obstacle->CurrentPose();
        if (obstacle->generation != generation) {
            obstacle->Cut();
            continue;
        }
        // Measured from the last cut, not the last frame, so slow drift adds up: at 0.04 a frame
        // and threshold 0.1, the third frame cuts again.
        const bool moved =
            Vector3::Distance(now.position, obstacle->carved.position) > obstacle->moveThreshold ||
            Quaternion::Angle(now.rotation, obstacle->carved.rotation) > 1.0f;
        if (moved) obstacle->Cut();
    }
}

} // namespace engine
