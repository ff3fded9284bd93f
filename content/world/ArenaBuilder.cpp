/*
 * Builds three boss arenas, each from its own fixed seed. Begin lays the ground and the visible
 * floor and returns a Dressing, which carries the scenery parent and the random source through the
 * rest of the build. The scattering loops take a point from OnRing, drop it if it lies in the
 * arrival lane, and place a Part for looks or a Solid that also gets a collider and a hole in the
 * navigation mesh. Numbers come from one running sequence, so adding or removing a Range call also
 * changes the pieces placed after it.
 */
#include "content/world/ArenaBuilder.h"

#include "content/world/WorldRandom.h"
#include "content/world/WorldShapes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/LayerMask.h"

#include <cmath>

namespace castaway {

using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr float kHalf = 80;        // arena half size
constexpr float kFightRadius = 45; // kept clear except for a little cover
constexpr float kTau = 6.2831853f;
constexpr float kFloorDepth = 2;

struct Dressing {
    Transform* scenery;
    WorldRandom random;

    float Range(float min, float max) { return static_cast<float>(random.Range(min, max)); }
    // A point on a ring around the centre, at a random angle.
    Vector3 OnRing(float inner, float outer) {
        // The angle is drawn before the distance, and swapping them would change each layout.
        // Distance is uniform along the radius, not over the area, so pieces stand closer together
        // near the inner edge.
        const float angle = Range(0, kTau), distance = Range(inner, outer);
        return {distance * std::cos(angle), 0, distance * std::sin(angle)};
    }
    // The lane from the arrival by the south wall to the middle: kept free.
    static bool ByTheEntrance(Vector3 p) { return p.z < 6 && std::fabs(p.x) < 14; }

    GameObject* Part(const char* name, PrimitiveType type, Vector3 position, Vector3 size, const char* colour,
                     Vector3 euler = Vector3::zero()) {
        return WorldShapes::Part(scenery, name, type, position, size, WorldShapes::Hex(colour), euler);
    }
    // Scenery the player can bump into: a box around the part's mesh.
    GameObject* Solid(PrimitiveType type, const char* name, Vector3 position, Vector3 size,
                      const char* colour, Vector3 euler = Vector3::zero()) {
        GameObject* part = Part(name, type, position, size, colour, euler);
        const bool tall = type == PrimitiveType::Cylinder || type == PrimitiveType::Capsule;
        // The box is in the mesh's own units and is stretched by the part's scale: cylinder and
        // capsule meshes are 2 units tall, the others 1. With 1 for a trunk, the collider and the
        // hole in the mesh would cover only its middle half.
        const Vector3 box{1, tall ? 2.0f : 1.0f, 1};
        WorldShapes::Box(part, Vector3::zero(), box, false);
        // Cut out of the floor's mesh: creatures walk round it and none is born on top of it.
        part->AddComponent<engine::NavMeshObstacle>()->size = box;
        return part;
    }
};

Dressing Begin(Transform* arena, const char* floorColour, std::uint64_t seed) {
    // The ground skills aim at and creatures walk on.
    GameObject* ground = GameObject::Create("Ground", arena);
    ground->layer = engine::LayerMask::NameToLayer("Terrain");
    // The box's centre sits half its depth down, at y = -1, so its top is exactly at height 0,
    // where the pieces are placed from.
    WorldShapes::Box(ground, {0, -kFloorDepth / 2, 0}, {kHalf * 2, kFloorDepth, kHalf * 2}, false);
    ground->AddComponent<engine::NavMeshSource>();
    Transform* scenery = GameObject::Create("Scenery", arena)->GetTransform();
    // The ground object has no renderer, so this plane is what the player sees. It lies 2 cm above
    // the collider's top.
    WorldShapes::Part(scenery, "Floor", PrimitiveType::Plane, {0, 0.02f, 0}, {kHalf * 2, 1, kHalf * 2},
                      WorldShapes::Hex(floorColour));
    return {scenery, WorldRandom(seed)};
}

} // namespace

void ArenaBuilder::BuildVolcanoArena(Transform* arena) {
    Dressing d = Begin(arena, "#2B2522", 0x701ca40);
    // The cone is 90 tall and centred at 45, so its foot is at height 0. The crater disc spans
    // heights 86 to 90 and is 30 wide, where the cone has narrowed to about 7 or less, so it hides
    // the tip.
    d.Part("Volcano", PrimitiveType::Cone, {0, 45, kHalf + 70}, {160, 90, 160}, "#3A2E2A");
    d.Part("Crater", PrimitiveType::Cylinder, {0, 88, kHalf + 70}, {30, 4, 30}, "#FF5A1F");
    // Fixed spots instead of ring points, each clear of the arrival lane: two lie north of z = 6
    // and the third is at x = 30. Only the pools' widths are random, and as plain Parts they leave
    // the navigation mesh whole.
    for (const Vector3& p : {Vector3{-28, 0.05f, 18}, Vector3{30, 0.05f, -8}, Vector3{-6, 0.05f, 40}})
        d.Part("LavaPool", PrimitiveType::Cylinder, p, {d.Range(7, 11), 0.06f, d.Range(6, 10)}, "#FF6A00");
    for (int i = 0; i < 26; ++i) {
        const Vector3 p = d.OnRing(kFightRadius + 8, kHalf - 3);
        if (Dressing::ByTheEntrance(p)) continue;
        const float h = d.Range(6, 16);
        // Raising the centre by half the height puts the foot on the ground. The same offset is
        // used for trunks and pillars below.
        d.Solid(PrimitiveType::Cone, "Spire", p + Vector3(0, h * 0.5f, 0), {d.Range(4, 7), h, d.Range(4, 7)},
                i % 3 ? "#3B3331" : "#4A3A34");
    }
    // Cover inside the fight: the ring runs from 15 to 40, leaving the very middle open. At most
    // six boulders appear.
    for (int i = 0; i < 6; ++i) {
        const Vector3 p = d.OnRing(15, kFightRadius - 5);
        if (Dressing::ByTheEntrance(p)) continue;
        d.Solid(PrimitiveType::Cube, "Boulder", p + Vector3(0, 1.2f, 0), {3.2f, 2.4f, 2.8f}, "#352D2A",
                {d.Range(-10, 10), d.Range(0, 360), d.Range(-10, 10)});
    }
}

void ArenaBuilder::BuildForestArena(Transform* arena) {
    Dressing d = Begin(arena, "#3F6B2A", 0xf0e57);
    for (int i = 0; i < 28; ++i) {
        const Vector3 p = d.OnRing(kFightRadius + 6, kHalf - 3);
        if (Dressing::ByTheEntrance(p)) continue;
        const float h = d.Range(18, 28), w = d.Range(1.6f, 2.6f);
        d.Solid(PrimitiveType::Cylinder, "GiantTrunk", p + Vector3(0, h * 0.5f, 0), {w, h, w}, "#5A3E2B");
        // Canopy and vine are plain Parts, so only the trunk blocks the way. The canopy is centred
        // on the trunk's top and scales with its width.
        d.Part("Canopy", PrimitiveType::Sphere, p + Vector3(0, h, 0), {w * 6, w * 3.5f, w * 6},
               i % 2 ? "#2E6B2F" : "#24592A");
        // The vine hangs just outside the bark, at 0.6 of the width where the trunk's radius is
        // 0.5. For h = 20 it is 12 long around height 12, so it runs from 6 to 18.
        d.Part("Vine", PrimitiveType::Cylinder, p + Vector3(w * 0.6f, h * 0.6f, 0), {0.15f, h * 0.6f, 0.15f},
               "#4F8A2E");
    }
    for (int i = 0; i < 18; ++i) {
        const Vector3 p = d.OnRing(12, kHalf - 5);
        if (Dressing::ByTheEntrance(p)) continue;
        d.Part("Fern", PrimitiveType::Sphere, p + Vector3(0, 0.4f, 0),
               {d.Range(1.5f, 2.6f), 0.9f, d.Range(1.5f, 2.6f)}, "#4C9A3A");
    }
    for (int i = 0; i < 4; ++i) {
        const Vector3 p = d.OnRing(18, kFightRadius - 6);
        if (Dressing::ByTheEntrance(p)) continue;
        // A pitch of 90 degrees lays the 9 m cylinder on its side, and a centre at 0.6, half its
        // thickness, rests it on the ground. Half a turn of yaw is enough because both ends look
        // alike.
        d.Solid(PrimitiveType::Cylinder, "FallenLog", p + Vector3(0, 0.6f, 0), {1.2f, 9, 1.2f}, "#6B4A2B",
                {90, d.Range(0, 180), 0});
    }
}

void ArenaBuilder::BuildDesertArena(Transform* arena) {
    Dressing d = Begin(arena, "#D9B66A", 0xde5e47);
    for (int i = 0; i < 20; ++i) {
        const Vector3 p = d.OnRing(kFightRadius + 10, kHalf + 10);
        if (Dressing::ByTheEntrance(p)) continue;
        const float w = d.Range(16, 28);
        // Centred at ground level, so the lower half is buried: a dune 8 high shows 4. The ring
        // goes out to 90, past the arena's edge at 80, which carries the sand on into the
        // distance.
        d.Part("Dune", PrimitiveType::Sphere, p, {w, d.Range(5, 9), w * 0.7f}, i % 2 ? "#E2C27A" : "#D4AF62",
               {0, d.Range(0, 360), 0});
    }
    for (int i = 0; i < 8; ++i) {
        const Vector3 p = d.OnRing(kFightRadius - 10, kFightRadius + 12);
        if (Dressing::ByTheEntrance(p)) continue;
        const float h = d.Range(5, 11);
        // A quarter turn of yaw covers each distinct look of a square pillar. The last angle leans
        // it by up to 6 degrees.
        d.Solid(PrimitiveType::Cube, "Pillar", p + Vector3(0, h * 0.5f, 0), {2.4f, h, 2.4f}, "#C08A52",
                {0, d.Range(0, 90), d.Range(-6, 6)});
    }
    for (int i = 0; i < 10; ++i) {
        const Vector3 p = d.OnRing(14, kHalf - 6);
        if (Dressing::ByTheEntrance(p)) continue;
        d.Part("Cactus", PrimitiveType::Capsule, p + Vector3(0, 1.4f, 0), {0.6f, 2.8f, 0.6f}, "#5E8C3A");
        d.Part("CactusArm", PrimitiveType::Capsule, p + Vector3(0.5f, 1.8f, 0), {0.35f, 1.2f, 0.35f},
               "#5E8C3A", {0, 0, -35});
    }
    // One point is drawn for the whole skeleton. The five ribs stand in a row along x, from -2.4
    // to +2.4 around it in steps of 1.2.
    const Vector3 bones = d.OnRing(20, 30);
    for (int i = 0; i < 5; ++i)
        d.Part("Rib", PrimitiveType::Cylinder, bones + Vector3(1.2f * i - 2.4f, 1.2f, 0), {0.25f, 3, 0.25f},
               "#EFE6D2", {0, 0, 20});
}

} // namespace castaway
