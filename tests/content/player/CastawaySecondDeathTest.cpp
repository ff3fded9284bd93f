#include "game/core/CalculateUtils.h"
#include "tests/game/player/PlayerFixture.h"

namespace {

class CastawaySecondDeathTest : public PlayerFixture {
protected:
    float HeadHeight() const {
        return CalculateUtils::FindChlidInAll(player->GetTransform(), "head")->Position().y;
    }
};

// Brought back to life, the castaway stands; killed again, it falls again through the whole death clip
// rather than showing the last one's end at once.
TEST_F(CastawaySecondDeathTest, KilledAgainAfterComingBackTheCastawayFallsAgain) {
    player->Die();
    engine::Engine::RunFor(2);
    ASSERT_LT(HeadHeight(), 0.5f);
    player->PlayerResurgence(true);
    engine::Engine::RunFor(1);
    ASSERT_GT(HeadHeight(), 1.4f);

    player->Die();
    engine::Engine::RunFor(0.1f);
    EXPECT_GT(HeadHeight(), 1.0f) << "still falling";
    engine::Engine::RunFor(2);
    EXPECT_LT(HeadHeight(), 0.5f);
}

} // namespace
