/*
 * Turns the placement of a world resource into a game object made of primitive shapes. The kind is
 * looked up in a table whose row gives a group, a build function and, for some kinds, a shape
 * drawn on the object itself. The object is created, placed and scaled first; the row's function
 * then adds colliders, coloured parts and the named children, and the gathering component comes
 * last. Build functions work in the root's local space: metres before the placement's scale for
 * rows without a body shape, units of the body mesh for rows with one.
 */
#include "content/world/WorldPropBuilder.h"

#include "content/world/WorldShapes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Rigidbody.h"
#include "game/items/MainBoxAssets.h"
#include "game/items/Prop3D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace castaway {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;

namespace {

using Shape = PrimitiveType;

Color C(const char* hex) {
    return WorldShapes::Hex(hex);
}

// Makes an empty child that draws nothing and sets just its local position. It serves as a marker
// or as a group for other parts, and its name must stay as written because gathering works on
// these children.
GameObject* Node(const char* name, Transform* parent, Vector3 position) {
    GameObject* node = GameObject::Create(name, parent);
    node->GetTransform()->SetLocalPosition(position);
    return node;
}

// ---- trees: a stump that stays, a "body_top" that falls ----

GameObject* TreeBody(GameObject* root, float stumpHeight, float trunkWidth, float trunkHeight,
                     const char* bark) {
    // The trigger box spans heights 0 to 3 and belongs to the root, so it stays in place when the
    // top falls.
    Transform* t = root->GetTransform();
    WorldShapes::Box(root, {0, 1.5f, 0}, {2.6f, 3, 2.6f}, true);
    // Rooted a little below the ground, so that no gap shows under it on a slope.
    constexpr float kRoot = 0.4f;
    // Centre and height are both derived from the root depth so that the upper face lands exactly
    // on stumpHeight. With 0.5 the centre is at 0.05 and the height 0.9, which spans -0.4 to 0.5.
    WorldShapes::Part(t, "Stump", Shape::Cylinder, {0, (stumpHeight - kRoot) * 0.5f, 0},
                      {trunkWidth * 1.15f, stumpHeight + kRoot, trunkWidth * 1.15f}, C(bark));
    // The origin of the falling part is the cut, so everything hung under it is measured from the
    // top of the stump: a trunk of 7 on a stump of 0.5 ends 7.5 above the root.
    GameObject* top = Node("body_top", t, {0, stumpHeight, 0});
    WorldShapes::Box(top, {0, trunkHeight * 0.5f, 0}, {trunkWidth, trunkHeight, trunkWidth}, false);
    // Kinematic and disabled, the body leaves the standing top where it was put. Both settings
    // have to be changed before physics can move it.
    auto* body = top->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->mass = 30;
    // Static until the tree falls: a standing top meets nothing.
    body->SetEnabled(false);
    // Once enabled this pushes along the top's own x axis, so the tree's rotation decides which
    // way it goes over. It starts disabled along with the body.
    auto* push = top->AddComponent<engine::ConstantForce>();
    push->relativeForce = {120, 0, 0};
    push->SetEnabled(false);
    WorldShapes::Part(top->GetTransform(), "Trunk", Shape::Cylinder, {0, trunkHeight * 0.5f, 0},
                      {trunkWidth, trunkHeight, trunkWidth}, C(bark));
    // Hangs from the root and not from the top, so it keeps its place at 1.1 above the ground
    // while the tree falls.
    Node("effectPoint", t, {0, 1.1f, 0});
    return top;
}

void CoconutTree(GameObject* root) {
    GameObject* top = TreeBody(root, 0.5f, 0.32f, 7.0f, "#8C6B45");
    Transform* t = top->GetTransform();
    // Fronds from the crown, each drooping outwards from its stalk.
    constexpr float kFrond = 2.6f, kDroop = 28;
    // Offsets from the crown to the middle of a frond, half its length away along the drooping
    // line. A length of 2.6 at 28 degrees gives about 1.15 outwards and 0.61 down, so the inner
    // end stays at height 7.1 and the tip hangs near 5.88.
    const float out = std::cos(kDroop * engine::Mathf::Deg2Rad) * kFrond * 0.5f;
    const float down = std::sin(kDroop * engine::Mathf::Deg2Rad) * kFrond * 0.5f;
    for (int i = 0; i < 4; ++i) {
        // Yaws of 45, 135, 225 and 315 degrees. The position has to follow the same yaw as the
        // part's rotation, with z negated because a positive yaw turns +x towards -z; otherwise
        // the fronds would come loose from the crown.
        const float yaw = 45.0f + 90.0f * static_cast<float>(i);
        WorldShapes::Part(t, "Leaf", Shape::Cube,
                          {std::cos(yaw * engine::Mathf::Deg2Rad) * out, 7.1f - down,
                           -std::sin(yaw * engine::Mathf::Deg2Rad) * out},
                          {kFrond, 0.08f, 0.9f}, C("#4FA33A"), {0, yaw, -kDroop});
    }
    WorldShapes::Part(t, "Coconuts", Shape::Sphere, {0, 6.7f, 0}, {0.8f, 0.6f, 0.8f}, C("#6D4C2F"));
}

void BirchTree(GameObject* root) {
    GameObject* top = TreeBody(root, 0.5f, 0.3f, 6.5f, "#E8E4DA");
    Transform* t = top->GetTransform();
    // Both crown spheres overlap, 4.4 to 8.0 and 3.4 to 5.8 above the stump, and hide the trunk's
    // end at 6.5.
    WorldShapes::Part(t, "Crown", Shape::Sphere, {0, 6.2f, 0}, {3.0f, 3.6f, 3.0f}, C("#8BC34A"));
    WorldShapes::Part(t, "Crown", Shape::Sphere, {0.5f, 4.6f, 0.3f}, {2.4f, 2.4f, 2.4f}, C("#7CB342"));
}

void AppleTree(GameObject* root) {
    GameObject* top = TreeBody(root, 0.5f, 0.38f, 2.6f, "#6B4A2B");
    Transform* t = top->GetTransform();
    WorldShapes::Part(t, "Crown", Shape::Sphere, {0, 3.8f, 0}, {3.8f, 3.2f, 3.8f}, C("#3E8E3A"));
    for (const Vector3& p :
         {Vector3{1.5f, 3.4f, 0.6f}, Vector3{-1.2f, 3.9f, -1.0f}, Vector3{0.2f, 3.2f, -1.6f}})
        WorldShapes::Part(t, "Apple", Shape::Sphere, p, {0.35f, 0.35f, 0.35f}, C("#D2302C"));
}

// Stacks cones that narrow by a quarter of the base width per tier. Use at most four tiers: the
// fifth would have width zero and later ones a negative width.
void ConeTree(GameObject* root, float trunkHeight, int tiers, float width, const char* leaves) {
    GameObject* top = TreeBody(root, 0.5f, 0.42f, trunkHeight, "#5D4030");
    Transform* t = top->GetTransform();
    for (int i = 0; i < tiers; ++i) {
        const float w = width * (1.0f - 0.25f * i);
        // Tiers are 1.9 apart but 2.8 high, so neighbours overlap by 0.9 and no trunk shows
        // between them. For a trunk of 4 the centres are at 3.0, 4.9 and 6.8.
        WorldShapes::Part(t, "Needles", Shape::Cone, {0, trunkHeight * 0.45f + 1.9f * i + 1.2f, 0},
                          {w, 2.8f, w}, C(leaves));
    }
}

void PineTree(GameObject* root) {
    ConeTree(root, 4.0f, 3, 3.8f, "#2E6B3A");
}
void SpruceTree(GameObject* root) {
    ConeTree(root, 5.5f, 4, 4.2f, "#2F5D55");
}

// ---- plants: the part that goes is the "hideNode" ----

GameObject* Plant(GameObject* root, float reach) {
    // Only a trigger, so plants never block the way. It rests on the ground and is 1.2 high, with
    // reach as its full width, not its radius.
    WorldShapes::Box(root, {0, 0.6f, 0}, {reach, 1.2f, reach}, true);
    // The group sits at the root's origin without a turn or scale of its own, so parts under it
    // use the same coordinates as parts under the root. What a caller hangs here goes when the
    // plant is gathered; what it hangs on the root remains.
    return Node("hideNode", root->GetTransform(), Vector3::zero());
}

void BerryBush(GameObject* root) {
    // The leaves hang on the root and so outlast the berries, which go under the hide node.
    WorldShapes::Part(root->GetTransform(), "Leaves", Shape::Sphere, {0, 0.55f, 0}, {1.5f, 1.2f, 1.5f},
                      C("#4C8C3C"));
    Transform* hide = Plant(root, 2.2f)->GetTransform();
    const std::array<Vector3, 4> berries = {
        {{0.6f, 0.7f, 0.3f}, {-0.5f, 0.8f, 0.4f}, {0.1f, 1.1f, -0.3f}, {-0.3f, 0.5f, -0.6f}}};
    for (const Vector3& p : berries)
        WorldShapes::Part(hide, "Berry", Shape::Sphere, p, {0.22f, 0.22f, 0.22f}, C("#C2185B"));
}

void MushroomPatch(GameObject* root) {
    WorldShapes::Part(root->GetTransform(), "Moss", Shape::Sphere, {0, 0.02f, 0}, {1.2f, 0.15f, 1.0f},
                      C("#4E6B2E"));
    Transform* hide = Plant(root, 1.8f)->GetTransform();
    const std::array<Vector3, 3> spots = {{{0, 0, 0}, {0.35f, 0, 0.2f}, {-0.25f, 0, 0.3f}}};
    for (size_t i = 0; i < spots.size(); ++i) {
        // Sizes 1, 0.75 and 0.5. The heights below are multiplied by the same factor, which keeps
        // each stem's foot on the ground and its cap at the stem's upper end.
        const float s = 1.0f - 0.25f * static_cast<float>(i);
        WorldShapes::Part(hide, "Stem", Shape::Cylinder, spots[i] + Vector3(0, 0.18f * s, 0),
                          {0.1f * s, 0.36f * s, 0.1f * s}, C("#F1E6D0"));
        WorldShapes::Part(hide, "Cap", Shape::Sphere, spots[i] + Vector3(0, 0.38f * s, 0),
                          {0.42f * s, 0.2f * s, 0.42f * s}, C("#D84A3A"));
    }
}

void Bush(GameObject* root) {
    WorldShapes::Part(root->GetTransform(), "Twigs", Shape::Cylinder, {0, 0.25f, 0}, {0.12f, 0.5f, 0.12f},
                      C("#6B4A2B"));
    // The reverse of the berry bush: here the leaves go and the bare twigs stay.
    Transform* hide = Plant(root, 2.2f)->GetTransform();
    WorldShapes::Part(hide, "Leaves", Shape::Sphere, {0, 0.6f, 0}, {1.7f, 1.1f, 1.5f}, C("#5E9E3A"));
}

// Blades of grass, flat tapering leaves leaning out from the root all round, with an optional flower at
// each tip.
void Tuft(GameObject* root, const char* blade, const char* flower) {
    constexpr float kLength = 1.0f, kLean = 25;
    // Sideways and upward shares of a direction of length one, about 0.42 and 0.91 at 25 degrees.
    // Because the length is one, multiplying the direction by half the blade length gives the
    // blade's centre and by the full length its tip, with the foot at the origin.
    const float out = std::sin(kLean * engine::Mathf::Deg2Rad), up = std::cos(kLean * engine::Mathf::Deg2Rad);
    Transform* hide = Plant(root, 1.8f)->GetTransform();
    for (int i = 0; i < 3; ++i) {
        const float yaw = 40.0f + 120.0f * static_cast<float>(i);
        // Leaning towards the blade's own -x, turned by its yaw.
        const Vector3 lean(-std::cos(yaw * engine::Mathf::Deg2Rad) * out, up,
                           std::sin(yaw * engine::Mathf::Deg2Rad) * out);
        WorldShapes::Part(hide, "Blade", Shape::Cone, lean * (kLength * 0.5f), {0.4f, kLength, 0.06f},
                          C(blade), {0, yaw, kLean});
        // A null flower colour leaves the tips bare.
        if (flower)
            WorldShapes::Part(hide, "Flower", Shape::Sphere, lean * kLength, {0.14f, 0.14f, 0.14f},
                              C(flower));
    }
}

void Grasscluster(GameObject* root) {
    Tuft(root, "#9CCC4A", nullptr);
}
void HemostasisGrass(GameObject* root) {
    Tuft(root, "#2FA37A", "#FFFFFF");
}

void Honeycomb(GameObject* root) {
    Transform* t = root->GetTransform();
    WorldShapes::Part(t, "DeadTree", Shape::Cylinder, {0, 1.3f, 0}, {0.55f, 2.6f, 0.55f}, C("#7A6A58"));
    // The roll of -60 degrees tips the cylinder towards +x. With its centre at 0.45 and a length
    // of 1.1 the inner end lies inside the dead trunk and the outer end reaches x 0.93 at height
    // 2.48, so moving it means moving the comb too.
    WorldShapes::Part(t, "Branch", Shape::Cylinder, {0.45f, 2.2f, 0}, {0.16f, 1.1f, 0.16f}, C("#7A6A58"),
                      {0, 0, -60});
    Transform* hide = Plant(root, 2.2f)->GetTransform();
    // Hanging from the branch.
    WorldShapes::Part(hide, "Comb", Shape::Sphere, {0.8f, 2.0f, 0}, {0.5f, 0.75f, 0.5f}, C("#F4A623"));
}

void BirdsNest(GameObject* root) {
    Transform* t = root->GetTransform();
    WorldShapes::Part(t, "Stump", Shape::Cylinder, {0, 0.45f, 0}, {0.8f, 0.9f, 0.8f}, C("#6B4A2B"));
    Transform* hide = Plant(root, 2.0f)->GetTransform();
    // Stacked by height: the stump ends at 0.9, and the nest, 0.16 high around 0.98, begins
    // exactly there.
    WorldShapes::Part(hide, "Nest", Shape::Cylinder, {0, 0.98f, 0}, {0.9f, 0.16f, 0.9f}, C("#A07845"));
    WorldShapes::Part(hide, "Egg", Shape::Sphere, {0.12f, 1.1f, 0}, {0.2f, 0.26f, 0.2f}, C("#CFE8F0"));
    WorldShapes::Part(hide, "Egg", Shape::Sphere, {-0.12f, 1.1f, 0.08f}, {0.2f, 0.26f, 0.2f}, C("#CFE8F0"));
}

// ---- things that draw on themselves (they fade out or disappear whole); parts in unit space ----

void Stone(GameObject* root, bool solid, bool pickaxe) {
    // Sizes here are multiples of the drawn body. For D_Rock_M, 1.7 by 1.2 by 1.5 metres, the
    // trigger becomes 3.06 by 1.92 by 2.7 metres, so it grows with the rock and with the
    // placement's scale.
    WorldShapes::Box(root, {0, 0.2f, 0}, {1.8f, 1.6f, 1.8f}, true);
    // Without this second box the stone has only its trigger and does not block movement.
    if (solid) WorldShapes::Box(root, Vector3::zero(), {0.9f, 1, 0.9f}, false);
    if (pickaxe) Node("effectPoint", root->GetTransform(), {0, 0.5f, 0});
}

void SmallRock(GameObject* root) {
    Stone(root, false, false);
}
void Rock(GameObject* root) {
    Stone(root, true, true);
}

void BigRock(GameObject* root) {
    Stone(root, true, true);
    // In units of the body, whose surface is at 0.5. The chunk reaches x 0.75, so at a body width
    // of 3.2 metres it sticks out 0.8 metres.
    WorldShapes::Part(root->GetTransform(), "Chunk", Shape::Sphere, {0.45f, -0.1f, 0.35f},
                      {0.6f, 0.7f, 0.55f}, C("#7E7C78"));
}

void Ore(GameObject* root, bool solid, const char* vein) {
    Stone(root, solid, true);
    // The centres lie roughly half a unit from the middle, close to the sphere's surface, so that
    // the cubes break through it instead of being buried.
    const std::array<Vector3, 3> spots = {
        {{0.32f, 0.28f, 0.1f}, {-0.28f, 0.3f, 0.22f}, {0.05f, 0.42f, -0.3f}}};
    for (size_t i = 0; i < spots.size(); ++i)
        WorldShapes::Part(root->GetTransform(), "Vein", Shape::Cube, spots[i], {0.22f, 0.3f, 0.22f}, C(vein),
                          {30.0f * i, 45.0f * i, 20});
}

void IronOre(GameObject* root) {
    // One function serves all three sizes and tells them apart by the object's name, which must
    // therefore be set before it runs. The small size gets no solid box; the other two do. Copper
    // and gold work the same way.
    Ore(root, root->name != "D_IronOrg_S", "#B0623A");
}
void CopperOre(GameObject* root) {
    Ore(root, root->name != "D_CopperOrg_S", "#3FA796");
}
void GoldOre(GameObject* root) {
    Ore(root, root->name != "D_GoldOrg_S", "#F2C23A");
}

void Bucket(GameObject* root) {
    Transform* t = root->GetTransform();
    WorldShapes::Box(root, {0, 0.5f, 0}, {3.5f, 3, 3.5f}, true);
    // The cylinder mesh is two units high, so y runs from -1 to 1 here while x and z run from -0.5
    // to 0.5. The band at -0.4 is therefore below the middle, not near the bottom edge.
    WorldShapes::Part(t, "Band", Shape::Cylinder, {0, -0.4f, 0}, {1.04f, 0.24f, 1.04f}, C("#7D7D80"));
    WorldShapes::Part(t, "Water", Shape::Cylinder, {0, 0.92f, 0}, {0.9f, 0.08f, 0.9f}, C("#4AA3DF"));
}

void Package(GameObject* root) {
    Transform* t = root->GetTransform();
    WorldShapes::Box(root, {0, 0.5f, 0}, {3, 3, 3}, true);
    // Slightly larger than the unit cube, so the strap's faces lie just outside the package's and
    // do not coincide with them.
    WorldShapes::Part(t, "Strap", Shape::Cube, Vector3::zero(), {1.02f, 1.02f, 0.15f}, C("#7A5A36"));
    WorldShapes::Part(t, "Strap", Shape::Cube, Vector3::zero(), {0.15f, 1.02f, 1.02f}, C("#7A5A36"));
}

// Has no body shape in its row, so these numbers are metres from the ground up, unlike those of
// the bucket and the package. The lock is on the -z side, which makes that the front.
void MainBox(GameObject* root) {
    Transform* t = root->GetTransform();
    WorldShapes::Box(root, {0, 0.5f, 0}, {2.4f, 1.6f, 2.0f}, true);
    WorldShapes::Box(root, {0, 0.4f, 0}, {1.1f, 0.8f, 0.7f}, false);
    WorldShapes::Part(t, "Chest", Shape::Cube, {0, 0.28f, 0}, {1.1f, 0.56f, 0.7f}, C("#7B4A24"));
    WorldShapes::Part(t, "Lid", Shape::Cube, {0, 0.66f, 0}, {1.12f, 0.22f, 0.72f}, C("#8E5A2E"));
    WorldShapes::Part(t, "Trim", Shape::Cube, {0, 0.45f, 0}, {1.14f, 0.08f, 0.74f}, C("#E0B43C"));
    WorldShapes::Part(t, "Lock", Shape::Cube, {0, 0.5f, -0.37f}, {0.16f, 0.2f, 0.04f}, C("#E0B43C"));
}

// One row of the kind table. Rows that stop after the build function keep a zero body, and nothing
// is drawn on their root. A row that gives a body must give a colour as well, since it is read
// whenever the body is not zero.
struct Model {
    const char* kind;
    const char* group;
    void (*build)(GameObject* root);
    // Shape drawn on the object itself (size in metres before the placement's scale), lifted so that
    // this share of its height is above the ground; none when `body` is zero. Its parts and colliders
    // are then in the shape's own units.
    Shape bodyType = Shape::Sphere;
    Vector3 body = Vector3::zero();
    const char* bodyColor = nullptr;
    float lift = 0;
};

// Built on the first call and kept for the rest of the run, so pointers to its rows stay valid.
// The array size must equal the number of rows: with too few, the leftover entries would have a
// null kind, which the search may not compare.
const std::array<Model, 27>& Models() {
    static const std::array<Model, 27> models = {{
        {"D_Coconut_Tree", "Tree", CoconutTree},
        {"D_Birch_Tree", "Tree", BirchTree},
        {"D_Apple_Tree", "Tree", AppleTree},
        {"D_Pine_Tree", "Tree", PineTree},
        {"D_JunJun_Tree", "Tree", SpruceTree},
        {"D_Berry_Tree", "Plant", BerryBush},
        {"D_Mushroom_Tree", "Plant", MushroomPatch},
        {"D_Bush", "Plant", Bush},
        {"D_HsGrass_Pile", "Plant", HemostasisGrass},
        {"D_Grasscluster", "Plant", Grasscluster},
        {"D_Rock_S", "Pickup", SmallRock, Shape::Sphere, {0.55f, 0.4f, 0.45f}, "#9A9893", 0.55f},
        {"D_Rock_M", "Mineral", Rock, Shape::Sphere, {1.7f, 1.2f, 1.5f}, "#8A8A85", 0.55f},
        {"D_Rock_B", "Mineral", BigRock, Shape::Sphere, {3.2f, 2.4f, 2.8f}, "#85837E", 0.55f},
        {"D_IronOrg_S", "Mineral", IronOre, Shape::Sphere, {0.9f, 0.7f, 0.8f}, "#5E5C5A", 0.55f},
        {"D_IronOrg_M", "Mineral", IronOre, Shape::Sphere, {1.6f, 1.2f, 1.4f}, "#5E5C5A", 0.55f},
        {"D_IronOrg_B", "Mineral", IronOre, Shape::Sphere, {2.6f, 2.0f, 2.3f}, "#5E5C5A", 0.55f},
        {"D_CopperOrg_S", "Mineral", CopperOre, Shape::Sphere, {0.9f, 0.7f, 0.8f}, "#6A625A", 0.55f},
        {"D_CopperOrg_M", "Mineral", CopperOre, Shape::Sphere, {1.6f, 1.2f, 1.4f}, "#6A625A", 0.55f},
        {"D_CopperOrg_B", "Mineral", CopperOre, Shape::Sphere, {2.6f, 2.0f, 2.3f}, "#6A625A", 0.55f},
        {"D_GoldOrg_S", "Mineral", GoldOre, Shape::Sphere, {0.9f, 0.7f, 0.8f}, "#4E4A48", 0.55f},
        {"D_GoldOrg_M", "Mineral", GoldOre, Shape::Sphere, {1.6f, 1.2f, 1.4f}, "#4E4A48", 0.55f},
        {"D_GoldOrg_B", "Mineral", GoldOre, Shape::Sphere, {2.6f, 2.0f, 2.3f}, "#4E4A48", 0.55f},
        {"D_Honeycomb", "Plant", Honeycomb},
        {"D_BirdsNest", "Plant", BirdsNest},
        {"D_Bucket", "Pickup", Bucket, Shape::Cylinder, {0.5f, 0.6f, 0.5f}, "#9A6A3A", 1},
        {"D_MainBox", "Pickup", MainBox},
        {"D_Package", "Pickup", Package, Shape::Cube, {0.7f, 0.45f, 0.55f}, "#C9A66B", 0.95f},
    }};
    return models;
}

// Compares the whole name, case included, from the first row on. Null means the kind is unknown,
// and callers have to test for it.
const Model* Find(std::string_view kind) {
    const auto& models = Models();
    const auto found =
        std::find_if(models.begin(), models.end(), [&](const Model& m) { return m.kind == kind; });
    return found == models.end() ? nullptr : &*found;
}

} // namespace

bool WorldPropBuilder::IsKnownKind(std::string_view kind) {
    return Find(kind) != nullptr;
}

// An unknown kind gives an empty view. The view refers to a string literal, so it may be kept.
std::string_view WorldPropBuilder::GroupOf(std::string_view kind) {
    const Model* model = Find(kind);
    return model ? model->group : "";
}

GameObject* WorldPropBuilder::Build(const PropPlacement& placement, Transform* parent) {
    // The lookup comes before anything is created, so an unknown kind leaves no half-made object
    // under the parent.
    const Model* model = Find(placement.kind);
    if (!model) {
        engine::Log::Error("Unknown world object kind \"" + placement.kind + "\"");
        return nullptr;
    }
    GameObject* root = GameObject::Create(placement.kind, parent);
    root->tag = "Prop";
    Transform* t = root->GetTransform();
    Vector3 position = placement.position;
    Vector3 scale = Vector3::one() * placement.scale;
    if (!Vector3::Exact(model->body, Vector3::zero())) {
        const Vector3 size = model->body * placement.scale;
        scale = WorldShapes::MeshScale(model->bodyType, size);
        // Moves the centre so that the share `lift` of the height is above the placement point. A
        // height of 1.2 with 0.55 rises 0.06, leaving 0.66 above and 0.54 below; with 1 it rises
        // half its height and stands on the ground. The shift is along the parent's y axis,
        // whatever the rotation.
        position.y += size.y * (model->lift - 0.5f);
        WorldShapes::Paint(root, model->bodyType, C(model->bodyColor));
    }
    t->SetLocalPosition(position);
    t->SetLocalEulerAngles(placement.rotation);
    t->SetLocalScale(scale);
    // Runs after the object has its name, which the ores read, and adds parts as children, so they
    // take on the scale set above.
    model->build(root);
    // Gathering binds the object to its table row by name; chests fill themselves when opened.
    root->AddComponent<Prop3D>();
    if (placement.kind == "D_MainBox") root->AddComponent<MainBoxAssets>();
    return root;
}

} // namespace castaway
