#include "engine/core/Camera.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/items/KnapsackManager.h"
#include "game/items/Prop3D.h"
#include "game/player/CameraControls.h"
#include "game/player/PlayerCtrl.h"
#include "tests/app/start/StartFixture.h"

#include <fstream>
#include <map>

using KnapsackModule::PropID;

namespace {

// The shipped island: a saved game with a rock axe in the pocket, next to the pine nearest the camp.
class FellPineTest : public StartFixture {
protected:
    void SetUp() override {
        std::ifstream prepared(CASTAWAY_SOURCE_DIR "/tests/scenarios/gather-fell-pine.progress.json");
        WriteProgress(nlohmann::json::parse(prepared));
        Boot();
        EnterGameWith("continueBt");
        ASSERT_TRUE(harness->Teleport({483.48f, 34.5f, 353.1f}));
        harness->Wait(1);
        player = Scene().player.Get();
        ASSERT_TRUE(player);
        pine = player->currentProp3D.Get();
        ASSERT_TRUE(pine);
        ASSERT_EQ(pine->propID, PropID::D_Pine_Tree);
    }
    // One press of the pick button, played to its end.
    void Strike() {
        player->Pickup();
        ASSERT_TRUE(RunUntil([this] { return !player->isWaitAnimFinish; }, 300));
        harness->Frames(2);
    }
    // Items in the saved pocket by id.
    std::map<int, int> SavedPocket() const {
        std::map<int, int> counts;
        // Kept: the loop reads into it.
        const nlohmann::json saved = ReadSave(castaway::SaveKind::Progress);
        for (const auto& slot : saved["saveKnapsackDataList"][0]["propDataList"])
            if (slot["propID"] != 0) counts[slot["propID"].get<int>()] += slot["count"].get<int>();
        return counts;
    }
    int SavedCounter(PropID id) const {
        const nlohmann::json saved = ReadSave(castaway::SaveKind::Progress);
        for (const auto& counter : saved["propTypeDataList"])
            if (counter["propID"] == static_cast<int>(id)) return counter["count"];
        return 0;
    }

    PlayerCtrl* player = nullptr;
    Prop3D* pine = nullptr;
};

TEST_F(FellPineTest, APineFelledWithARockAxeGivesItsWoodAndStandsAgainAfterItsResetTime) {
    for (int strike = 0; strike < 4; ++strike)
        Strike();
    // The view held where the top's own push would bring it down on the camera.
    engine::Camera* camera = engine::Camera::main();
    ASSERT_TRUE(camera && player->cameraContrlos);
    player->cameraContrlos->SetEnabled(false);
    engine::Vector3 push = pine->body_top->Right();
    push.y = 0;
    const engine::Vector3 view =
        pine->body_top->Position() + push.Normalized() * 9.0f + engine::Vector3(0, 3, 0);
    camera->GetTransform()->SetPosition(view);
    const engine::Vector3 topBefore = pine->body_top->Position() + pine->body_top->Up() * 4.0f;
    Strike();
    // Five strikes of three: twelve wood and three branches (1004), the axe worn by each.
    const auto pocket = SavedPocket();
    EXPECT_EQ(pocket.at(static_cast<int>(PropID::W_Rock_Axe)), 1);
    EXPECT_EQ(pocket.at(static_cast<int>(PropID::M_Wood)), 12);
    EXPECT_EQ(pocket.at(1004), 3);
    EXPECT_EQ(SavedCounter(PropID::D_Pine_Tree), 1);
    EXPECT_EQ(pine->GetGameObject()->tag, "Untagged");
    engine::Transform* top = pine->body_top.Get();
    const engine::Vector3 standing = pine->body_top_pos;
    harness->Wait(3);
    EXPECT_GT(engine::Vector3::Distance(top->LocalPosition(), standing), 0.5f) << "the top fell";
    player->cameraContrlos->SetEnabled(true);
    // Away from the view: the crown ends farther from the camera, sideways of it at most a little.
    const engine::Vector3 topAfter = top->Position() + top->Up() * 4.0f;
    engine::Vector3 fall = topAfter - topBefore;
    engine::Vector3 away = topBefore - view;
    fall.y = away.y = 0;
    EXPECT_GT(engine::Vector3::Dot(fall.Normalized(), away.Normalized()), 0.8f)
        << "fell by (" << fall.x << ", " << fall.z << ") with the view toward (" << away.x << ", " << away.z
        << ")";
    // Broken, the pick button stays down even when walking up to it again.
    ASSERT_TRUE(harness->Teleport({533, 32.2f, 508}));
    harness->Wait(1);
    ASSERT_TRUE(harness->Teleport({483.48f, 34.5f, 353.1f}));
    harness->Wait(1);
    EXPECT_FALSE(player->currentProp3D);

    harness->Wait(300, kLongWaitStep);
    EXPECT_EQ(pine->GetGameObject()->tag, "Prop");
    EXPECT_TRUE(engine::Vector3::Exact(top->LocalPosition(), standing));
    EXPECT_TRUE(top->GetGameObject()->GetComponent<engine::Rigidbody>()->isKinematic);
    ASSERT_TRUE(harness->Teleport({533, 32.2f, 508}));
    harness->Wait(1);
    ASSERT_TRUE(harness->Teleport({483.48f, 34.5f, 353.1f}));
    harness->Wait(1);
    ASSERT_EQ(player->currentProp3D.Get(), pine);
    Strike();
    const auto again = SavedPocket();
    EXPECT_EQ(again.at(static_cast<int>(PropID::M_Wood)) + again.at(1004), 18);
    EXPECT_EQ(KnapsackModule::KnapsackManager::Knapsack_Pocket->propDataList[0].hp, 120);
}

} // namespace
