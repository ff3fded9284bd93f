#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// A box that cuts itself out of the navigation mesh while enabled (a placed building). Agents route
// around it; moving it re-cuts the mesh once it has moved more than `moveThreshold`.
class NavMeshObstacle : public Behaviour {
public:
    Vector3 center = Vector3::zero();
    Vector3 size = Vector3::one();
    float moveThreshold = 0.1f;

    ~NavMeshObstacle() override;
    void OnEnable() override;
    void OnDisable() override;
    // Re-cuts after a change of centre or size.
    void Refresh();

    // Follows moved obstacles; hooked into the loop before the agents move.
    static void UpdateAll();

private:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };
    Pose CurrentPose() const;
    void Cut();
    void Uncut();

    int carveId = 0;
    int generation = -1;
    Pose carved{};
};

} // namespace engine
