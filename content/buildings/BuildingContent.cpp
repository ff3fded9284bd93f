/*
 * Registers the builders for camp buildings, free-building pieces and crops plus one button
 * sprite, and separately assembles the scene's building manager. The manager gets its sprites
 * through a lookup by path, so registration has to come before CreateBuildMananger.
 */
#include "content/buildings/BuildingContent.h"

#include "content/buildings/CampBuildingPrefabs.h"
#include "content/buildings/CropPrefabs.h"
#include "content/buildings/PiecePrefabs.h"
#include "content/ui/UIBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/SpriteRegistry.h"
#include "game/building/BuildMananger.h"

namespace castaway {

namespace {

constexpr const char* kNormalSprite = "UI/hud_panel";
constexpr const char* kSelectedSprite = "UI/build_selected";

} // namespace

void InstallBuildingContent() {
    RegisterCampBuildingPrefabs();
    RegisterPiecePrefabs();
    RegisterCropPrefabs();
    UIBuilder::RegisterSprite(kSelectedSprite, engine::SpriteShape::RoundedRect,
                              engine::Color(1, 0.85f, 0.25f, 1), "", {64, 64});
}

void CreateBuildMananger(engine::Transform* buildings, engine::Transform* croplands,
                         engine::Transform* nativeBuildings) {
    auto* build = engine::GameObject::Create("BuildMananger")->AddComponent<BuildMananger>();
    build->buildings = buildings;
    build->croplands = croplands;
    build->nativeBuildings = nativeBuildings;
    engine::GameObject* pool = engine::GameObject::Create("BuildingsPool");
    // Inactive, so whatever is parked beneath it stays out of the scene: the child of an inactive
    // object is inactive too.
    pool->SetActive(false);
    build->buildingsPool = pool->GetTransform();
    build->normalImg = engine::SpriteRegistry::Find(kNormalSprite);
    // Relies on InstallBuildingContent having registered this path.
    build->selectedImg = engine::SpriteRegistry::Find(kSelectedSprite);
}

} // namespace castaway
