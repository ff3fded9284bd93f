/*
 * Builds the castaway out of primitives on a tree of joints. Pivot makes the empty joints and Part
 * hangs the visible shapes on them. Legs hang from the hips, while head and arms hang from the
 * spine, so bending the spine leaves the legs where they are. CastawayRestPosition adds up the
 * same lengths to tell where a joint stands in the built pose, so a change to the joint layout has
 * to be made in both.
 */
#include "content/player/CastawayFigure.h"

#include "content/world/WorldShapes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <string>

using castaway::WorldShapes;
using engine::Color;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;

namespace {

const Color kSkin = WorldShapes::Hex("#E3AD82");
const Color kHair = WorldShapes::Hex("#4A2E1C");
const Color kShirt = WorldShapes::Hex("#E8E1CF");
const Color kShorts = WorldShapes::Hex("#3E6F8E");
const Color kBelt = WorldShapes::Hex("#6B4526");
const Color kDark = WorldShapes::Hex("#1E1A18");

// Heights of the joints above the feet, in metres.
constexpr float kHipHeight = 0.88f;
constexpr float kThigh = 0.42f;
// The ankle ends up at 0.88 - 0.42 - 0.40 = 0.06, and the sole fills that last bit down to about
// the ground.
constexpr float kShin = 0.40f;
constexpr float kShoulderRise = 0.46f; // above the spine pivot
constexpr float kUpperArm = 0.28f;
constexpr float kForearm = 0.26f;
constexpr float kSpineRise = 0.06f; // above the hips
constexpr float kHeadRise = 0.58f;  // above the spine pivot
constexpr float kShoulderApart = 0.24f;
constexpr float kLegApart = 0.1f;
// The hand's centre lies 0.04 beyond the end of the forearm, so the fist caps it instead of
// sitting inside.
constexpr float kHandBelowElbow = kForearm + 0.04f;

Transform* Pivot(const std::string& name, Transform* parent, Vector3 position) {
    engine::GameObject* pivot = engine::GameObject::Create(name, parent);
    // Copied from the parent so that the figure is drawn by the same cameras as its model.
    pivot->layer = parent->GetGameObject()->layer;
    pivot->GetTransform()->SetLocalPosition(position);
    return pivot->GetTransform();
}

// Shapes are the leaves of the tree: joints hang from joints, so the size of a shape does not
// reach the limbs below it.
void Part(Transform* parent, const char* name, PrimitiveType type, Vector3 position, Vector3 size,
          Color colour, Vector3 euler = Vector3::zero()) {
    WorldShapes::Part(parent, name, type, position, size, colour, euler)->layer =
        parent->GetGameObject()->layer;
}

// Thigh, knee, shin and bare foot; side -1 is the left.
void Leg(Transform* hips, float side, const char* suffix) {
    Transform* leg = Pivot(std::string("leg") + suffix, hips, {side * kLegApart, 0, 0});
    // The capsule is 0.06 longer than the thigh and so reaches 0.03 past hip and knee, covering
    // the joints when they bend.
    Part(leg, "thigh", PrimitiveType::Capsule, {0, -kThigh / 2, 0}, {0.15f, kThigh + 0.06f, 0.15f}, kShorts);
    Transform* knee = Pivot(std::string("knee") + suffix, leg, {0, -kThigh, 0});
    Part(knee, "shin", PrimitiveType::Capsule, {0, -kShin / 2, 0}, {0.11f, kShin, 0.11f}, kSkin);
    Transform* foot = Pivot(std::string("foot") + suffix, knee, {0, -kShin, 0});
    Part(foot, "sole", PrimitiveType::Cube, {0, -0.03f, 0.05f}, {0.11f, 0.07f, 0.22f}, kSkin);
}

// Shoulder, sleeve, elbow, forearm and hand; the hand pivot is where a held thing sits.
void Arm(Transform* spine, float side, const char* suffix) {
    Transform* shoulder =
        Pivot(std::string("shoulder") + suffix, spine, {side * kShoulderApart, kShoulderRise, 0});
    // Shifted up by 0.02, it spans from 0.05 above the shoulder to 0.01 below the elbow.
    Part(shoulder, "sleeve", PrimitiveType::Capsule, {0, -kUpperArm / 2 + 0.02f, 0},
         {0.13f, kUpperArm + 0.06f, 0.13f}, kShirt);
    Transform* elbow = Pivot(std::string("elbow") + suffix, shoulder, {0, -kUpperArm, 0});
    Part(elbow, "forearm", PrimitiveType::Capsule, {0, -kForearm / 2, 0}, {0.1f, kForearm, 0.1f}, kSkin);
    Transform* hand = Pivot(std::string("hand") + suffix, elbow, {0, -kHandBelowElbow, 0});
    Part(hand, "fist", PrimitiveType::Sphere, {0, 0, 0}, {0.11f, 0.12f, 0.11f}, kSkin);
}

void Head(Transform* spine) {
    // Hung on the spine and not on the head, so it stays put when the head turns.
    Part(spine, "neck", PrimitiveType::Cylinder, {0, 0.54f, 0}, {0.1f, 0.1f, 0.1f}, kSkin);
    Transform* head = Pivot("head", spine, {0, kHeadRise, 0});
    Part(head, "skull", PrimitiveType::Sphere, {0, 0.13f, 0}, {0.25f, 0.28f, 0.26f}, kSkin);
    Part(head, "hair", PrimitiveType::Sphere, {0, 0.2f, -0.025f}, {0.27f, 0.2f, 0.27f}, kHair);
    Part(head, "fringe", PrimitiveType::Cube, {0, 0.24f, 0.09f}, {0.22f, 0.06f, 0.08f}, kHair, {20, 0, 0});
    Part(head, "beard", PrimitiveType::Sphere, {0, 0.05f, 0.06f}, {0.2f, 0.12f, 0.16f}, kHair);
    for (float side : {-1.0f, 1.0f})
        Part(head, "eye", PrimitiveType::Sphere, {side * 0.05f, 0.15f, 0.12f}, {0.035f, 0.04f, 0.02f}, kDark);
    Part(head, "nose", PrimitiveType::Sphere, {0, 0.11f, 0.13f}, {0.05f, 0.06f, 0.05f}, kSkin);
}

} // namespace

void BuildCastawayFigure(Transform* model) {
    Transform* hips = Pivot("hips", model, {0, kHipHeight, 0});
    Part(hips, "shorts", PrimitiveType::Cube, {0, 0.0f, 0}, {0.36f, 0.2f, 0.22f}, kShorts);
    Leg(hips, -1, "_L");
    Leg(hips, 1, "_R");
    Transform* spine = Pivot("spine", hips, {0, kSpineRise, 0});
    Part(spine, "belt", PrimitiveType::Cube, {0, 0.02f, 0}, {0.37f, 0.06f, 0.23f}, kBelt);
    Part(spine, "chest", PrimitiveType::Cube, {0, 0.26f, 0}, {0.4f, 0.4f, 0.22f}, kShirt);
    // Turned on its side, its length of 0.56 runs across and ends 0.28 out on each side, just past
    // the shoulder joints at 0.24.
    Part(spine, "shoulders", PrimitiveType::Capsule, {0, 0.43f, 0}, {0.2f, 0.56f, 0.2f}, kShirt, {0, 0, 90});
    Part(spine, "collar", PrimitiveType::Cube, {0, 0.4f, 0.1f}, {0.14f, 0.1f, 0.04f}, kSkin, {0, 0, 45});
    Head(spine);
    Arm(spine, -1, "_L");
    Arm(spine, 1, "_R");
}

Vector3 CastawayRestPosition(std::string_view pivot) {
    // A name without the ending _L counts as the right side; the joints on the middle line do not
    // use this.
    const float side = pivot.ends_with("_L") ? -1.0f : 1.0f;
    const float spine = kHipHeight + kSpineRise;
    const float shoulder = spine + kShoulderRise;
    if (pivot == "hips") return {0, kHipHeight, 0};
    if (pivot == "spine") return {0, spine, 0};
    if (pivot == "head") return {0, spine + kHeadRise, 0};
    // From here on the prefix decides. For hand_L the shoulder is at 0.88 + 0.06 + 0.46 = 1.40,
    // and taking off 0.28 and 0.30 gives 0.82, at x = -0.24.
    if (pivot.starts_with("shoulder")) return {side * kShoulderApart, shoulder, 0};
    if (pivot.starts_with("elbow")) return {side * kShoulderApart, shoulder - kUpperArm, 0};
    if (pivot.starts_with("hand")) return {side * kShoulderApart, shoulder - kUpperArm - kHandBelowElbow, 0};
    if (pivot.starts_with("leg")) return {side * kLegApart, kHipHeight, 0};
    if (pivot.starts_with("knee")) return {side * kLegApart, kHipHeight - kThigh, 0};
    // Also the answer for a name that matches nothing above.
    return {side * kLegApart, kHipHeight - kThigh - kShin, 0}; // a foot
}
