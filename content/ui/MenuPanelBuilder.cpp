/*
 * Draws the main menu from plain coloured shapes and adds its buttons. InstallMenuPanelContent
 * registers the two sprites and the builder, and has to run first because the shapes look their
 * sprites up by name while the panel is being built. BuildMenuPanel then adds sky, sea, island,
 * title and buttons in that order; later objects cover earlier ones, so the order of the calls is
 * the order of depth. Bands stretch with the screen, while the other shapes have fixed positions
 * and sizes.
 */
#include "content/ui/MenuPanelBuilder.h"

#include "content/ui/UIBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/PathData.h"
#include "game/scene/MenuPanel.h"

#include <cmath>
#include <string>

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace UIBuilder;

namespace {

// A sunset from high to low, then the sea.
constexpr Color kSkyBands[] = {{0.93f, 0.47f, 0.28f, 1},
                               {0.96f, 0.56f, 0.31f, 1},
                               {0.98f, 0.65f, 0.36f, 1},
                               {0.99f, 0.74f, 0.45f, 1},
                               {1.00f, 0.83f, 0.56f, 1}};
constexpr float kHorizon = 0.38f; // of the screen's height
constexpr Color kSun{1.00f, 0.90f, 0.62f, 1};
constexpr Color kSea{0.11f, 0.43f, 0.60f, 1};
constexpr Color kFarSea{0.22f, 0.56f, 0.70f, 1};
constexpr Color kSand{0.95f, 0.85f, 0.60f, 1};
constexpr Color kWetSand{0.82f, 0.70f, 0.47f, 1};
constexpr Color kTrunk{0.55f, 0.38f, 0.22f, 1};
constexpr Color kLeaf{0.17f, 0.50f, 0.22f, 1};
constexpr Color kLightLeaf{0.27f, 0.62f, 0.28f, 1};
constexpr Color kCoconut{0.40f, 0.26f, 0.14f, 1};
constexpr Color kMainButton{0.91f, 0.52f, 0.16f, 1};
constexpr Color kQuitButton{0.30f, 0.20f, 0.12f, 0.82f};
constexpr Color kSmallButton{0.26f, 0.17f, 0.10f, 0.72f};

struct CornerButton {
    const char* name;
    const char* label;
};

// One piece of scenery that ignores touches. The turn is in degrees about z, and a negative one
// leans the shape to the right, as the palm's trunk does.
engine::Image* Shape(const std::string& name, engine::Transform* parent, Vector2 at, Vector2 size,
                     Color colour, const char* sprite, float turn = 0) {
    engine::Image* image = MakeImage(name, parent, at, size, colour);
    image->raycastTarget = false;
    image->sprite = engine::SpriteRegistry::Find(sprite);
    if (turn != 0) image->GetTransform()->SetLocalEulerAngles({0, 0, turn});
    return image;
}

// A strip across the whole width between two heights (shares of the screen), however wide it is.
void Band(const std::string& name, engine::Transform* parent, float from, float to, Color colour) {
    engine::Image* band = MakeImage(name, parent, {0, 0}, {0, 0}, colour);
    band->raycastTarget = false;
    engine::RectTransform* rect = Rect(band->GetGameObject());
    // The anchors alone define the strip; with a size delta of zero it fills exactly the span
    // between them at any screen size.
    rect->SetAnchors({0, from}, {1, to});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
}

void Sky(engine::Transform* t) {
    constexpr int kBands = static_cast<int>(std::size(kSkyBands));
    for (int i = 0; i < kBands; ++i) {
        // Five bands share the 0.62 above the horizon, 0.124 each: the first runs from 1 to 0.876,
        // the last from 0.504 to 0.38. Both edges use the same formula, so one band's bottom is
        // the next one's top and no gap opens.
        const float top = 1 - (1 - kHorizon) * static_cast<float>(i) / kBands;
        const float bottom = 1 - (1 - kHorizon) * static_cast<float>(i + 1) / kBands;
        Band("sky_" + std::to_string(i), t, bottom, top, kSkyBands[i]);
    }
    // At a height of 1080 the horizon lies near y -130, while the sun reaches from -240 to 60. The
    // sea, drawn later, hides its lower part and makes it look half set.
    Shape("sun_glow", t, {330, -90}, {520, 520}, Color(1, 0.93f, 0.7f, 0.28f), "UI/menu_round");
    Shape("sun", t, {330, -90}, {300, 300}, kSun, "UI/menu_round");
}

void Sea(engine::Transform* t) {
    Band("sea", t, 0, kHorizon, kSea);
    // Drawn over the top 3% of the sea as a lighter line at the horizon.
    Band("far_sea", t, kHorizon - 0.03f, kHorizon, kFarSea);
    // The sun's path on the water and a few crests.
    for (int i = 0; i < 5; ++i) {
        // Going down from y -150 to -302, the glints narrow from 260 to 100 and fade from 0.55 to
        // 0.23.
        const float f = static_cast<float>(i);
        Shape("glint", t, {330, -150 - 38 * f}, {260 - 40 * f, 10}, Color(1, 0.9f, 0.6f, 0.55f - 0.08f * f),
              "UI/menu_button");
    }
    const Vector2 crests[] = {{-780, -240}, {-80, -200}, {620, -330}, {80, -420}, {-640, -460}, {760, -470}};
    for (Vector2 at : crests)
        Shape("crest", t, at, {150, 8}, Color(1, 1, 1, 0.3f), "UI/menu_button");
}

// The island with a palm leaning over it: a trunk of turned segments under a crown of leaves.
void Island(engine::Transform* t) {
    // Wider, taller and 10 lower than the island drawn over it, so a rim of wet sand shows,
    // broadest at the bottom.
    Shape("shore", t, {-470, -300}, {900, 190}, kWetSand, "UI/menu_round");
    Shape("island", t, {-470, -290}, {840, 160}, kSand, "UI/menu_round");
    Shape("dune", t, {-560, -268}, {380, 70}, Color(0.98f, 0.9f, 0.68f, 1), "UI/menu_round");
    constexpr int kSegments = 8;
    Vector2 at{-600, -250};
    for (int i = 0; i < kSegments; ++i) {
        // The lean grows from 4 degrees at the root to 28.5 at the eighth segment, which bends the
        // trunk to the right.
        const float lean = 4 + 3.5f * static_cast<float>(i);
        Shape("palm", t, at, {44 - 2.0f * static_cast<float>(i), 64},
              i % 2 ? kTrunk : Color(0.6f, 0.43f, 0.26f, 1), "UI/menu_button", -lean);
        const float radians = lean * 3.14159265f / 180;
        // Moves on by 52 along the lean, less than the segment length of 64, so neighbours overlap
        // and the bend shows no gaps. From (-600, -250) the first step leads to about (-596,
        // -198).
        at = at + Vector2{std::sin(radians) * 52, std::cos(radians) * 52};
    }
    // The loop has already moved one step past the last segment, so this is the top of the trunk.
    const Vector2 crown = at;
    // Directions around the crown in degrees. The upright leaf comes last so that it lies over the
    // others.
    const float leaves[] = {-15, 20, 55, 125, 160, 195, 90};
    for (int i = 0; i < static_cast<int>(std::size(leaves)); ++i) {
        const float radians = leaves[i] * 3.14159265f / 180;
        // The centre of a leaf, on a flat ellipse 120 wide and 50 high to each side, lowered by
        // 20. At 20 degrees that is about (113, -3) from the crown.
        const Vector2 tip{std::cos(radians) * 120, std::sin(radians) * 50 - 20};
        // Leaves on the left are turned by half a circle less and tilted the other way, which
        // mirrors the right side: 20 becomes 40 and 160 becomes -40.
        Shape("palm_top", t, crown + tip, {270, 58}, i % 2 ? kLightLeaf : kLeaf, "UI/menu_round",
              leaves[i] > 90 ? leaves[i] - 180 - 20 : leaves[i] + 20);
    }
    for (Vector2 nut : {Vector2{-16, -26}, Vector2{14, -30}, Vector2{0, -44}})
        Shape("coconut", t, crown + nut, {30, 30}, kCoconut, "UI/menu_round");
}

void Title(engine::Transform* t) {
    // The shadow is offset by 6 to the right and 6 down, and is made before the title so that it
    // stays behind it.
    MakeText("title_shadow", t, {6, 324}, {1400, 180}, "荒岛求生", 120, engine::TextAnchor::MiddleCenter,
             Color(0.45f, 0.16f, 0.06f, 0.45f))
        ->raycastTarget = false;
    MakeText("title", t, {0, 330}, {1400, 180}, "荒岛求生", 120, engine::TextAnchor::MiddleCenter,
             Color::white());
    MakeText("subtitle", t, {0, 220}, {1400, 80}, "在恐龙岛上活下去", 44, engine::TextAnchor::MiddleCenter,
             Color(1, 0.97f, 0.9f, 1));
}

engine::Button* Rounded(const std::string& name, engine::Transform* t, Vector2 at, Vector2 size, Color colour,
                        const std::string& label) {
    engine::Button* button = MakeButton(name, t, at, size, colour, label);
    // Replaces only the sprite; the colour given to MakeButton stays on the image.
    button->GetGameObject()->GetComponent<engine::Image>()->sprite =
        engine::SpriteRegistry::Find("UI/menu_button");
    return button;
}

} // namespace

void InstallMenuPanelContent() {
    // Both sprites are registered in white, so that one shape can serve many colours, each set on
    // the image that uses it.
    RegisterSprite("UI/menu_round", engine::SpriteShape::Circle, Color::white(), "", {256, 128});
    RegisterSprite("UI/menu_button", engine::SpriteShape::RoundedRect, Color::white(), "", {128, 64});
    engine::Resources::Register("UIPanel/" + PathData::UIPanel_MenuPanel, BuildMenuPanel);
}

GameObject* BuildMenuPanel() {
    GameObject* root = MakeFullScreen(PathData::UIPanel_MenuPanel);
    root->AddComponent<engine::Image>()->color = kSkyBands[0];
    auto* panel = root->AddComponent<MenuPanel>();
    engine::Transform* t = root->GetTransform();

    // The scenery, drawn behind everything and never hit.
    Sky(t);
    Sea(t);
    Island(t);
    Title(t);

    Rounded("newGameBt", t, {0, 40}, {520, 130}, kMainButton, "新游戏");
    panel->continueBt =
        Rounded("continueBt", t, {0, -120}, {520, 130}, kMainButton, "继续游戏")->GetGameObject();
    Rounded("quitGameBt", t, {0, -280}, {520, 110}, kQuitButton, "退出游戏");

    const CornerButton corner[] = {{"setting_bt", "设置"}, {"knapsack_bt", "背包"}, {"signin_bt", "签到"},
                                   {"help_bt", "帮助"},    {"more_bt", "更多"},     {"ys_bt", "隐私"}};
    // Six buttons go down the right side from y 420 to -130. Steps of 110 leave 20 between buttons
    // 90 high.
    float y = 420;
    for (const CornerButton& button : corner) {
        Rounded(button.name, t, {820, y}, {180, 90}, kSmallButton, button.label);
        y -= 110;
    }
    return root;
}
