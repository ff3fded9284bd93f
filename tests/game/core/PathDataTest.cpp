/*
 * Checks the constant texts in PathData and the loading of its ad positions. LoadAdPositions fills
 * two static tables, OPPOID and currentADID, from a given text or, without an argument, from the
 * shipped settings. Since those tables outlive a test, the tests that load bad settings end by
 * loading the shipped ones again.
 */
#include "game/core/PathData.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <gtest/gtest.h>

namespace {

TEST(PathDataTest, NamesWhoseValuesDifferFromTheirFields) {
    // The first two fields hold a text that differs from their own name. Code has to go through
    // the field, because spelling out its name gives another string.
    EXPECT_EQ(PathData::Event_UpdateMountProgress, "Event_UpdateMountProperty");
    EXPECT_EQ(PathData::Event_UpdateKnapsackListFunctionButtonState, "Event_UpdateKnapsackListFunctionState");
    EXPECT_EQ(PathData::Event_UpdateGoldText, "Event_UpdateGoldText");
    EXPECT_EQ(PathData::UIPanel_KnapsackPanel, "KnapsackPanel");
    EXPECT_EQ(PathData::UIPanel_Tag_Prop, "Prop");
    EXPECT_EQ(PathData::GiftBagPanel, "GiftBagPanel");
    EXPECT_EQ(PathData::json_saveModuleData, "json_saveModuleData");
}

TEST(PathDataTest, TipsAndPlaceLinesInOrder) {
    // Checks the two ends and the third entry, so a line inserted near the front or added at the
    // back is noticed.
    EXPECT_EQ(PathData::loadTipsArr.front(), "如果遇到无法战胜的对手，最好的办法就是趁早逃跑");
    EXPECT_EQ(PathData::loadTipsArr[2], "趁早使用材料制造一台“淡水收集器”，让淡水饮用得到一个基本的保障");
    EXPECT_EQ(PathData::loadTipsArr.back(), "击败Boss能获得Boss身上丰富的资源");
    EXPECT_EQ(PathData::SiteDialog.front(), "这片区域土壤肥沃。看起来很适合种些东西。");
    EXPECT_EQ(PathData::SiteDialog.back(), "止血草可以迅速止血");
}

TEST(PathDataTest, ShippedAdPositionsHaveEveryPanelInOrder) {
    PathData::LoadAdPositions();
    // The order is that of the settings, not alphabetical (SettingPanel stands before
    // RewardPanel), so the table must keep insertion order; a sorted map would fail the
    // comparison.
    const std::vector<std::pair<std::string, std::size_t>> expected = {
        {"KnapsackPanel", 2}, {"SettingPanel", 2},    {"RewardPanel", 2},  {"MountPanel", 2},
        {"MailPanel", 2},     {"MysteryBoxPanel", 2}, {"GiftBagPanel", 3}, {"MakePanel", 2},
    };
    std::vector<std::pair<std::string, std::size_t>> rows;
    for (const auto& [panel, ids] : PathData::OPPOID())
        rows.emplace_back(panel, ids.size());
    EXPECT_EQ(rows, expected);
    ASSERT_EQ(PathData::currentADID().size(), expected.size());
    // After loading, every panel has an index of -1, which is not a position in its list.
    for (const auto& [panel, index] : PathData::currentADID())
        EXPECT_EQ(index, -1) << panel;
}

TEST(PathDataTest, UnreadableAdSettingsLeaveNoPositionsAndSayWhy) {
    // Four ways to be unreadable: not JSON, no interstitialPositions member, an id that is a
    // number, and an id that is empty. One bad id is enough to discard the whole table, and both
    // tables end up empty.
    for (const char* text :
         {"not json", R"({"other": 1})", R"({"interstitialPositions": {"MailPanel": [3]}})",
          R"({"interstitialPositions": {"MailPanel": [""]}})"}) {
        engine::Log::ClearCapture();
        PathData::LoadAdPositions(text);
        EXPECT_TRUE(PathData::OPPOID().empty()) << text;
        EXPECT_TRUE(PathData::currentADID().empty()) << text;
        EXPECT_TRUE(engine::Log::Contains("Ad position settings unreadable")) << text;
    }
    // A panel with an empty list is not an error but is left out, so of these two only MakePanel
    // remains.
    PathData::LoadAdPositions(R"({"interstitialPositions": {"MailPanel": [], "MakePanel": ["7"]}})");
    EXPECT_EQ(PathData::OPPOID().size(), 1u);
    EXPECT_EQ(PathData::OPPOID().at("MakePanel"), std::vector<std::string>{"7"});
    PathData::LoadAdPositions();
}

TEST(PathDataTest, MissingAdSettingsFileLeavesNoPositions) {
    const std::string root = engine::Resources::ContentRoot();
    engine::Resources::SetContentRoot(::testing::TempDir());
    engine::Log::ClearCapture();
    PathData::LoadAdPositions();
    // The content root is shared by the whole process, so it is put back straight after the load
    // and before the checks.
    engine::Resources::SetContentRoot(root);
    EXPECT_TRUE(PathData::OPPOID().empty());
    EXPECT_TRUE(engine::Log::Contains("Ad position settings unreadable"));
    PathData::LoadAdPositions();
    EXPECT_EQ(PathData::OPPOID().size(), 8u);
}

} // namespace
