/*
 * Builds the camp's mount pen and its cropland plots from the positions and yaws in CampLayout.
 * BuildPen turns the level into a PenLook, and Fence and the later blocks read their height, wood
 * and extras from that one value. Pieces are placed in the pen's local space, with north at +z and
 * the gate at -z, so moving or turning the pen's root carries them along. Plots are built flat on
 * their backs with a scale of one, and share one slab mesh while each has its own soil material.
 */
#include "content/world/CampBuilder.h"

#include "content/world/WorldShapes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Material.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

namespace castaway {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr float kPenSize = 10;      // fence square, metres
constexpr float kGate = 3;          // opening in the south fence
constexpr float kShelterPitch = 12; // degrees the pen's lean-to rises towards the north fence
constexpr float kPlotSize = 2.4f;   // cropland plot, metres
constexpr float kPlotDepth = 0.3f;  // soil slab thickness
constexpr const char* kUntilledSoil = "#7C6A48";

struct PenLook {
    float height;
    const char* wood;
    bool roof;
    bool stone;
};

// Levels outside 1 to 3 are clamped, so 0 gives the first look and 7 the third. BuildPen clamps
// the same way for the object's name, and the two must agree or the name would not match the look.
PenLook LookOf(int level) {
    switch (std::clamp(level, 1, 3)) {
    case 1:
        return {1.3f, "#8D6A43", false, false};
    case 2:
        return {1.7f, "#7A5633", true, false};
    default:
        return {2.1f, "#6A4A2E", true, true};
    }
}

// One side of the fence from `a` to `b` (on the ground), posts every 2.5 m and two rails.
void Fence(Transform* pen, Vector3 a, Vector3 b, const PenLook& look) {
    const Vector3 along = b - a;
    const float length = along.Magnitude();
    // Rails are long in z, so yaw is measured from +z towards +x and converted to degrees. A side
    // running along +x gives atan2(10, 0), which is 90.
    const float yaw = std::atan2(along.x, along.z) * 57.29578f;
    // Counts the gaps, not the posts: a 10 m side has 4 gaps and 5 posts, and a 3.5 m piece beside
    // the gate has 1 gap and a post at each end. The minimum of 1 keeps a side shorter than 2.5 m
    // from dividing by zero below.
    const int posts = std::max(1, static_cast<int>(length / 2.5f));
    const Color wood = WorldShapes::Hex(look.wood);
    for (int i = 0; i <= posts; ++i) {
        const Vector3 p = a + along * (static_cast<float>(i) / posts);
        WorldShapes::Part(pen, "Post", PrimitiveType::Cube, p + Vector3(0, look.height * 0.5f, 0),
                          {0.22f, look.height, 0.22f}, look.stone ? WorldShapes::Hex("#8E8A83") : wood);
    }
    const Vector3 middle = (a + b) * 0.5f;
    for (float h : {look.height * 0.45f, look.height * 0.85f})
        WorldShapes::Part(pen, "Rail", PrimitiveType::Cube, middle + Vector3(0, h, 0), {0.12f, 0.16f, length},
                          wood, {0, yaw, 0});
    GameObject* wall = GameObject::Create("FenceCollider", pen);
    wall->layer = engine::LayerMask::NameToLayer("Building");
    // The collider is not turned with the side; its size comes from the side's extent in x and z.
    // That fits only sides parallel to the pen's axes, as the five in BuildPen are: the north side
    // gives 10.3 by 0.3. A diagonal side would become a solid block.
    WorldShapes::Box(wall, middle + Vector3(0, look.height * 0.5f, 0),
                     Vector3(0.3f, look.height, 0.3f) + Vector3(std::fabs(along.x), 0, std::fabs(along.z)),
                     false);
}

// A sized box mesh, so that a plot can keep a scale of one (crops are its children).
std::shared_ptr<engine::Mesh> SlabMesh(Vector3 size) {
    // Cached by exact size, so plots of one size share a mesh. Changing a returned mesh would
    // change each plot that uses it.
    static std::map<std::array<float, 3>, std::shared_ptr<engine::Mesh>> meshes;
    auto& mesh = meshes[{size.x, size.y, size.z}];
    if (!mesh) {
        mesh = std::make_shared<engine::Mesh>(engine::PrimitiveMesh::Build(PrimitiveType::Cube));
        for (engine::MeshVertex& v : mesh->vertices)
            v.position = Vector3::Scale(v.position, size);
        // The bounds must follow the scaled vertices, as the cube's own would no longer match what
        // is drawn.
        mesh->bounds = engine::Bounds(Vector3::zero(), size);
        mesh->name = "Slab";
    }
    return mesh;
}

} // namespace

GameObject* CampBuilder::BuildPen(int level, const CampLayout& camp, Transform* parent) {
    const PenLook look = LookOf(level);
    GameObject* pen = GameObject::Create("B_Rail_Lv" + std::to_string(std::clamp(level, 1, 3)), parent);
    pen->tag = "B_Rail";
    Transform* t = pen->GetTransform();
    t->SetLocalPosition(camp.pen);
    t->SetLocalEulerAngles({0, camp.penYaw, 0});

    const float h = kPenSize * 0.5f;
    Fence(t, {-h, 0, h}, {h, 0, h}, look);
    Fence(t, {h, 0, h}, {h, 0, -h}, look);
    Fence(t, {-h, 0, -h}, {-h, 0, h}, look);
    // The south side is two pieces, from x = -5 to -1.5 and from 1.5 to 5. The 3 m between them
    // has neither rails nor collider, which is the way in.
    Fence(t, {-h, 0, -h}, {-kGate * 0.5f, 0, -h}, look);
    Fence(t, {kGate * 0.5f, 0, -h}, {h, 0, -h}, look);
    WorldShapes::Part(t, "Trough", PrimitiveType::Cube, {h - 1.2f, 0.3f, 0}, {0.8f, 0.6f, 2.4f},
                      WorldShapes::Hex(look.wood));
    WorldShapes::Part(t, "Hay", PrimitiveType::Cube, {h - 1.2f, 0.62f, 0}, {0.6f, 0.1f, 2.2f},
                      WorldShapes::Hex("#E3C565"));
    if (look.roof) {
        // A lean-to along the north fence, rising towards it, on pillars at its four corners.
        const float middle = look.height + 1.6f, centre = h - 1.5f;
        // A negative pitch lifts the +z end, so the roof is highest at the north fence.
        WorldShapes::Part(t, "Shelter", PrimitiveType::Cube, {0, middle, centre}, {kPenSize, 0.2f, 3.4f},
                          WorldShapes::Hex("#A0522D"), {-kShelterPitch, 0, 0});
        for (float z : {h - 2.9f, h - 0.3f}) {
            // Finds the roof's underside above this pillar: the slope's height at z, less 0.1 for
            // half the slab's thickness. At level 2 the roof's middle is at 3.3, so the front
            // pillars are about 2.9 tall and the back ones about 3.46. Changing the pitch constant
            // moves roof and pillars together.
            const float top = middle + (z - centre) * std::tan(kShelterPitch * engine::Mathf::Deg2Rad) - 0.1f;
            for (float x : {-h + 0.3f, h - 0.3f})
                WorldShapes::Part(t, "Pillar", PrimitiveType::Cube, {x, top * 0.5f, z}, {0.25f, top, 0.25f},
                                  WorldShapes::Hex(look.wood));
        }
    }
    if (look.stone)
        // A pole on each gate post flying a banner outwards.
        for (float x : {-kGate * 0.5f, kGate * 0.5f}) {
            // Half the pole's 1.4 m length is added to the fence height, so it stands on top of
            // the post: from 2.1 to 3.5 at level 3.
            WorldShapes::Part(t, "BannerPole", PrimitiveType::Cube, {x, look.height + 0.7f, -h},
                              {0.07f, 1.4f, 0.07f}, WorldShapes::Hex("#5E3B1C"));
            // The cloth is 0.6 deep and centred 0.34 out, so it starts 4 cm south of the post's
            // centre line, just clear of the pole.
            WorldShapes::Part(t, "Banner", PrimitiveType::Cube, {x, look.height + 0.95f, -h - 0.34f},
                              {0.05f, 0.8f, 0.6f}, WorldShapes::Hex("#C0392B"));
        }

    GameObject* upgrade = GameObject::Create("B_Rail_Upgrade", t);
    upgrade->tag = "B_Rail_Upgrade";
    upgrade->layer = engine::LayerMask::NameToLayer("Building");
    // One metre wider than the fence, so the trigger reaches half a metre outside it on each side
    // and can be touched without entering the pen.
    WorldShapes::Box(upgrade, {0, 1.5f, 0}, {kPenSize + 1, 3, kPenSize + 1}, true);
    return pen;
}

void CampBuilder::BuildCroplands(Transform* croplands, const CampLayout& camp) {
    for (const Vector3& spot : camp.croplands) {
        GameObject* plot = GameObject::Create("B_Cropland_Notdp", croplands);
        plot->tag = "Cropland";
        plot->layer = engine::LayerMask::NameToLayer("Building");
        Transform* t = plot->GetTransform();
        // The slab is 0.3 thick and its centre is raised by 0.12, so it sinks 3 cm into the ground
        // and its top is at 0.27.
        t->SetLocalPosition(spot + Vector3(0, kPlotDepth * 0.4f, 0));
        // The -90 pitch turns local z upwards. From here on, heights on the plot are local z
        // values, in the collider as well as in the weeds.
        t->SetLocalEulerAngles({-90, camp.croplandYaw, 0});
        plot->AddComponent<engine::MeshFilter>()->mesh = SlabMesh({kPlotSize, kPlotSize, kPlotDepth});
        // Its own material: tilling recolours this plot only.
        auto soil = std::make_shared<engine::Material>("Cropland", "Standard");
        soil->SetColor(WorldShapes::Hex(kUntilledSoil));
        plot->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(soil);
        // A trigger from 0.2 below the slab's centre to 1.2 above it, so it takes in the space
        // over the soil and not just the slab.
        WorldShapes::Box(plot, {0, 0, 0.5f}, {kPlotSize, kPlotSize, 1.4f}, true);

        // Must be created before anything else is put under the plot, because the untilled look is
        // expected as its first child.
        GameObject* weeds = GameObject::Create("Untilled", t);
        // Positions are in the plot's x/y plane. Adding half the slab's depth in z puts each
        // weed's centre on the soil's surface, so its lower half is hidden.
        for (const Vector3& p : {Vector3{-0.7f, 0.6f, 0}, Vector3{0.5f, -0.4f, 0}, Vector3{0.2f, 0.8f, 0},
                                 Vector3{-0.4f, -0.7f, 0}})
            WorldShapes::Part(weeds->GetTransform(), "Weed", PrimitiveType::Sphere,
                              p + Vector3(0, 0, kPlotDepth * 0.5f), {0.45f, 0.45f, 0.3f},
                              WorldShapes::Hex("#7FA34A"));
    }
}

} // namespace castaway
