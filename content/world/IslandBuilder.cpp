/*
 * Turns an IslandLayout into scene objects: ground, sea, lakes, border walls, props and creature
 * spawn areas. Each public build step has two forms: one loads the layout and reports whether that
 * worked, the other takes a layout already in hand and does the building. The layout is not
 * cached, so building the island and its spawn areas through the loading forms reads and parses it
 * twice. Island coordinates run from 0 to the island's size, with the origin at a corner. Building
 * twice under the same parent adds a second set of objects, as only the group nodes are reused.
 */
#include "content/world/IslandBuilder.h"

#include "content/world/IslandTerrain.h"
#include "content/world/SpawnAreaData.h"
#include "content/world/WorldPropBuilder.h"
#include "content/world/WorldShapes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StandardShader.h"
#include "engine/render/TerrainMesh.h"
#include "engine/render/TerrainRenderer.h"

#include <map>
#include <memory>

namespace castaway {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr const char* kLayoutResource = "world/island";

// Finds a direct child by name or creates it, so items with the same group name end up under one
// node whatever order they come in. If two children share the name, the first is used.
GameObject* Group(const std::string& name, Transform* parent) {
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (parent->GetChild(i)->GetGameObject()->name == name) return parent->GetChild(i)->GetGameObject();
    return GameObject::Create(name, parent);
}

void BuildTerrain(Transform* parent, const IslandTerrain& terrain) {
    GameObject* ground = GameObject::Create("Terrain", parent);
    ground->layer = engine::LayerMask::NameToLayer("Terrain");
    engine::HeightField field = terrain.BuildHeightField();

    // Heightfield, for drawing, and HeightField, for physics, are different types whose names
    // differ in one letter's case. Both get the same samples, so the ground that is drawn matches
    // the ground that is hit.
    engine::Heightfield shape;
    shape.samplesX = field.columns;
    shape.samplesZ = field.rows;
    shape.sizeX = field.Width();
    shape.sizeZ = field.Length();
    shape.heights = field.heights;
    auto* renderer = ground->AddComponent<engine::TerrainRenderer>();
    renderer->tiles = engine::TerrainMesh::BuildTiles(shape, GroundPalette(terrain));
    // Gentle slopes under a high sun: the ground takes shadows but casts none worth its shadow pass.
    renderer->castShadows = false;
    // White, because the ground's colours come from the palette given to BuildTiles.
    renderer->SetSharedMaterial(WorldShapes::SharedMaterial(engine::Color::white()));

    // Moves the samples into the collider, so this must come after the drawing copy has been
    // filled; field must not be read afterwards.
    ground->AddComponent<engine::TerrainCollider>()->SetHeightField(std::move(field));
    ground->AddComponent<engine::NavMeshSource>();
}

// A water surface: drawn `drawn` across (round when `round`), hit by rays over `hit` across.
void BuildWater(Transform* parent, Vector3 centre, float drawn, float hit, bool round, const char* colour) {
    GameObject* water = GameObject::Create("Water", parent);
    water->layer = engine::LayerMask::NameToLayer("Water");
    Transform* t = water->GetTransform();
    t->SetLocalPosition(centre);
    const engine::PrimitiveType type = round ? engine::PrimitiveType::Cylinder : engine::PrimitiveType::Plane;
    // The round surface is a cylinder flattened to 2 cm. The plane has no thickness, so its y size
    // of 1 only keeps the scale usable for the division further down.
    t->SetLocalScale(WorldShapes::MeshScale(type, {drawn, round ? 0.02f : 1.0f, drawn}));
    water->AddComponent<engine::MeshFilter>()->mesh = engine::PrimitiveMesh::Get(type);
    auto material =
        std::make_shared<engine::Material>(std::string("Water_") + colour, engine::StandardShader::kWater);
    // Multiplying by white with an alpha of 0.78 leaves the hue alone and makes the water
    // see-through.
    material->SetColor(WorldShapes::Hex(colour) * engine::Color(1, 1, 1, 0.78f));
    water->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    // The collider is in the object's scaled space: undo the scale so `hit` is in metres.
    const Vector3 s = t->LocalScale();
    // Dividing by the scale cancels it: hit / s.x stretched by s.x is hit metres again. In metres
    // the trigger is 0.2 thick with its centre 0.1 down, so its top is level with the water's
    // surface. A scaled parent would break this, since only the local scale is undone.
    WorldShapes::Box(water, {0, -0.1f / s.y, 0}, {hit / s.x, 0.2f / s.y, hit / s.z}, true);
}

// Invisible walls just inside the island's border, up above the highest flight.
void BuildBoundary(Transform* parent, float size) {
    GameObject* boundary = GameObject::Create("Boundary", parent);
    boundary->layer = engine::LayerMask::NameToLayer("Collider");
    // Centred at height 100 and 240 tall, the walls run from -20 to 220. Moving each one in by
    // half its thickness puts its outer face on the border and its inner face 2 m inside.
    const float half = size * 0.5f, height = 240, thick = 2;
    WorldShapes::Box(boundary, {half, 100, thick * 0.5f}, {size, height, thick}, false);
    WorldShapes::Box(boundary, {half, 100, size - thick * 0.5f}, {size, height, thick}, false);
    WorldShapes::Box(boundary, {thick * 0.5f, 100, half}, {thick, height, size}, false);
    WorldShapes::Box(boundary, {size - thick * 0.5f, 100, half}, {thick, height, size}, false);
}

} // namespace

engine::TerrainPalette GroundPalette(const IslandTerrain& terrain) {
    engine::TerrainPalette palette;
    palette.sand = WorldShapes::Hex("#E3D3A0");
    palette.grass = WorldShapes::Hex("#5E9A3C");
    palette.rock = WorldShapes::Hex("#8C857A");
    // Sand stops at four fifths of the beach's height: with the sea at 10 and a beach height of 5,
    // grass starts at 14.
    palette.sandHeight =
        static_cast<float>(terrain.Settings().seaLevel + terrain.Settings().beachHeight * 0.8);
    palette.rockSlope = 0.2f;
    return palette;
}

std::optional<IslandLayout> LoadIslandLayout() {
    const std::optional<std::string> text = engine::Resources::LoadText(kLayoutResource);
    if (!text) return std::nullopt;
    std::string error;
    // Parse fills error when it returns nothing, and that reason goes into the log next to the
    // resource's name.
    std::optional<IslandLayout> layout = IslandLayout::Parse(*text, error);
    if (!layout)
        engine::Log::Error(std::string("Cannot read the island layout \"") + kLayoutResource +
                           "\": " + error);
    return layout;
}

bool BuildIsland(Transform* bigScene) {
    const std::optional<IslandLayout> layout = LoadIslandLayout();
    if (layout) BuildIsland(bigScene, *layout);
    return layout.has_value();
}

void BuildIsland(Transform* bigScene, const IslandLayout& layout) {
    const IslandTerrain terrain(layout.terrain);
    const TerrainSettings& s = layout.terrain;
    BuildTerrain(bigScene, terrain);
    const auto size = static_cast<float>(s.size);
    // The sea is drawn four times as wide as the island, from -1.5 to 2.5 times its size, so it
    // carries on past the border. Its trigger covers just the island's own square.
    BuildWater(bigScene, {size * 0.5f, static_cast<float>(s.seaLevel), size * 0.5f}, size * 4, size, false,
               "#2E86C1");
    for (const LakeFeature& lake : s.lakes) {
        GameObject* basin = GameObject::Create("Lake", bigScene);
        // The surface includes the shore band as well as the radius: radius 20 and shore 5 give a
        // disc 50 across. The basin object stays at the parent's origin, so the lake's coordinates
        // can be passed on unchanged.
        const auto across = static_cast<float>(2 * (lake.radius + lake.shore));
        BuildWater(basin->GetTransform(),
                   {static_cast<float>(lake.x), static_cast<float>(lake.level), static_cast<float>(lake.z)},
                   across, across, true, "#3BA3D0");
    }
    BuildBoundary(bigScene, size);

    Transform* props = GameObject::Create("Prop3D", bigScene)->GetTransform();
    for (const PropPlacement& placement : layout.props)
        WorldPropBuilder::Build(
            placement, Group(std::string(WorldPropBuilder::GroupOf(placement.kind)), props)->GetTransform());
}

bool BuildSpawnAreas(Transform* enemyBornPointList) {
    const std::optional<IslandLayout> layout = LoadIslandLayout();
    if (layout) BuildSpawnAreas(enemyBornPointList, *layout);
    return layout.has_value();
}

void BuildSpawnAreas(Transform* enemyBornPointList, const IslandLayout& layout) {
    for (const SpawnArea& area : layout.spawnAreas) {
        GameObject* object =
            GameObject::Create(area.name, Group(area.habitat, enemyBornPointList)->GetTransform());
        // The position is local to the habitat group, which is created without an offset, so it is
        // also the position within the list.
        object->GetTransform()->SetLocalPosition(area.position);
        auto* data = object->AddComponent<SpawnAreaData>();
        data->habitat = area.habitat;
        data->radius = area.radius;
        data->creatures = area.creatures;
    }
}

} // namespace castaway
