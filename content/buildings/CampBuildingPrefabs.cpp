/*
 * Builds the camp's buildings out of primitive parts and registers a builder for each under its
 * resource path. A model function such as Bed or House returns a BuildingModel, and CampBuilding
 * wraps it in a root whose trigger and obstacle are sized from the merged bounds, so a change of
 * shape carries over to both. Models stand on y = 0, and on those with a front it faces +z. The
 * pens go another way: CampBuilder makes them from the island's layout.
 */
#include "content/buildings/CampBuildingPrefabs.h"

#include "content/buildings/BuildingModel.h"
#include "content/world/CampBuilder.h"
#include "content/world/IslandBuilder.h"
#include "content/world/WorldShapes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/LayerMask.h"

#include <cmath>
#include <functional>
#include <string>

namespace castaway {

using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

namespace {

// Diagonal of a square over its side. House uses it to size parts turned by 45 degrees.
constexpr float kSqrt2 = 1.41421356f;

// The reach round a building within which the player can use it.
constexpr float kUseMargin = 1.2f;

constexpr const char* kWood = "#8B5A2B";
constexpr const char* kDarkWood = "#5E3B1C";
constexpr const char* kPlank = "#B07A45";
constexpr const char* kStone = "#8C8C88";
constexpr const char* kIron = "#5A5F66";
constexpr const char* kThatch = "#C9A55A";

// The building root: on the layer "Building" with the tag the player's trigger reads, a trigger box
// round the model, a navigation obstacle, and the model as its last child.
GameObject* CampBuilding(const char* name, const char* tag, const BuildingModel& model) {
    GameObject* root = GameObject::Create(name);
    root->tag = tag;
    root->layer = engine::LayerMask::NameToLayer("Building");
    const engine::Bounds b = model.Merged().bounds;
    const Vector3 size = b.Size();
    // The margin counts twice because it applies on both sides: a model 2 m wide gets a trigger
    // 4.4 m wide. Height gains only 0.2 m above and below.
    WorldShapes::Box(root, b.center, size + Vector3(kUseMargin * 2, 0.4f, kUseMargin * 2), true);
    auto* obstacle = root->AddComponent<engine::NavMeshObstacle>();
    obstacle->center = b.center;
    // The bare model size, without the use margin, so the player can walk into the trigger and
    // still be kept out of the building itself.
    obstacle->size = size;
    model.Attach(root->GetTransform(), name);
    return root;
}

BuildingModel Bed() {
    BuildingModel m;
    m.Box({0, 0.2f, 0}, {1.1f, 0.25f, 2.1f}, kWood);
    for (float x : {-0.5f, 0.5f})
        for (float z : {-1.0f, 1.0f})
            m.Box({x, 0.1f, z}, {0.1f, 0.2f, 0.1f}, kDarkWood);
    m.Box({0, 0.65f, -1.0f}, {1.1f, 0.9f, 0.1f}, kDarkWood);
    // The mattress spans y 0.325 to 0.475, its underside level with the top of the frame.
    m.Box({0, 0.4f, 0.05f}, {1.0f, 0.15f, 1.95f}, "#F2EEE3");
    m.Box({0, 0.52f, -0.75f}, {0.7f, 0.12f, 0.35f}, "#FFFFFF");
    // The blanket is 0.04 wider than the mattress and starts 0.025 below its top, so it wraps the
    // edges and no two faces share a plane.
    m.Box({0, 0.5f, 0.35f}, {1.04f, 0.1f, 1.25f}, "#B5403A");
    return m;
}

BuildingModel Storage() {
    BuildingModel m;
    m.Box({0, 0.3f, 0}, {1.0f, 0.6f, 0.6f}, kWood);
    // A cylinder laid along x by the 90 degree roll. Its centre sits on the box's top edge at 0.6
    // and its diameter equals the box's depth, so the upper half shows as a rounded lid reaching y
    // 0.9.
    m.Add(PrimitiveType::Cylinder, {0, 0.6f, 0}, {0.6f, 1.0f, 0.6f}, WorldShapes::Hex(kPlank), {0, 0, 90});
    // The bands run from y -0.01 to 0.91 and are 0.04 deeper than the chest, which keeps them just
    // outside both box and lid.
    for (float x : {-0.35f, 0.35f})
        m.Box({x, 0.45f, 0}, {0.08f, 0.92f, 0.64f}, kIron);
    m.Box({0, 0.6f, 0.31f}, {0.14f, 0.16f, 0.05f}, "#D4AF37");
    return m;
}

BuildingModel CampingFrame() {
    BuildingModel m;
    for (int i = 0; i < 8; ++i) {
        // 0.785 is about a quarter of pi, so eight stones close the ring at 45 degree steps.
        const float a = static_cast<float>(i) * 0.785f;
        m.Add(PrimitiveType::Sphere, {0.45f * std::cos(a), 0.08f, 0.45f * std::sin(a)}, {0.25f, 0.18f, 0.25f},
              WorldShapes::Hex(kStone));
    }
    m.Box({0, 0.1f, 0}, {0.7f, 0.12f, 0.12f}, kDarkWood, {0, 45, 0});
    m.Box({0, 0.1f, 0}, {0.7f, 0.12f, 0.12f}, kDarkWood, {0, -45, 0});
    m.Add(PrimitiveType::Cone, {0, 0.3f, 0}, {0.35f, 0.4f, 0.35f}, WorldShapes::Hex("#F28C28"));
    for (float x : {-0.7f, 0.7f}) {
        m.Box({x, 0.55f, 0.12f}, {0.07f, 1.15f, 0.07f}, kWood, {15, 0, 0});
        m.Box({x, 0.55f, -0.12f}, {0.07f, 1.15f, 0.07f}, kWood, {-15, 0, 0});
    }
    // Rolled to lie along x. At 1.55 long it reaches 0.775 to each side, a little past the posts
    // at 0.7.
    m.Add(PrimitiveType::Cylinder, {0, 1.05f, 0}, {0.05f, 1.55f, 0.05f}, WorldShapes::Hex(kIron), {0, 0, 90});
    m.Box({0, 0.9f, 0}, {0.45f, 0.18f, 0.22f}, "#A0522D");
    return m;
}

BuildingModel WaterDevice() {
    BuildingModel m;
    for (float x : {-0.35f, 0.35f})
        for (float z : {-0.35f, 0.35f})
            m.Box({x, 0.25f, z}, {0.1f, 0.5f, 0.1f}, kDarkWood);
    // The barrel spans y 0.5 to 1.4: it stands on the legs, whose tops are at 0.5, and ends where
    // the funnel's tip begins.
    m.Add(PrimitiveType::Cylinder, {0, 0.95f, 0}, {0.9f, 0.9f, 0.9f}, WorldShapes::Hex(kPlank));
    // Hoops are 0.03 wider than the barrel; at the same width their surface would coincide with
    // it.
    for (float y : {0.65f, 1.25f})
        m.Add(PrimitiveType::Cylinder, {0, y, 0}, {0.93f, 0.06f, 0.93f}, WorldShapes::Hex(kIron));
    // Turned upside down to open upwards. Centred at 1.6 and 0.4 high, it runs from its tip at 1.4
    // to its rim at 1.8.
    m.Add(PrimitiveType::Cone, {0, 1.6f, 0}, {1.2f, 0.4f, 1.2f}, WorldShapes::Hex(kPlank), {180, 0, 0});
    // The rain it catches, near the funnel's rim.
    m.Add(PrimitiveType::Cylinder, {0, 1.74f, 0}, {1.08f, 0.02f, 1.08f}, WorldShapes::Hex("#4AA3DF"));
    m.Box({0, 0.7f, 0.5f}, {0.08f, 0.08f, 0.2f}, kIron);
    m.Box({0, 0.05f, 0.62f}, {0.3f, 0.1f, 0.3f}, kWood);
    return m;
}

BuildingModel WorkBench() {
    BuildingModel m;
    // The top's upper face is at y 0.9, and the things lying on it are placed from that height, so
    // moving the top means moving them too.
    m.Box({0, 0.85f, 0}, {1.8f, 0.1f, 0.9f}, kPlank);
    for (float x : {-0.8f, 0.8f})
        for (float z : {-0.35f, 0.35f})
            m.Box({x, 0.4f, z}, {0.1f, 0.8f, 0.1f}, kDarkWood);
    m.Box({0, 0.25f, 0}, {1.6f, 0.06f, 0.8f}, kWood);
    m.Box({-0.5f, 0.95f, 0.1f}, {0.5f, 0.1f, 0.3f}, kWood);
    m.Box({0.45f, 0.92f, -0.1f}, {0.08f, 0.06f, 0.45f}, kDarkWood);
    m.Box({0.45f, 0.95f, 0.2f}, {0.2f, 0.1f, 0.08f}, kIron);
    m.Box({0.1f, 1.05f, -0.3f}, {0.08f, 0.3f, 0.3f}, kIron);
    return m;
}

BuildingModel Furnace() {
    BuildingModel m;
    m.Box({0, 0.6f, 0}, {1.4f, 1.2f, 1.2f}, kStone);
    m.Add(PrimitiveType::Cone, {0, 1.45f, 0}, {1.3f, 0.5f, 1.1f}, WorldShapes::Hex("#7A7A76"));
    m.Box({0.35f, 1.78f, -0.25f}, {0.35f, 1.15f, 0.35f}, "#6E6E6A"); // the chimney, from the walls up
    // Centred just inside the front wall at z 0.6, so only 0.02 of the glowing mouth stands out.
    m.Box({0, 0.45f, 0.58f}, {0.6f, 0.5f, 0.08f}, "#F2781E");
    m.Box({0, 0.75f, 0.6f}, {0.75f, 0.1f, 0.1f}, "#55534F");
    return m;
}

// A shed or house: walls, a door, windows and a two-sided roof.
BuildingModel House(Vector3 size, const char* walls, const char* roof, int windows) {
    BuildingModel m;
    const float w = size.x, h = size.y, d = size.z;
    // The footing is 0.2 high; the walls, windows and eaves below all add that 0.2 to their
    // heights.
    m.Box({0, 0.1f, 0}, {w + 0.4f, 0.2f, d + 0.4f}, kStone);
    m.Box({0, h * 0.5f + 0.2f, 0}, {w, h, d}, walls);
    // A gable at 45 degrees (a square on its corner, its lower half in the walls), the roof boards on its
    // upper faces reaching out over the eaves, and a ridge beam.
    const float eaves = h + 0.2f, rise = w * 0.5f, board = 0.15f, overhang = 0.4f;
    // The side is rise times root 2, so the diagonal equals the house's width and the side corners
    // meet the wall tops. With w = 3.4 and h = 2.4, rise is 1.7, the eaves are at 2.6 and the peak
    // is at 4.3. The depth is 0.05 short so that the gable's ends don't share a plane with the
    // walls.
    m.Box({0, eaves, 0}, {rise * kSqrt2, rise * kSqrt2, d - 0.05f}, walls, {0, 0, 45});
    for (float side : {-1.0f, 1.0f}) {
        // Half a board's thickness along the slope's normal, about 0.053 on each axis, so the
        // board's underside rests on the gable's face.
        const Vector3 up = Vector3(side, 1, 0) * (board * 0.5f / kSqrt2);
        // The board is longer than the slope by the overhang. Sliding it down by half of that
        // keeps its upper end at the ridge and puts the whole 0.4 beyond the eaves.
        const Vector3 down = Vector3(side, -1, 0) * (overhang * 0.5f / kSqrt2);
        m.Box(Vector3(side * rise * 0.5f, eaves + rise * 0.5f, 0) + up + down,
              {rise * kSqrt2 + overhang, board, d + 0.6f}, roof, {0, 0, -side * 45});
    }
    m.Box({0, eaves + rise + 0.05f, 0}, {0.22f, 0.22f, d + 0.7f}, kDarkWood, {0, 0, 45});
    m.Box({0, 1.05f, d * 0.5f + 0.03f}, {1.0f, 1.7f, 0.06f}, kDarkWood);
    for (int i = 0; i < windows; ++i) {
        // Even windows go to the left and odd ones to the right, at 0.3 of the width from the
        // middle, which keeps them clear of the door. The first two are on the front and later
        // ones on the back; a fifth would coincide with the third.
        const float x = (i % 2 == 0 ? -1.0f : 1.0f) * w * 0.3f;
        const float z = i < 2 ? d * 0.5f + 0.03f : -d * 0.5f - 0.03f;
        m.Box({x, h * 0.6f + 0.2f, z}, {0.7f, 0.6f, 0.06f}, "#9FD3F0");
    }
    return m;
}

BuildingModel Wharf() {
    BuildingModel m;
    // Thirteen planks from -2.7 to 2.7, each 0.4 deep on a 0.45 step, leaving 0.05 gaps. The limit
    // of 2.8 gives room for rounding in the repeated float addition, which could otherwise lose
    // the last plank.
    for (float z = -2.7f; z <= 2.8f; z += 0.45f)
        m.Box({0, 0.55f, z}, {3.0f, 0.1f, 0.4f}, kPlank);
    for (float x : {-1.3f, 1.3f})
        for (float z : {-2.5f, 0.0f, 2.5f})
            m.Add(PrimitiveType::Cylinder, {x, 0.25f, z}, {0.22f, 0.9f, 0.22f}, WorldShapes::Hex(kDarkWood));
    return m;
}

BuildingModel Ship() {
    BuildingModel m;
    // The hull, its bow closing to a stem between two planked sides, rails along the deck.
    m.Box({0, 0.6f, -0.5f}, {2.6f, 1.0f, 6.0f}, kWood);
    // A square turned on its corner: its diagonal, 1.84 times root 2, is about the hull's 2.6
    // width, and its centre lies on the hull's front end at z 2.5, so the front half forms the
    // point.
    m.Box({0, 0.6f, 2.5f}, {1.84f, 1.0f, 1.84f}, kWood, {0, 45, 0});
    for (float side : {-1.0f, 1.0f}) {
        // Turned inwards by 33 degrees, each plank runs from the hull's front corner near x 1.3, z
        // 2.5 to the centre line near z 4.5, where the two meet.
        m.Box({side * 0.65f, 0.65f, 3.5f}, {0.16f, 1.1f, 2.4f}, kDarkWood, {0, -side * 33, 0});
        m.Box({side * 1.3f, 1.22f, -0.5f}, {0.12f, 0.25f, 6.0f}, kDarkWood);
    }
    m.Box({0, 1.12f, -0.5f}, {2.4f, 0.06f, 5.8f}, kPlank);
    // The mast's foot is at y 1.1, just under the deck's upper face at 1.15, so no gap shows.
    m.Add(PrimitiveType::Cylinder, {0, 3.2f, 0.3f}, {0.2f, 4.2f, 0.2f}, WorldShapes::Hex(kDarkWood));
    m.Add(PrimitiveType::Cylinder, {0, 4.72f, 0.42f}, {0.1f, 2.5f, 0.1f}, WorldShapes::Hex(kDarkWood),
          {0, 0, 90});
    m.Box({0, 3.4f, 0.45f}, {2.2f, 2.6f, 0.05f}, "#F4EBD0");
    m.Box({0, 1.5f, -2.9f}, {2.0f, 0.8f, 1.0f}, kDarkWood);
    return m;
}

void Register(const char* name, const char* tag, std::function<BuildingModel()> model) {
    // The builder keeps the name and tag as bare pointers, so callers must pass string literals or
    // other text that outlives the registration. The model is assembled anew on each call because
    // its bounds are needed, while Attach reuses the mesh cached under the name.
    engine::Resources::Register(std::string("Building/") + name,
                                [name, tag, model] { return CampBuilding(name, tag, model()); });
}

// The pen at a level, where the island's camp has it.
void RegisterPen(int level) {
    const std::string name = "B_Rail_Lv" + std::to_string(level);
    engine::Resources::Register("Building/" + name, [level]() -> GameObject* {
        // Read inside the builder, so registering a pen needs no layout yet; when none can be
        // loaded, a default CampLayout stands in.
        const auto layout = LoadIslandLayout();
        return CampBuilder::BuildPen(level, layout ? layout->camp : CampLayout{}, nullptr);
    });
}

} // namespace

void RegisterCampBuildingPrefabs() {
    Register("B_Bed", "Bed", Bed);
    Register("B_Storage", "Storage", Storage);
    Register("B_CampingFrame", "CampingFrame", CampingFrame);
    Register("B_WaterDevice", "WaterDevice", WaterDevice);
    Register("B_WorkBench", "WorkBench", WorkBench);
    Register("B_Furnace", "Furnace", Furnace);
    Register("B_Warehouse", "Warehouse", [] { return House({4.0f, 2.6f, 3.2f}, "#9C6B3C", kThatch, 0); });
    Register("B_House_Lv1", "House", [] { return House({3.4f, 2.4f, 3.0f}, "#A0703F", kThatch, 1); });
    Register("B_House_Lv2", "House", [] { return House({4.4f, 2.7f, 3.8f}, "#B8844F", "#8E3B2E", 2); });
    Register("B_House_Lv3", "House", [] { return House({5.6f, 3.0f, 4.6f}, "#C9C2B2", "#4E5D6C", 4); });
    // The wharf and the ship carry the "House" tag too, so code that goes by tag alone treats them
    // as houses.
    Register("B_Wharf", "House", Wharf);
    Register("B_Ship", "House", Ship);
    RegisterPen(2);
    RegisterPen(3);
}

} // namespace castaway
