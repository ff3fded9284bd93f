/*
 * Builds the full map window: the painted island with the player's marker on the left, and the
 * title, colour key and close button on the right. The island is loaded once and used twice, by
 * Paint for the picture and by BuildKey for the swatches, so both take their colours from the same
 * source. The MapPanel component receives the background, the window and the map rectangle.
 */
#include "content/ui/MapPanelBuilder.h"

#include "content/ui/IslandPicture.h"
#include "content/ui/UIBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/PathData.h"
#include "game/ui/MapPanel.h"

#include <array>
#include <utility>

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using namespace UIBuilder;

namespace {

constexpr engine::Vector2 kMapWindow{1300, 1000};
// 880 units over 110 cells make each cell 8 units wide; a size that does not divide evenly gives
// fractional strips.
constexpr float kPicture = 880;
constexpr int kCells = 110;
constexpr float kKeyX = 500;

// The key of the grounds, in the window's right column.
void BuildKey(engine::Transform* window, const IslandPicture& island) {
    using Ground = IslandPicture::Ground;
    constexpr std::array<std::pair<Ground, const char*>, 7> kGrounds{{
        {Ground::Camp, "营地"},
        {Ground::Grass, "草地"},
        {Ground::Forest, "森林"},
        {Ground::Rock, "岩石"},
        {Ground::Sand, "沙滩"},
        {Ground::Lake, "湖泊"},
        {Ground::Sea, "海洋"},
    }};
    GameObject* key = MakeRect("key", window, {kKeyX, -20}, {220, 580});
    for (std::size_t i = 0; i < kGrounds.size(); ++i) {
        // Seven entries run from y 240 down to 240 - 80 * 6 = -240, inside the 580 high key. An
        // eighth would fall outside it.
        const float y = 240 - 80.0f * static_cast<float>(i);
        MakeImage("swatch", key->GetTransform(), {-70, y}, {52, 52}, island.ColorOf(kGrounds[i].first))
            ->raycastTarget = false;
        MakeText("name", key->GetTransform(), {30, y}, {130, 52}, kGrounds[i].second, 34,
                 TextAnchor::MiddleLeft);
    }
}

} // namespace

GameObject* BuildMapPanel() {
    GameObject* root = MakeFullScreen(PathData::UIPanel_MapPanel);
    auto* panel = root->AddComponent<MapPanel>();
    panel->panel = root->AddComponent<engine::Image>();
    engine::Image* window = MakeImage("scaleImg", root->GetTransform(), {0, 0}, kMapWindow, kWindow);
    panel->scaleImg = window;
    engine::Transform* w = window->GetTransform();
    MakeText("title", w, {kKeyX, 420}, {240, 70}, "地 图", 48);
    MakeButton(MapPanel::kCloseButton, w, {kKeyX, -420}, {200, 80}, kCancelGrey, "关 闭");

    // Filled with sea colour from the start, so when the island cannot be loaded a plain blue
    // square remains, with the marker but no key.
    engine::Image* picture = MakeImage("mapZooImg", w, {-180, 0}, {kPicture, kPicture}, IslandPicture::kSea);
    picture->raycastTarget = false;
    panel->mapZooImg = Rect(picture->GetGameObject());
    GameObject* content = MakeFullScreen("content", picture->GetTransform());
    const auto island = IslandPicture::Load();
    if (island) island->Paint(content->GetTransform(), kPicture, kCells);
    // Made after Paint so that the marker is drawn over the strips.
    engine::Image* marker =
        MakeImage("playerPos", content->GetTransform(), {0, 0}, {44, 44}, Color(1, 0.92f, 0.3f, 1));
    marker->sprite = engine::SpriteRegistry::Find("UI/hud_arrow");
    marker->raycastTarget = false;
    // Measures the marker from the lower-left corner, the same origin that Paint uses.
    Rect(marker->GetGameObject())->SetAnchors({0, 0}, {0, 0});
    if (island) BuildKey(w, *island);
    return root;
}
