#include "tests/game/creatures/CreatureFixture.h"

#include <ostream>
#include <string>

using engine::Vector3;
using KnapsackModule::PropID;

namespace {

// A creature hit while it waits out one of its timed phases (taking fright, catching its breath, about
// to chase, giving up a chase).
struct WaitingPhase {
    const char* name;
    PropID kind;
    AIState phase;
    AIState reaction;  // what the end of its hurt reaction leads to
    float provokeFrom; // how far off (along both axes) the player comes up
};
void PrintTo(const WaitingPhase& c, std::ostream* out) {
    *out << c.name;
}

class HurtReactionTest : public CreatureFixture, public testing::WithParamInterface<WaitingPhase> {
protected:
    // Provokes the creature, runs until it is in the phase and comes up to it for the blow.
    bool BringInto(EnemyAI* ai, const WaitingPhase& c) {
        const Vector3 home = ai->GetTransform()->Position();
        PlacePlayer(NearBy(ai, c));
        // To make a chaser give up the player runs off beyond its territory.
        if (c.phase == AIState::ChaseOver) {
            if (!RunUntil(ai, AIState::Chase, 3)) return false;
            PlacePlayer(home + Vector3(50, 0, 50));
        }
        if (!RunUntil(ai, c.phase, 10)) return false;
        PlacePlayer(NearBy(ai, c));
        return ai->aiState == c.phase;
    }
    static Vector3 NearBy(const EnemyAI* ai, const WaitingPhase& c) {
        return ai->GetTransform()->Position() - Vector3(c.provokeFrom, 0, c.provokeFrom);
    }
};

TEST_P(HurtReactionTest, TheHurtReactionPlaysToItsEndAndDecidesWhatFollows) {
    const WaitingPhase& c = GetParam();
    EnemyAI* ai = Spawn(c.kind, {-30, 0, -30});
    ASSERT_NE(ai, nullptr);
    ASSERT_TRUE(BringInto(ai, c));
    ai->SetHp(-10);
    ASSERT_EQ(ai->aiState, AIState::Hurt);
    RunSeconds(0.5f);
    EXPECT_EQ(ai->aiState, AIState::Hurt);
    EXPECT_EQ(Playing(ai), "Hurt");
    // Past the end of the phase's own wait too: the phase has nothing more to say.
    RunSeconds(0.7f);
    EXPECT_EQ(ai->aiState, c.reaction);
    EXPECT_FALSE(ai->isHurtting);
    EXPECT_FALSE(ai->navMeshAgent->IsStopped());
}

INSTANTIATE_TEST_SUITE_P(
    WaitingPhases, HurtReactionTest,
    testing::Values(
        WaitingPhase{"TakingFright", PropID::Z_DODO, AIState::ReadyToEscape, AIState::Escape, 3},
        WaitingPhase{"CatchingItsBreath", PropID::Z_DODO, AIState::EscapeOver, AIState::Escape, 3},
        WaitingPhase{"AboutToChase", PropID::Z_Velociraptor, AIState::ReadyToChase, AIState::Chase, 7},
        WaitingPhase{"GivingUpTheChase", PropID::Z_Velociraptor, AIState::ChaseOver, AIState::Chase, 7}),
    [](const testing::TestParamInfo<WaitingPhase>& info) { return std::string(info.param.name); });

} // namespace
