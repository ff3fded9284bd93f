/*
 * Checks how item icons are described from the shipped tables and pictures: the text tile, its
 * colour and the optional picture. The fixture loads the tables and points the content root at the
 * source tree for each test, then puts the old root back. Names are asked for in the full
 * "Sprite2D/" form, and one test goes through the sprite registry instead of asking directly.
 */
#include "content/ui/ItemIcons.h"

#include "engine/core/Resources.h"
#include "engine/ui/SpriteRegistry.h"
#include "tests/content/ShippedTables.h"

#include <set>
#include <string>

namespace {

class ItemIconsTest : public testing::Test {
protected:
    void SetUp() override {
        LoadShippedTables();
        engine::Resources::SetContentRoot(CASTAWAY_SOURCE_DIR "/content");
    }
    void TearDown() override { engine::Resources::SetContentRoot(savedRoot); }
    static std::string Glyph(const std::string& name) {
        const auto icon = ItemIcons::Describe(name);
        return icon ? icon->glyph : "<none>";
    }
    // Read while the fixture is constructed, before SetUp changes the root, so TearDown can
    // restore the earlier one.
    const std::string savedRoot = engine::Resources::ContentRoot();
};

TEST_F(ItemIconsTest, EveryItemAndCreatureHasAnIconWithItsName) {
    // A set, because several rows may share a skin and one check for each is enough.
    std::set<std::string> skins;
    auto collect = [&skins](const auto& rows) {
        for (const auto& row : rows)
            skins.insert(row.skin);
    };
    collect(PropData::MaterialJsonData());
    collect(PropData::ConsumablesJsonData());
    collect(PropData::WeaponJsonData());
    collect(PropData::EquipmentJsonData());
    collect(PropData::BulidingJsonData());
    collect(PropData::MapAssetsZooData());
    // Keeps the loop below from passing on empty or barely loaded tables.
    ASSERT_GT(skins.size(), 100u);
    for (const std::string& skin : skins) {
        const auto icon = ItemIcons::Describe("Sprite2D/" + skin);
        ASSERT_TRUE(icon) << skin;
        EXPECT_FALSE(icon->glyph.empty()) << skin;
    }
}

TEST_F(ItemIconsTest, ShortNamesStayOnOneLineAndLongOnesBreakAfterTwoCharacters) {
    EXPECT_EQ(Glyph("Sprite2D/W_Rock_Axe"), "石斧");
    int checked = 0;
    for (const auto& row : PropData::EquipmentJsonData())
        if (row.name == "毛皮帽子") {
            EXPECT_EQ(Glyph("Sprite2D/" + row.skin), "毛皮\n帽子");
            ++checked;
        }
    // Fails if no row has that name, in which case the comparison above would never have run.
    EXPECT_EQ(checked, 1);
    // The bare skin name is no sprite name; without the prefix there is no icon.
    EXPECT_EQ(Glyph("W_Rock_Axe"), "<none>");
    EXPECT_EQ(Glyph("Sprite2D/W_Nothing"), "<none>");
}

TEST_F(ItemIconsTest, WeaponsOfAnotherRarityHaveAnotherColour) {
    const auto stone = ItemIcons::Describe("Sprite2D/W_Rock_Axe");
    const auto iron = ItemIcons::Describe("Sprite2D/W_Iron_Axe");
    ASSERT_TRUE(stone && iron);
    EXPECT_FALSE(stone->color == iron->color);
}

TEST_F(ItemIconsTest, ShippedPicturesAreDrawnAndAnItemWithoutOneKeepsItsTextTile) {
    const auto axe = ItemIcons::Describe("Sprite2D/W_Iron_Axe");
    ASSERT_TRUE(axe && axe->picture);
    EXPECT_EQ(axe->picture->width, 128);
    const auto& alpha = axe->picture->rgba;
    int covered = 0;
    // Pixels are four bytes with alpha last, so starting at 3 and stepping by 4 visits the alpha
    // values alone; those above half count as covered.
    for (size_t i = 3; i < alpha.size(); i += 4)
        covered += alpha[i] > 128;
    // An axe covers part of its square, not none of it and not all of it.
    EXPECT_GT(covered, 128 * 128 / 10);
    // Of 16384 pixels, more than 1638 and fewer than 14745 must be covered.
    EXPECT_LT(covered, 128 * 128 * 9 / 10);
    // With a root that holds no pictures the same item must still be described, with its text and
    // a null picture.
    engine::Resources::SetContentRoot(CASTAWAY_SOURCE_DIR "/no-such-folder");
    const auto tile = ItemIcons::Describe("Sprite2D/W_Iron_Axe");
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->picture, nullptr);
    EXPECT_EQ(tile->glyph, "铁斧");
}

TEST_F(ItemIconsTest, InstalledIconsAreFoundByName) {
    ItemIcons::Install();
    const auto icon = engine::SpriteRegistry::Find("Sprite2D/W_Rock_Axe");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->glyph, "石斧");
    // The maker is shared by the whole program, so it is cleared for the tests that follow.
    engine::SpriteRegistry::SetMaker({});
}

} // namespace
