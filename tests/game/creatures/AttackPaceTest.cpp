/*
 * Measures the time between a creature's attacks while the frame length and the physics step vary.
 * The test spawns a raptor with the player in front of it, and an AttackClock component notes when
 * each attack starts as the engine is driven frame by frame. The gaps between those times are then
 * checked against the cool-down, and the indicator events are counted as bites.
 */
#include "tests/game/creatures/CreatureFixture.h"

#include "engine/core/Time.h"

using engine::Vector3;
using KnapsackModule::PropID;

namespace {

struct FramePace {
    const char* name;
    float frame;
    float step;
};

// Notes the physics time of every step on which the creature starts an attack.
class AttackClock : public engine::Behaviour {
public:
    engine::Handle<EnemyAI> creature;
    std::vector<float> starts;
    void FixedUpdate() override {
        const bool attacking = creature && creature->isAttack;
        // isAttack can stay set over several steps, so only the change from false to true counts
        // as a start.
        if (attacking && !wasAttacking) starts.push_back(engine::Time::fixedTime);
        wasAttacking = attacking;
    }

private:
    bool wasAttacking = false;
};

} // namespace

// A raptor biting a player who stands still attacks on its two-second cool-down (plus the one step its
// switch to attacking takes), at whatever pace the frames and physics steps come.
class AttackPaceTest : public CreatureFixture, public testing::WithParamInterface<FramePace> {};

TEST_P(AttackPaceTest, AttacksEveryTwoSecondsWhateverTheFrameLength) {
    EnemyAI* raptor = Spawn(PropID::Z_Velociraptor, {0, 0, 0});
    ASSERT_NE(raptor, nullptr);
    PlacePlayer(raptor->GetTransform()->Position() + raptor->GetTransform()->Forward() * 4);
    int bites = 0;
    EventListener::On<Vector3>(PathData::Event_ShowIndicator, [&bites](Vector3) { ++bites; });
    auto* clock = engine::GameObject::Create("AttackClock")->AddComponent<AttackClock>();
    clock->creature = raptor;
    engine::Time::fixedDeltaTime = GetParam().step;
    const auto run = [](float seconds) {
        for (float t = 0; t < seconds; t += GetParam().frame)
            engine::Engine::Frame(GetParam().frame);
    };
    // Waits at most 40 × 0.25 = 10 seconds, in short runs so that the measuring begins soon after
    // the first attack.
    for (int i = 0; i < 40 && clock->starts.empty(); ++i)
        run(0.25f);
    ASSERT_FALSE(clock->starts.empty()) << "the raptor never attacked";
    run(10);
    const auto& starts = clock->starts;
    // At the slowest pace allowed, 2.25 s with quarter-second steps, four more attacks take 9 s
    // and still fit into the 10 s run.
    ASSERT_GE(starts.size(), 5u) << "first at " << starts.front() << ", last at " << starts.back();
    for (size_t i = 1; i < starts.size(); ++i) {
        EXPECT_GE(starts[i] - starts[i - 1], 2.0f - 0.001f) << "attack " << i;
        EXPECT_LE(starts[i] - starts[i - 1], 2.0f + GetParam().step + 0.001f) << "attack " << i;
    }
    // The last attack may have started without having bitten yet, hence one fewer.
    EXPECT_GE(bites, static_cast<int>(starts.size()) - 1);
}

INSTANTIATE_TEST_SUITE_P(FramePaces, AttackPaceTest,
                         testing::Values(FramePace{"SixtyFramesASecond", 1.0f / 60, 0.02f},
                                         FramePace{"QuarterSecondFrames", 0.25f, 0.02f},
                                         FramePace{"QuarterSecondFramesAndSteps", 0.25f, 0.25f}),
                         [](const testing::TestParamInfo<FramePace>& info) { return info.param.name; });
