/*
 * Draws the same desert scene twice, before and after a boss's skill marker is shown, and counts
 * the pixels that turned redder. Player, scorpion and window size stay the same between the two
 * pictures, so the difference can be put down to the marker.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Material.h"
#include "game/creatures/AssetsManager.h"
#include "game/creatures/BossAI.h"
#include "game/creatures/SkillIndicator.h"
#include "game/player/PlayerCtrl.h"
#include "tests/app/start/StartFixture.h"
#include "tests/support/WindowPicture.h"
#include "tests/support/XvfbDisplay.h"

#include <cstdlib>

namespace {

using SkillAreaPictureTest = StartFixture;

// The scorpion's filled marker round the player's feet in the desert tints the floor red.
TEST_F(SkillAreaPictureTest, AFilledMarkerReddensTheArenaFloorRoundThePlayer) {
    if (!XvfbDisplay::Available()) GTEST_SKIP() << "Xvfb is not installed";
    WriteProgress({{"gold", 1280}, {"hpValue", 82}});
    Boot();
    EnterGameWith("continueBt");
    Scene().SwitchGameScenePrefabs("DesertScene");
    harness->Frames(70);
    PlayerCtrl* player = Scene().player.Get();
    const engine::Vector3 feet = player->GetTransform()->Position();
    engine::GameObject* object =
        AssetsManager::instance->GetEnemy("Z_Scorpion", feet + engine::Vector3(0, 0, 25), nullptr);
    ASSERT_NE(object, nullptr);
    auto* scorpion = object->GetComponent<BossAI>();
    // With its own behaviour switched off, the scorpion does not start skills of its own; the test
    // alone shows the marker.
    scorpion->SetEnabled(false);
    harness->Frames(2);
    const auto plain = DrawInWindow(data / "desert-plain.png", 960, 540);
    ASSERT_TRUE(plain) << "no picture";

    SkillIndicator* marker = scorpion->skillIndicator.Get();
    marker->ShowSkillArea(marker->GetSkillPos(), 5, 20, scorpion);
    harness->Frames(200);
    EXPECT_NEAR(marker->material->GetColor().a, 0.7f, 1e-3f);
    const auto marked = DrawInWindow(data / "desert-skill-area.png", 960, 540);
    ASSERT_TRUE(marked) << "no picture";
    // Equal sizes let one index address the same pixel in both pictures.
    ASSERT_EQ(marked->rgba.size(), plain->rgba.size());
    int reddened = 0;
    for (size_t i = 0; i < plain->rgba.size(); i += 4) {
        const int dr = int(marked->rgba[i]) - int(plain->rgba[i]);
        const int dg = int(marked->rgba[i + 1]) - int(plain->rgba[i + 1]);
        // Red must rise by more than 20 and outrun green by more than 20. A change of +50 red and
        // +5 green counts; +50 in both is mere brightening and does not.
        if (dr > 20 && dr > dg + 20) ++reddened;
    }
    // A disc of a few metres on the floor a few metres below the camera: thousands of pixels.
    EXPECT_GT(reddened, 2000);
}

} // namespace
