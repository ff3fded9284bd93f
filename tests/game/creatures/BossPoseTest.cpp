/*
 * Checks how the boss figures are posed by playing a clip or setting a flight flag, running frames
 * and measuring how far a named part has turned. Boss spawns the figure with its behaviour and
 * agent off and stores the model that Turned searches. Turned takes a part's rest from its first
 * call, so a test must ask once before it plays anything.
 */
#include "tests/game/creatures/CreatureFixture.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

using engine::Quaternion;
using engine::Transform;
using KnapsackModule::PropID;

namespace {

// The boss figures posed by the clips and flags of their fights, each part measured against its rest.
class BossPoseTest : public CreatureFixture {
protected:
    // Returns null after a recorded failure, and the caller stops on its own assert; gtest's
    // ASSERT macros cannot be used in a function that returns a value.
    EnemyAI* Boss(PropID kind) {
        EnemyAI* boss = Spawn(kind, {10, 0, 10});
        EXPECT_NE(boss, nullptr);
        if (!boss) return nullptr;
        boss->SetEnabled(false); // holds still: only the clip moves it
        boss->navMeshAgent->SetEnabled(false);
        model = boss->GetTransform()->GetChild(1);
        return boss;
    }
    // Degrees the part has turned from where it stood when first asked.
    float Turned(const std::string& part) {
        Transform* t = model->Find(part);
        EXPECT_NE(t, nullptr) << part;
        if (!t) return 0;
        // try_emplace stores the rotation only when the part is new, so later calls keep comparing
        // with the first one. That first call returns 0.
        auto [rest, added] = rests.try_emplace(part, t->LocalRotation());
        return added ? 0 : Quaternion::Angle(t->LocalRotation(), rest->second);
    }
    // Set by Boss, which must run before Turned; the figure belongs to the scene.
    Transform* model = nullptr;
    // Keyed by part name alone, so it serves one figure per test. gtest builds a new fixture for
    // each test, which starts it empty.
    std::map<std::string, Quaternion> rests;
};

TEST_F(BossPoseTest, TheApeKingBeatsItsChestInTheRoarAndHeavesARockOverItsHead) {
    EnemyAI* ape = Boss(PropID::Z_Gorilla);
    ASSERT_NE(ape, nullptr);
    // Called only to store the rest pose; the result is not needed.
    Turned("Arm_L");
    Turned("Arm_R");
    ape->anim->Play("Bellow", 0, 0.5f);
    engine::Engine::RunFrames(1);
    EXPECT_GT(Turned("Arm_L"), 40.0f);
    EXPECT_GT(Turned("Arm_R"), 40.0f);
    // Two arms at 50 degrees each would pass the checks above but fail here, as they would be
    // moving together.
    EXPECT_GT(std::abs(Turned("Arm_L") - Turned("Arm_R")), 5.0f) << "the fists beat in turn";
    ape->anim->Play("Skill", 0, 0.3f);
    engine::Engine::RunFrames(1);
    EXPECT_GT(Turned("Arm_L"), 120.0f) << "both arms high over the head";
    ape->anim->Play("Idle_1", 0, 0);
    engine::Engine::RunFrames(1);
    // Back at rest almost exactly, so the earlier poses have not added up on the part.
    EXPECT_NEAR(Turned("Arm_L"), 0.0f, 0.01f);
}

TEST_F(BossPoseTest, TheScorpionsTailStingsAndArchesToSpitAndAStunnedBossSways) {
    EnemyAI* scorpion = Boss(PropID::Z_Scorpion);
    ASSERT_NE(scorpion, nullptr);
    Turned("Sting");
    scorpion->anim->Play("Atk_1", 0, 0.5f);
    engine::Engine::RunFrames(1);
    EXPECT_GT(Turned("Sting"), 40.0f);
    scorpion->anim->Play("Skill", 0, 0.3f);
    engine::Engine::RunFrames(1);
    EXPECT_GT(Turned("Sting"), 60.0f);
    scorpion->anim->Play("Dizzy", 0, 0.25f);
    engine::Engine::RunFrames(1);
    // Measures the lean of the whole model, not of one part, so Turned is not used.
    EXPECT_GT(std::abs(model->LocalEulerAngles().z), 5.0f) << "rocking from side to side";
}

TEST_F(BossPoseTest, TheDragonsWingsBeatInTheAirAndAtTakeOffAndRestOnTheGround) {
    EnemyAI* dragon = Boss(PropID::Z_FieryDragon);
    ASSERT_NE(dragon, nullptr);
    Turned("Wing_L");
    engine::Engine::RunFrames(10);
    EXPECT_NEAR(Turned("Wing_L"), 0.0f, 0.01f) << "folded while it stands";
    // "aloft" is no flag but a raised baseOffset; the other two are animator flags of those names.
    for (const char* flight : {"aloft", "takeOff", "land"}) {
        SCOPED_TRACE(flight);
        if (std::string(flight) == "aloft")
            dragon->navMeshAgent->baseOffset = 9;
        else
            dragon->anim->SetBool(flight, true);
        // Start values outside what can be measured: an angle between rotations is at most 180, so
        // the first frame replaces 360.
        float least = 360, most = 0;
        // One angle cannot show a beat. A wing swinging between 10 and 45 degrees gives 35 and
        // passes; one held at 45 gives 0.
        for (int frame = 0; frame < 40; ++frame) {
            engine::Engine::RunFrames(1);
            least = std::min(least, Turned("Wing_L"));
            most = std::max(most, Turned("Wing_L"));
        }
        EXPECT_GT(most - least, 20.0f) << "a stroke up and down";
        // Height and flag are both put back, so each round tests its own cause alone.
        dragon->navMeshAgent->baseOffset = 0;
        dragon->anim->SetBool(flight, false);
    }
}

} // namespace
