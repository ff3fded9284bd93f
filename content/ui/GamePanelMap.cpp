// The HUD's small map (a picture of the island under a fixed player marker), its flags and rim pointers.
#include "content/ui/GamePanelBuilder.h"
#include "content/ui/IslandPicture.h"
#include "content/ui/MapPanelBuilder.h"
#include "content/ui/UIBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/PathData.h"
#include "game/ui/NavMark.h"
#include "game/ui/SmallMap.h"
#include "game/ui/UIMapIcon3D.h"

#include <string>

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace UIBuilder;

namespace {

// Side of the square frame. At two picture units per metre it spans 240 / 2 = 120 metres of the
// world, so changing this or the scale changes how much ground shows.
constexpr float kMapSize = 240;
// Pixels of the map picture per world metre, and the world metres of one picture cell.
constexpr float kPictureScale = 2;
constexpr int kCells = 60;
// Item icons are drawn for slots; on the map they shrink to a pin.
constexpr float kFlagIconScale = 0.45f;

// A flag: the marked object's icon, drawn at a small map's scale.
GameObject* BuildFlag() {
    // Built without a parent, so the caller attaches and places it. Anchors at {0, 0} make its
    // position count from the parent's lower left corner, the corner the small map's picture also
    // pivots on.
    GameObject* root = MakeRect("flg", nullptr, {0, 0}, {32, 32});
    Rect(root)->SetAnchors({0, 0}, {0, 0});
    // The scale sits on this middle node, so the 128 unit icon comes out about 58 wide while the
    // root keeps scale 1.
    GameObject* pin = MakeRect("pin", root->GetTransform(), {0, 0}, {32, 32});
    pin->GetTransform()->SetLocalScale({kFlagIconScale, kFlagIconScale, 1});
    MakeImage("icon", pin->GetTransform(), {0, 0}, {128, 128}, Color::white())->raycastTarget = false;
    return root;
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

// Stores the builder functions without running them; call it before the first load of these keys.
void InstallMapContent() {
    engine::Resources::Register(UIMapIcon3D::kFlagResource, BuildFlag);
    engine::Resources::Register(UIMapIcon3D::kNavMarkResource, BuildNavMark);
    engine::Resources::Register("UIPanel/" + PathData::UIPanel_MapPanel, BuildMapPanel);
}

GameObject* BuildSmallMap(engine::Transform* hud) {
    engine::Image* frame =
        MakeImage("map_bt", hud, {0, 0}, {kMapSize, kMapSize}, {0.08f, 0.10f, 0.12f, 0.85f});
    GameObject* root = frame->GetGameObject();
    root->AddComponent<engine::Button>();
    Rect(root)->SetAnchors({1, 1}, {1, 1});
    // Half the frame plus a margin of 20 gives -140 on both axes, counted from the upper right
    // corner.
    Rect(root)->SetAnchoredPosition({-kMapSize / 2 - 20, -kMapSize / 2 - 20});
    frame->sprite = engine::SpriteRegistry::Find("UI/hud_round");
    // Clips the children to the frame's round sprite, so the picture may extend past the frame.
    root->AddComponent<engine::Mask>();

    auto* map = root->AddComponent<SmallMap>();
    const float pictureSize = SmallMap::kWorldSize * kPictureScale;
    engine::Image* picture =
        MakeImage("map_img", root->GetTransform(), {0, 0}, {pictureSize, pictureSize}, IslandPicture::kSea);
    picture->raycastTarget = false;
    // With the pivot in the lower left corner, a point 50 metres from that corner lies 100 units
    // from the pivot.
    Rect(picture->GetGameObject())->SetPivot({0, 0});
    // When no island loads, the plain sea-coloured square stays and the rest of the map is still
    // built.
    if (const auto island = IslandPicture::Load())
        island->Paint(picture->GetTransform(), pictureSize, kCells);
    map->map_img = Rect(picture->GetGameObject());

    // A child of the frame, not of the picture, so it stays put when the picture moves.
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
