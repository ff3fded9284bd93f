/*
 * Shows the jackpot panel for the weapon prizes and then the equipment prizes, and looks at the
 * sprite on each row's image. The rows are read from the live panel, so booting, entering the game
 * and showing the panel come first, in that order.
 */
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/core/PathData.h"
#include "game/core/PropData.h"
#include "game/ui/JackpotPanel.h"
#include "game/ui/UIManager.h"
#include "tests/app/start/StartFixture.h"

#include <string>

namespace {

using PrizeIconsTest = StartFixture;

// Every row of both prize lists shows the prize's picture, not a tile with its name.
TEST_F(PrizeIconsTest, EveryPrizeRowHasAPicture) {
    Boot();
    EnterGameWith("newGameBt");
    for (const auto* table : {&PropData::LotteryWeaponData(), &PropData::LotteryEquipmentData()}) {
        UIManager::ShowJackpotPanel(*table);
        harness->Frames(2);
        engine::GameObject* object = UIManager::GetExistUIPanel(PathData::UIPanel_JackpotPanel);
        ASSERT_NE(object, nullptr);
        engine::Transform* items = object->GetComponent<JackpotPanel>()->items.Get();
        // Extra rows are allowed, but too few stop the test here, before GetChild is asked for a
        // row that isn't there.
        ASSERT_GE(items->ChildCount(), static_cast<int>(table->size()));
        for (size_t i = 0; i < table->size(); ++i) {
            engine::Transform* row = items->GetChild(static_cast<int>(i));
            const std::string id = std::to_string(static_cast<int>((*table)[i].propID));
            const engine::Transform* img = row->Find("img");
            ASSERT_NE(img, nullptr) << id;
            const auto& sprite = img->GetGameObject()->GetComponent<engine::Image>()->sprite;
            ASSERT_NE(sprite, nullptr) << id;
            // A missing picture doesn't end the loop, so one run reports each prize that lacks
            // one.
            EXPECT_NE(sprite->picture, nullptr) << "prize " << id << " drawn as the tile " << sprite->glyph;
        }
    }
}

} // namespace
