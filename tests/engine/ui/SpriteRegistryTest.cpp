/*
 * Checks sprite lookup by name, for sprites registered beforehand and for those a maker function
 * describes on demand. The registry is shared by the whole program, so each test clears it at the
 * start and at the end.
 */
#include "UITestScene.h"

#include "engine/ui/SpriteRegistry.h"

using namespace engine;

using SpriteRegistryTest = UITestScene;

TEST_F(SpriteRegistryTest, SpritesByNameAndNativeSize) {
    SpriteRegistry::Clear();
    Sprite axe;
    axe.name = "Sprite2D/W_Rock_Axe";
    axe.color = Color{0.5f, 0.4f, 0.3f, 1};
    axe.shape = SpriteShape::RoundedRect;
    axe.glyph = "斧";
    axe.size = {120, 96};
    SpriteRegistry::Register(axe);
    EXPECT_TRUE(SpriteRegistry::Exists("Sprite2D/W_Rock_Axe"));
    EXPECT_EQ(SpriteRegistry::Find("Sprite2D/W_Rock_Axe_Lv3"), nullptr); // missing: none

    GameObject* icon = Make("img", nullptr, {0, 0}, {10, 10});
    auto* image = icon->GetComponent<Image>();
    image->SetSprite("Sprite2D/W_Rock_Axe");
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->sprite->glyph, "斧");
    // The rectangle starts at 10 x 10, so the new size can only come from the sprite.
    image->SetNativeSize();
    EXPECT_EQ(Rect(icon)->GetRect().Size(), Vector2(120, 96));
    // An unknown name empties the image and does not leave the old sprite showing.
    image->SetSprite("Sprite2D/none");
    EXPECT_EQ(image->sprite, nullptr);
    SpriteRegistry::Clear();
}

TEST_F(SpriteRegistryTest, TheMakerDescribesUnregisteredNamesOnceAndOnlyTheOnesItKnows) {
    SpriteRegistry::Clear();
    int made = 0;
    SpriteRegistry::SetMaker([&made](std::string_view name) -> std::optional<Sprite> {
        if (!name.starts_with("Sprite2D/")) return std::nullopt;
        ++made;
        Sprite sprite;
        // The prefix is nine characters long, so this takes the first character after it, W for
        // the axe.
        sprite.glyph = std::string(name.substr(9, 1));
        return sprite;
    });
    const auto first = SpriteRegistry::Find("Sprite2D/W_Rock_Axe");
    ASSERT_NE(first, nullptr);
    // The maker never sets a name, so the registry has to fill it in.
    EXPECT_EQ(first->name, "Sprite2D/W_Rock_Axe");
    EXPECT_EQ(first->glyph, "W");
    // The same pointer and a count of one show that the made sprite is kept.
    EXPECT_EQ(SpriteRegistry::Find("Sprite2D/W_Rock_Axe"), first);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(SpriteRegistry::Find("UI/none"), nullptr);
    // The maker refers to a local counter, so it has to be removed before the test returns.
    SpriteRegistry::SetMaker({});
    SpriteRegistry::Clear();
}
