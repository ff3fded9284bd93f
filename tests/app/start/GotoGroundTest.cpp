#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "tests/app/start/StartFixture.h"

#include <cstdio>
#include <vector>

using engine::Vector3;

namespace {

using GotoGroundTest = StartFixture;

float TerrainHeight(Vector3 at) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast({at.x, 500, at.z}, Vector3::down(), hit, engine::Physics::kInfinity,
                                  engine::LayerMask::GetMask({"Terrain"}), engine::Physics::Trigger::Ignore))
        return at.y;
    return hit.point.y;
}

// Walked up to from either side, every pine on the island's hills leaves the player on the ground beside
// it: never under it, and still standing there a moment later.
TEST_F(GotoGroundTest, BesideEveryPineThePlayerStandsOnTheGround) {
    Boot();
    EnterGameWith("newGameBt");
    std::vector<Vector3> pines;
    for (engine::GameObject* object : engine::GameObject::AllActive())
        if (object->name == "D_Pine_Tree") pines.push_back(object->GetTransform()->Position());
    ASSERT_FALSE(pines.empty());
    engine::GameObject* player = harness->Find("Player");
    int slopes = 0;
    for (const Vector3& pine : pines) {
        for (const Vector3& side : {Vector3::right(), Vector3::left(), Vector3::forward(), Vector3::back()}) {
            ASSERT_TRUE(harness->Teleport(pine + side * 3 + Vector3(0, 2, 0)));
            ASSERT_TRUE(harness->Goto("D_Pine_Tree"));
            const Vector3 placed = player->GetTransform()->Position();
            const float ground = TerrainHeight(placed);
            if (ground > pine.y + 0.1f) ++slopes;
            EXPECT_GE(placed.y, ground - 0.05f)
                << "under the ground beside the pine at " << pine.x << ", " << pine.z;
            // Landed: on a slope the capsule's rim, not its middle, touches the ground.
            harness->Wait(0.5f);
            const Vector3 stood = player->GetTransform()->Position();
            EXPECT_NEAR(stood.y, TerrainHeight(stood) + 0.1f, 0.15f)
                << "beside the pine at " << pine.x << ", " << pine.z;
        }
    }
    std::printf("%zu pines, %d places uphill of one\n", pines.size(), slopes);
    EXPECT_GT(slopes, 0);
}

} // namespace
