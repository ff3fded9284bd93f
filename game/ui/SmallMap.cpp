/*
 * Keeps the small map following the player and opens the large map with the player's marker in
 * place. Both use MapPoint to turn a world position into map units, but the small map shifts its
 * image against the player each frame, while the large one moves the marker over the map, once per
 * ShowMap.
 */
#include "game/ui/SmallMap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/PathData.h"
#include "game/missions/GuidanceMananger.h"
#include "game/ui/MapPanel.h"
#include "game/ui/UIManager.h"

using engine::Vector2;
using engine::Vector3;

namespace {

Vector2 SizeOf(const engine::RectTransform* rect) {
    const engine::Rect r = rect->GetRect();
    return {r.width, r.height};
}

} // namespace

Vector2 SmallMap::MapPoint(Vector3 world, Vector2 mapSize) {
    // World x and z become map x and y, and height is ignored: on a map 500 wide, an x of a
    // quarter of kWorldSize gives 125.
    return {world.x * mapSize.x / kWorldSize, world.z * mapSize.y / kWorldSize};
}

void SmallMap::Awake() {
    if (!instance) instance = this;
}

void SmallMap::OnDestroy() {
    // Only the registered map clears the instance, so destroying a second one leaves the first in
    // place.
    if (instance == this) instance.Reset();
}

void SmallMap::Start() {
    FindPlayer();
}

void SmallMap::FindPlayer() {
    if (player) return;
    if (engine::GameObject* found = engine::GameObject::Find("Player")) player = found->GetTransform();
}

// Needs player to be set; both callers run FindPlayer and test it first.
float SmallMap::PlayerYaw() const {
    // A rider sits on the mount, so its world yaw is the mount's.
    return player->EulerAngles().y;
}

void SmallMap::LateUpdate() {
    FindPlayer();
    if (!player || !map_img) return;
    // Negated because the map moves against the player: a map point of (30, -10) puts the image at
    // (-30, 10).
    map_img->SetAnchoredPosition(-MapPoint(player->Position(), SizeOf(map_img.Get())));
    if (player_img) player_img->SetLocalEulerAngles({0, 0, -PlayerYaw()});
}

void SmallMap::ShowMap() {
    engine::GameObject* shown = UIManager::ShowUIPanel(PathData::UIPanel_MapPanel);
    // Done before the checks below, so the guide's bubble is hidden even when the marker cannot be
    // placed.
    if (GuidanceMananger::IsGuiding() && GuidanceMananger::instance && GuidanceMananger::instance->tipsText)
        if (engine::Transform* bubble = GuidanceMananger::instance->tipsText->GetTransform()->Parent())
            bubble->GetGameObject()->SetActive(false);
    const auto* panel = shown ? shown->GetComponent<MapPanel>() : nullptr;
    FindPlayer();
    if (!panel || !panel->mapZooImg || !player || panel->mapZooImg->ChildCount() == 0) return;
    mapZooImg = panel->mapZooImg;
    auto* marker = engine::RectTransform::From(mapZooImg->GetChild(0)->Find("playerPos"));
    if (!marker) return;
    marker->SetAnchoredPosition(MapPoint(player->Position(), SizeOf(mapZooImg.Get())));
    marker->SetLocalEulerAngles({0, 0, -PlayerYaw()});
}

void SmallMap::CloseMap() {
    UIManager::HidePnael(PathData::UIPanel_MapPanel);
}
