/*
 * Boots the game from a prepared save, brings the player to a dodo spawn area and follows one dodo
 * at a time through its states. SetUp has to finish first, because the helpers read the live
 * scene's player and enemy list. NearestDodo picks the target through Distance, which also gives
 * the tests their range checks, and RunAfter turns the target's position into a stick push that
 * must be renewed as both move.
 */
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Joystick.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Mathf.h"
#include "game/creatures/EnemyAI.h"
#include "game/player/PlayerCtrl.h"
#include "tests/app/start/StartFixture.h"

#include <cmath>
#include <fstream>

using engine::Vector3;
using KnapsackModule::PropID;

namespace {

// The tutorial's dodo hunt on the shipped island: the rock axe in hand, beside the dodos' meadow.
class DodoHuntTest : public StartFixture {
protected:
    void SetUp() override {
        std::ifstream prepared(CASTAWAY_SOURCE_DIR "/tests/scenarios/tutorial-to-the-end.progress.json");
        WriteProgress(nlohmann::json::parse(prepared));
        Boot();
        EnterGameWith("continueBt");
        harness->Wait(12);
        ASSERT_TRUE(harness->Goto("EnemyBorn_Z_DODO", 15));
        harness->Wait(3);
    }
    PlayerCtrl& Player() const { return *Scene().player; }
    Vector3 PlayerAt() const { return Player().GetTransform()->Position(); }
    // The standing dodo nearest the player.
    EnemyAI* NearestDodo() const {
        EnemyAI* nearest = nullptr;
        engine::Transform* list = Scene().enemyList.Get();
        for (int i = 0; i < list->ChildCount(); ++i) {
            auto* ai = list->GetChild(i)->GetGameObject()->GetComponent<EnemyAI>();
            // Skips children without an EnemyAI, other kinds of creature and fallen dodos. With
            // none left the result is null, so callers assert on it before use.
            if (!ai || ai->prop != PropID::Z_DODO || ai->aiState == AIState::Die) continue;
            if (!nearest || Distance(ai) < Distance(nearest)) nearest = ai;
        }
        return nearest;
    }
    float Distance(const EnemyAI* ai) const {
        return Vector3::Distance(ai->GetTransform()->Position(), PlayerAt());
    }
    // Pushes the stick all the way toward the dodo, as a player steering after it does.
    void RunAfter(const EnemyAI* ai) {
        // The bearing ignores height and is measured from +z toward +x; taking off the camera's
        // yaw makes it relative to the view. A dodo due +x with a total yaw of 0 gives 90 degrees
        // and stick (1, 0); with a yaw of 90 it gives 0 degrees and stick (0, 1).
        const Vector3 to = ai->GetTransform()->Position() - PlayerAt();
        const auto* joystick = engine::GameObject::FindObjectOfType<engine::Joystick>();
        const float yaw = engine::Camera::main()->GetTransform()->EulerAngles().y + joystick->ExtraYaw();
        const float angle = std::atan2(to.x, to.z) - yaw * engine::Mathf::Deg2Rad;
        harness->Stick(std::sin(angle), std::cos(angle));
    }
};

} // namespace

TEST_F(DodoHuntTest, ADodoHitAsItTakesFrightPlaysOutItsHurtThenRunsOffAndGrazesAgain) {
    ASSERT_TRUE(harness->Goto("Z_DODO", 0.9f));
    EnemyAI* dodo = NearestDodo();
    ASSERT_NE(dodo, nullptr);
    harness->Frames(2);
    ASSERT_EQ(dodo->aiState, AIState::ReadyToEscape);
    harness->Key(engine::KeyCode::J);
    harness->Wait(0.4f);
    ASSERT_EQ(dodo->hp, dodo->maxHp - 10);
    EXPECT_EQ(dodo->aiState, AIState::Hurt);
    // Its fright is over while it reels: the hurt reaction still plays to its end, then it flees.
    harness->Wait(0.2f);
    EXPECT_EQ(dodo->aiState, AIState::Hurt);
    EXPECT_TRUE(RunUntil([dodo] { return dodo->aiState == AIState::Escape; }, 30));
    EXPECT_TRUE(RunUntil([dodo] { return dodo->aiState == AIState::EscapeOver; }, 5 * 60));
    // With a safeDistance of 10 the dodo must have got at least 12 - 0.01 = 11.99 away; the 0.01
    // allows for rounding.
    EXPECT_GE(Distance(dodo), 1.2f * static_cast<float>(dodo->safeDistance) - 0.01f);
    EXPECT_TRUE(RunUntil([dodo] { return dodo->aiState == AIState::Patrol; }, 90));
    EXPECT_FALSE(dodo->isHurtting);
}

TEST_F(DodoHuntTest, RunningAfterADodoAndSwingingWhenItIsCloseKnocksItDownInSixSwings) {
    ASSERT_TRUE(harness->Goto("Z_DODO", 5));
    EnemyAI* dodo = NearestDodo();
    ASSERT_NE(dodo, nullptr);
    int swings = 0;
    // The cap of 3600 passes makes a dodo that is never brought down fail the check below instead
    // of looping forever.
    for (int frame = 0; frame < 60 * 60 && !dodo->isDying; ++frame) {
        // A press counts as a swing only when no earlier one is still playing out and the dodo is
        // near, so the total can be compared with the blows needed.
        if (!Player().isWaitAnimFinish && Distance(dodo) < 1.5f) {
            harness->Key(engine::KeyCode::J);
            ++swings;
        }
        RunAfter(dodo);
    }
    harness->Stick(0, 0);
    EXPECT_TRUE(dodo->isDying) << "after " << swings << " swings";
    EXPECT_EQ(swings, 6) << "every swing lands one of the six blows";
}
