/*
 * Builds the wooden and metal pieces of free building and registers each under its resource path.
 * Every piece starts as a root with a solid box collider, then gets its socket groups, then its
 * model. Sockets are reached by child index, so the order in which groups are created is part of
 * the contract, and the model has to be attached after them. The dimensions at the top are shared
 * by colliders, sockets and models, which is what makes neighbouring pieces meet.
 */
#include "content/buildings/PiecePrefabs.h"

#include "content/buildings/BuildingModel.h"
#include "content/world/WorldShapes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"

#include <cmath>
#include <initializer_list>
#include <string>

namespace castaway {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr float kCell = 3;   // width of a floor, a roof and a wall
constexpr float kHeight = 3; // height of a wall
constexpr float kFloorDepth = 0.2f;
constexpr float kRoofDepth = 0.15f;
constexpr float kWallDepth = 0.2f;
// Distance from a cell's middle to its edge, 1.5 m.
constexpr float kHalf = kCell / 2;

constexpr const char* kPiecePlank = "#B07A45";
constexpr const char* kPieceBeam = "#6B4423";
constexpr const char* kPieceMetal = "#7D8A96";

// A pose in the piece's own frame; yaw is in degrees about the vertical axis.
struct Socket {
    Vector3 position;
    float yaw;
};

// A group of sockets (empty children whose pose a snapped piece copies).
void Group(Transform* piece, const char* name, std::initializer_list<Socket> sockets) {
    // The group is created even for an empty list, so it can hold an index open or serve as a pose
    // itself.
    GameObject* group = GameObject::Create(name, piece);
    int i = 0;
    for (const Socket& s : sockets) {
        GameObject* socket = GameObject::Create("Socket_" + std::to_string(i++), group->GetTransform());
        socket->GetTransform()->SetLocalPosition(s.position);
        socket->GetTransform()->SetLocalEulerAngles({0, s.yaw, 0});
    }
}

GameObject* Piece(const char* name, const char* layer, Vector3 colliderSize) {
    GameObject* root = GameObject::Create(name);
    root->layer = engine::LayerMask::NameToLayer(layer);
    // Raised by half its height so that the box's underside is at the root's origin.
    WorldShapes::Box(root, {0, colliderSize.y * 0.5f, 0}, colliderSize, false);
    return root;
}

// Sockets on the four edges of a cell at height y, each facing along its edge.
void EdgeGroup(Transform* piece, const char* name, float y) {
    // A wall lies along its own x axis, so yaws of 90 and 270 turn it to run along the x edges.
    // Each socket's z axis points out of the cell.
    Group(piece, name,
          {{{0, y, kHalf}, 0}, {{0, y, -kHalf}, 180}, {{kHalf, y, 0}, 90}, {{-kHalf, y, 0}, 270}});
}

GameObject* Floor() {
    GameObject* floor = Piece("Floor_Wood", "Socket", {kCell, kFloorDepth, kCell});
    Transform* t = floor->GetTransform();
    EdgeGroup(t, "WallSockets", kFloorDepth);
    // An empty group that keeps the stairs group at index 2, where the roof has it as well.
    Group(t, "None", {});
    Group(t, "StairsSocket", {});
    // The stairs group has no sockets under it; its own position, the middle of the upper face, is
    // the pose. Index 2 is right only because exactly two groups were created before it.
    t->GetChild(2)->SetLocalPosition({0, kFloorDepth, 0});
    BuildingModel m;
    // Six planks centred from -1.25 to 1.25, each 0.48 wide on a 0.5 step, leaving 0.02 gaps.
    for (int i = 0; i < 6; ++i)
        m.Box({-kHalf + 0.25f + 0.5f * static_cast<float>(i), kFloorDepth * 0.5f, 0},
              {0.48f, kFloorDepth, kCell}, i % 2 == 0 ? kPiecePlank : "#A36E3C");
    // The beams are 0.02 thicker than the planks, standing 0.01 proud above and below so that the
    // faces don't coincide.
    for (float z : {-kHalf + 0.1f, kHalf - 0.1f})
        m.Box({0, kFloorDepth * 0.5f, z}, {kCell, kFloorDepth + 0.02f, 0.2f}, kPieceBeam);
    m.Attach(t, "Floor_Wood");
    return floor;
}

GameObject* Roof() {
    GameObject* roof = Piece("Roof_Metal", "Socket", {kCell, kRoofDepth, kCell});
    Transform* t = roof->GetTransform();
    EdgeGroup(t, "WallSockets", kRoofDepth);
    // One whole cell away in each direction, because a roof's origin is its middle: two 3 m roofs
    // then meet edge to edge.
    Group(t, "RoofSockets",
          {{{0, 0, kCell}, 0}, {{0, 0, -kCell}, 0}, {{kCell, 0, 0}, 0}, {{-kCell, 0, 0}, 0}});
    Group(t, "StairsSocket", {});
    t->GetChild(2)->SetLocalPosition({0, kRoofDepth, 0});
    BuildingModel m;
    m.Box({0, kRoofDepth * 0.5f, 0}, {kCell, kRoofDepth, kCell}, kPieceMetal);
    // Five ribs from x -1.2 to 1.2, their undersides resting on the sheet's upper face.
    for (int i = 0; i < 5; ++i)
        m.Box({-kHalf + 0.3f + 0.6f * static_cast<float>(i), kRoofDepth + 0.03f, 0}, {0.08f, 0.06f, kCell},
              "#9AA7B3");
    m.Attach(t, "Roof_Metal");
    return roof;
}

// The sockets every wall-like piece shares: floors by its foot and roofs on its top, both sides.
void WallSockets(Transform* t) {
    Group(t, "None", {});
    // Half a cell to either side of the wall, so the edge of the floor or roof placed there falls
    // on the wall's centre line. The first pair is at the foot, the second at the top.
    Group(t, "RoofFloorSockets",
          {{{0, 0, kHalf}, 0}, {{0, 0, -kHalf}, 0}, {{0, kHeight, kHalf}, 0}, {{0, kHeight, -kHalf}, 0}});
    Group(t, "TopWallSocket", {{{0, kHeight, 0}, 0}});
}

// Adds the posts and top beam, 0.04 thicker than the planks so that they stand out on both faces.
void Frame(BuildingModel& m) {
    for (float x : {-kHalf + 0.1f, kHalf - 0.1f})
        m.Box({x, kHeight * 0.5f, 0}, {0.2f, kHeight, kWallDepth + 0.04f}, kPieceBeam);
    m.Box({0, kHeight - 0.1f, 0}, {kCell, 0.2f, kWallDepth + 0.04f}, kPieceBeam);
}

GameObject* Wall() {
    GameObject* wall = Piece("Wall_Wood", "Socket", {kCell, kHeight, kWallDepth});
    Transform* t = wall->GetTransform();
    WallSockets(t);
    // Stairs are 3 m deep and centred on their origin, so half a cell plus half the wall's
    // thickness puts their end against the wall's face. They climb towards +z; the yaw of 180 on
    // the far side makes them climb towards the wall there too.
    Group(t, "StairsSockets", {{{0, 0, -kHalf - 0.1f}, 0}, {{0, 0, kHalf + 0.1f}, 180}});
    BuildingModel m;
    for (int i = 0; i < 6; ++i)
        m.Box({0, 0.25f + 0.5f * static_cast<float>(i), 0}, {kCell, 0.48f, kWallDepth},
              i % 2 == 0 ? kPiecePlank : "#A36E3C");
    Frame(m);
    m.Attach(t, "Wall_Wood");
    return wall;
}

// A wall with an opening: the planks round it, framed.
GameObject* Opening(const char* name, float bottom, float top, float width) {
    GameObject* piece = Piece(name, "Socket", {kCell, kHeight, kWallDepth});
    Transform* t = piece->GetTransform();
    WallSockets(t);
    BuildingModel m;
    // What is left on each side of the opening. For a width of 1.2 that is 0.9, with the side
    // panels centred at x -1.05 and 1.05.
    const float side = (kCell - width) * 0.5f;
    for (float x : {-(width + side) * 0.5f, (width + side) * 0.5f})
        m.Box({x, kHeight * 0.5f, 0}, {side, kHeight, kWallDepth}, kPiecePlank);
    // Fills from the opening's top up to the wall's: with top = 2.2, a panel 0.8 high centred at
    // 2.6.
    m.Box({0, (top + kHeight) * 0.5f, 0}, {width, kHeight - top, kWallDepth}, kPiecePlank);
    // A bottom of 0 means a doorway: no panel below and no sill, since a box of zero height would
    // give Add a zero scale to divide by.
    if (bottom > 0) m.Box({0, bottom * 0.5f, 0}, {width, bottom, kWallDepth}, kPiecePlank);
    m.Box({0, top, 0}, {width + 0.2f, 0.12f, kWallDepth + 0.06f}, kPieceBeam);
    if (bottom > 0) m.Box({0, bottom, 0}, {width + 0.2f, 0.1f, kWallDepth + 0.1f}, kPieceBeam);
    Frame(m);
    m.Attach(t, name);
    return piece;
}

GameObject* Stairs() {
    GameObject* stairs = Piece("Stairs_Wood", "Stairs", {1.4f, kHeight, kCell});
    Transform* t = stairs->GetTransform();
    BuildingModel m;
    constexpr int kSteps = 10;
    for (int i = 0; i < kSteps; ++i) {
        // Height of this step's upper face: 0.3 for the first and 3.0 for the last, level with a
        // wall's top. The box is 0.12 thick, hence the 0.06 taken off for its centre.
        const float rise = kHeight * static_cast<float>(i + 1) / kSteps;
        m.Box({0, rise - 0.06f, -kHalf + kCell * (static_cast<float>(i) + 0.5f) / kSteps},
              {1.3f, 0.12f, 0.28f}, kPiecePlank);
    }
    for (float x : {-0.68f, 0.68f})
        m.Box({x, kHeight * 0.5f, 0}, {0.1f, 0.2f, std::sqrt(kCell * kCell + kHeight * kHeight)}, kPieceBeam,
              {-45, 0, 0});
    m.Attach(t, "Stairs_Wood");
    return stairs;
}

} // namespace

void RegisterPiecePrefabs() {
    // Each path must end in the name its builder uses for the root and the mesh key.
    engine::Resources::Register("Building/Floor_Wood", Floor);
    engine::Resources::Register("Building/Roof_Metal", Roof);
    engine::Resources::Register("Building/Wall_Wood", Wall);
    engine::Resources::Register("Building/Doorway_Wood",
                                [] { return Opening("Doorway_Wood", 0, 2.2f, 1.2f); });
    engine::Resources::Register("Building/Window Frame_Wood",
                                [] { return Opening("Window Frame_Wood", 1.0f, 2.1f, 1.2f); });
    engine::Resources::Register("Building/Stairs_Wood", Stairs);
}

} // namespace castaway
