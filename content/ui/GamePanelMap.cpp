// The HUD's small map: a picture of the island drawn from its zones, under a fixed player marker.
#include "content/ui/GamePanelBuilder.h"
#include "content/ui/UIBuilder.h"
#include "content/world/IslandBuilder.h"
#include "content/world/IslandTerrain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "game/ui/NavMark.h"
#include "game/ui/SmallMap.h"
#include "game/ui/UIMapIcon3D.h"

#include <string>

using castaway::IslandZone;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace UIBuilder;

namespace {

constexpr float kMapSize = 240;
// Pixels of the map picture per world metre, and the world metres of one picture cell.
constexpr float kPictureScale = 2;
constexpr int kCells = 60;
constexpr Color kSea{0.16f, 0.42f, 0.66f, 1};

Color ZoneColor(IslandZone zone) {
    switch (zone) {
    case IslandZone::Sea:
        return kSea;
    case IslandZone::Lake:
        return {0.25f, 0.60f, 0.82f, 1};
    case IslandZone::Beach:
    case IslandZone::LakeShore:
        return {0.90f, 0.82f, 0.58f, 1};
    case IslandZone::Grassland:
        return {0.45f, 0.68f, 0.32f, 1};
    case IslandZone::Forest:
        return {0.24f, 0.48f, 0.24f, 1};
    case IslandZone::Hills:
        return {0.55f, 0.50f, 0.40f, 1};
    case IslandZone::Peaks:
        return {0.72f, 0.70f, 0.68f, 1};
    case IslandZone::Camp:
        return {0.78f, 0.58f, 0.34f, 1};
    }
    return kSea;
}

bool Same(Color a, Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// The island's zones on a grid, each row's runs of one colour merged into one strip.
void PaintIsland(engine::Transform* picture, float pictureSize) {
    const auto layout = castaway::LoadIslandLayout();
    if (!layout) return;
    const castaway::IslandTerrain terrain(layout->terrain);
    const double worldCell = layout->terrain.size / kCells;
    const float cell = pictureSize / kCells;
    for (int row = 0; row < kCells; ++row) {
        const double z = (row + 0.5) * worldCell;
        int start = 0;
        Color run = ZoneColor(terrain.ZoneAt(0.5 * worldCell, z));
        for (int column = 1; column <= kCells; ++column) {
            const Color next = column < kCells ? ZoneColor(terrain.ZoneAt((column + 0.5) * worldCell, z))
                                               : Color(-1, -1, -1, 1);
            if (column < kCells && Same(next, run)) continue;
            if (!Same(run, kSea)) {
                const float width = cell * static_cast<float>(column - start);
                engine::Image* strip = MakeImage(
                    "land", picture,
                    {cell * static_cast<float>(start) + width / 2, cell * (static_cast<float>(row) + 0.5f)},
                    {width, cell}, run);
                Rect(strip->GetGameObject())->SetAnchors({0, 0}, {0, 0});
                strip->raycastTarget = false;
            }
            start = column;
            run = next;
        }
    }
}

// A flag: a pin whose child shows the marked object's icon.
GameObject* BuildFlag() {
    engine::Image* pin = MakeImage("flg", nullptr, {0, 0}, {24, 24}, Color(1, 0.25f, 0.2f, 1));
    pin->sprite = engine::SpriteRegistry::Find("UI/hud_round");
    pin->raycastTarget = false;
    Rect(pin->GetGameObject())->SetAnchors({0, 0}, {0, 0});
    engine::Image* icon = MakeImage("icon", pin->GetTransform(), {0, 0}, {128, 128}, Color::white());
    icon->raycastTarget = false;
    return pin->GetGameObject();
}

GameObject* BuildNavMark() {
    GameObject* root = MakeRect("navMarkIcon", nullptr, {0, 0}, {30, 30});
    engine::Image* arrow = MakeImage("markImg", root->GetTransform(), {0, 0}, {30, 30}, Color::white());
    arrow->sprite = engine::SpriteRegistry::Find("UI/hud_arrow");
    arrow->raycastTarget = false;
    root->AddComponent<NavMark>();
    return root;
}

} // namespace

void InstallMapContent() {
    engine::Resources::Register(UIMapIcon3D::kFlagResource, BuildFlag);
    engine::Resources::Register(UIMapIcon3D::kNavMarkResource, BuildNavMark);
}

GameObject* BuildSmallMap(engine::Transform* hud) {
    engine::Image* frame =
        MakeImage("map_bt", hud, {0, 0}, {kMapSize, kMapSize}, {0.08f, 0.10f, 0.12f, 0.85f});
    GameObject* root = frame->GetGameObject();
    root->AddComponent<engine::Button>();
    Rect(root)->SetAnchors({1, 1}, {1, 1});
    Rect(root)->SetAnchoredPosition({-kMapSize / 2 - 20, -kMapSize / 2 - 20});
    frame->sprite = engine::SpriteRegistry::Find("UI/hud_round");
    root->AddComponent<engine::Mask>();

    auto* map = root->AddComponent<SmallMap>();
    const float pictureSize = SmallMap::kWorldSize * kPictureScale;
    engine::Image* picture =
        MakeImage("map_img", root->GetTransform(), {0, 0}, {pictureSize, pictureSize}, kSea);
    picture->raycastTarget = false;
    Rect(picture->GetGameObject())->SetPivot({0, 0});
    PaintIsland(picture->GetTransform(), pictureSize);
    map->map_img = Rect(picture->GetGameObject());

    map->center = MakeRect("center", root->GetTransform(), {0, 0}, {kMapSize, kMapSize})->GetTransform();
    engine::Image* marker =
        MakeImage("player_img", root->GetTransform(), {0, 0}, {34, 34}, Color(1, 0.92f, 0.3f, 1));
    marker->sprite = engine::SpriteRegistry::Find("UI/hud_arrow");
    marker->raycastTarget = false;
    map->player_img = Rect(marker->GetGameObject());
    engine::Text* caption = MakeText("caption", root->GetTransform(), {0, -kMapSize / 2 + 22}, {kMapSize, 36},
                                     "地图", 24, engine::TextAnchor::MiddleCenter, Color::white());
    caption->raycastTarget = false;
    return root;
}
