/*
 * Continues a save holding two mounts and follows them through spawning, scene switches and
 * riding. The saved order decides the spawn point, so index 0 is the raptor and index 1 the dodo
 * throughout. Scene switches are called directly on the scene, and positions are compared two
 * frames later. Distances tell whether a mount came along, stayed or carried its rider.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/mounts/MountAI.h"
#include "game/mounts/MountCtrl.h"
#include "game/player/PlayerCtrl.h"
#include "game/scene/GameScene.h"
#include "tests/app/start/StartFixture.h"

#include <nlohmann/json.hpp>

using engine::GameObject;
using engine::Vector3;

namespace {

class MountTravelTest : public StartFixture {
protected:
    // A saved game with a deployed raptor and a resting dodo, continued from the menu.
    void ContinueWithMounts() {
        // Both mounts are in MountSaveDataList, but the raptor alone is also in CurrentMounts,
        // which marks it as deployed.
        const nlohmann::json raptor = {{"soleID", "r"}, {"propID", 6003}, {"hp", 200}, {"lv", 4}};
        const nlohmann::json dodo = {{"soleID", "d"}, {"propID", 6011}, {"hp", 60}, {"lv", 1}};
        WriteProgress({{"MountSaveDataList", {raptor, dodo}}, {"CurrentMounts", {raptor}}});
        Boot();
        EnterGameWith("continueBt");
    }
    // Null for a point without children. A following mount is still found here, since it stays a
    // child of its point.
    MountAI* MountAtPoint(int i) const {
        engine::Transform* point = Scene().mountPointList->GetChild(i);
        return point->ChildCount() > 0 ? point->GetChild(0)->GetComponent<MountAI>() : nullptr;
    }
    float FromPlayer(const MountAI* mount) const {
        return Vector3::Distance(mount->GetTransform()->Position(),
                                 Scene().player->GetTransform()->Position());
    }
};

TEST_F(MountTravelTest, ASavedRosterIsSpawnedAtItsPointsAndTheDeployedOneFollows) {
    ContinueWithMounts();
    MountAI* raptor = MountAtPoint(0);
    MountAI* dodo = MountAtPoint(1);
    ASSERT_NE(raptor, nullptr);
    ASSERT_NE(dodo, nullptr);
    EXPECT_EQ(raptor->soloID, "r");
    EXPECT_TRUE(raptor->isFollow);
    EXPECT_FALSE(dodo->isFollow);
    EXPECT_LT(
        Vector3::Distance(dodo->GetTransform()->Position(), Scene().mountPointList->GetChild(1)->Position()),
        1.0f);
    ASSERT_EQ(Scene().player->followList.size(), 1u);
}

TEST_F(MountTravelTest, FollowersGoIntoABossAreaAndBackWithThePlayer) {
    ContinueWithMounts();
    MountAI* raptor = MountAtPoint(0);
    MountAI* dodo = MountAtPoint(1);
    // The resting dodo's place is kept to show that the switch moves followers and leaves it where
    // it was.
    const Vector3 dodoAt = dodo->GetTransform()->Position();
    Scene().SwitchGameScenePrefabs("VolcanoScene");
    harness->Frames(2);
    EXPECT_LT(FromPlayer(raptor), 3.0f);
    EXPECT_LT(Vector3::Distance(dodo->GetTransform()->Position(), dodoAt), 0.5f);
    harness->Wait(1.1f);
    Scene().SwitchGameScenePrefabs("BigScene");
    harness->Frames(2);
    EXPECT_LT(FromPlayer(raptor), 3.0f);
}

TEST_F(MountTravelTest, ARiderTravelsThroughTheDesertPortalAndBackOnItsMount) {
    ContinueWithMounts();
    MountAI* raptor = MountAtPoint(0);
    PlayerCtrl* player = Scene().player.Get();
    // The raptor is set 1.5 beside the player before riding starts, wherever following had left
    // it.
    raptor->Teleport(player->GetTransform()->Position() + Vector3(1.5f, 0, 0));
    harness->Frames(2);
    auto* mount = raptor->GetComponent<MountCtrl>();
    mount->InitRideState();
    ASSERT_TRUE(mount->isRide);
    // Taken after mounting, as the reference for both trips: the desert must be more than 100
    // away, the return less than 100.
    const Vector3 island = mount->GetTransform()->Position();
    Scene().SwitchGameScenePrefabs("DesertScene");
    harness->Frames(2);
    EXPECT_GT(Vector3::Distance(mount->GetTransform()->Position(), island), 100);
    // The rider has to sit on the mount's ride point, not merely near the mount.
    EXPECT_LT(Vector3::Distance(player->GetTransform()->Position(), mount->ridePoint->Position()), 0.01f);
    harness->Wait(1.1f);
    Scene().SwitchGameScenePrefabs("BigScene");
    harness->Frames(2);
    EXPECT_TRUE(mount->isRide);
    EXPECT_LT(Vector3::Distance(player->GetTransform()->Position(), mount->ridePoint->Position()), 0.01f);
    EXPECT_LT(Vector3::Distance(mount->GetTransform()->Position(), island), 100);
}

} // namespace
