/*
 * Builds creature figures out of primitive shapes, and the saddle that goes on a mount.
 * BuildCreatureFigure picks one builder by body plan; the builders place parts by fractions of the
 * look's length L and height H, with the ground at y 0 and the head towards positive z. Limbs that
 * are to turn hang from joints, and the other parts sit directly on the model. BackHeight repeats
 * the tops of the bodies as plain factors, and SaddleHeight and BuildSaddle both read it, so a
 * change to a body's height or position has to be carried over there.
 */
#include "content/creatures/CreatureFigure.h"

#include "content/world/WorldShapes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>
#include <string>

using engine::Color;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;

namespace castaway {

namespace {

constexpr Color kBone{0.92f, 0.88f, 0.78f, 1};
constexpr Color kDark{0.08f, 0.08f, 0.08f, 1};

// One body part: a skinned renderer, so that fades and tints find it.
void Part(Transform* model, const std::string& name, PrimitiveType type, Vector3 position, Vector3 size,
          Color color, Vector3 euler = Vector3::zero()) {
    engine::GameObject* part = engine::GameObject::Create(name, model);
    Transform* t = part->GetTransform();
    t->SetLocalPosition(position);
    if (!Vector3::Exact(euler, Vector3::zero())) t->SetLocalEulerAngles(euler);
    // The size is the full extent along the part's own axes, before its rotation. Cylinders and
    // cones are long in y, so a beak 0.2 long is given 0.2 as y and then turned by 90 degrees
    // about x to point forward.
    t->SetLocalScale(WorldShapes::MeshScale(type, size));
    part->AddComponent<engine::MeshFilter>()->mesh = engine::PrimitiveMesh::Get(type);
    part->AddComponent<engine::SkinnedMeshRenderer>()->SetSharedMaterial(WorldShapes::SharedMaterial(color));
}

// A joint to turn a limb by: an empty child of the model at `at`, the limb's parts below it.
Transform* Joint(Transform* m, const std::string& name, Vector3 at, Vector3 euler = Vector3::zero()) {
    Transform* joint = engine::GameObject::Create(name, m)->GetTransform();
    joint->SetLocalPosition(at);
    if (!Vector3::Exact(euler, Vector3::zero())) joint->SetLocalEulerAngles(euler);
    return joint;
}

// Legs of a given thickness at the four corners (or two, for bipeds), standing on y 0; each hangs from
// a joint at the hip, so that it swings from there.
void Legs(Transform* m, int count, float x, float z, float thick, float length, Color color) {
    for (int i = 0; i < count; ++i) {
        // Even numbers go left and odd ones right, and of four legs the first two are in front: 0
        // front left, 1 front right, 2 back left, 3 back right. Two legs ignore z and stand at 0.
        // The joint is one leg length above the ground and the shank's centre half a length below
        // it, so a leg of 0.45 spans 0.45 down to 0.
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        const float front = count == 2 ? 0.0f : (i < 2 ? 1.0f : -1.0f);
        Transform* leg = Joint(m, "Leg_" + std::to_string(i), {side * x, length, front * z});
        Part(leg, "Shank", PrimitiveType::Cylinder, {0, -length / 2, 0}, {thick, length, thick}, color);
    }
}

// A limb part reaching from `a` to `b` across the x-y plane.
void Segment(Transform* m, const std::string& name, Vector3 a, Vector3 b, float thick, Color color) {
    // A cylinder stands along y, so it is set at the midpoint and turned about z by atan2(-x, y).
    // From (0, 0) to (1, 0) that gives -90 degrees, which lays its top end along +x. Both points
    // must share one z: a difference there would lengthen the part but not tilt it.
    const Vector3 along = b - a;
    Part(m, name, PrimitiveType::Cylinder, (a + b) * 0.5f, {thick, along.Magnitude(), thick}, color,
         {0, 0, std::atan2(-along.x, along.y) * engine::Mathf::Rad2Deg});
}

// A crawler's leg on a joint at the hip: up and out to the knee, then down to its foot on the ground.
void JointedLeg(Transform* m, int i, Vector3 hip, float knee, float rise, float reach, float thick,
                Color color) {
    // The sign of the hip's x picks the side, zero counting as right. knee and reach are measured
    // outwards from the hip, not from the middle of the body. The shin ends at -hip.y, which is
    // the model's y 0 because the joint is not rotated.
    const float side = hip.x < 0 ? -1.0f : 1.0f;
    Transform* leg = Joint(m, "Leg_" + std::to_string(i), hip);
    const Vector3 bend{side * knee, rise, 0};
    Segment(leg, "Thigh", Vector3::zero(), bend, thick, color);
    Segment(leg, "Shin", bend, {side * reach, -hip.y, 0}, thick, color);
}

void Eyes(Transform* m, Vector3 at, float spread, float size) {
    for (float side : {-1.0f, 1.0f})
        Part(m, "Eye", PrimitiveType::Sphere, {at.x + side * spread, at.y, at.z}, Vector3::one() * size,
             kDark);
}

void Tail(Transform* m, Vector3 at, float thick, float length, Color color) {
    // The point passed in is the root of the tail, at the wide end of the cone. Turning by -90
    // degrees about x points the tip to negative z, and the centre is moved back half a length so
    // that the wide end stays at the root.
    Part(m, "Tail", PrimitiveType::Cone, {at.x, at.y, at.z - length / 2}, {thick, length, thick}, color,
         {-90, 0, 0});
}

// Wings hinged at the shoulders, so that they beat from the body: a broad inner membrane, a narrower
// tip swept back, a bone along the leading edge and a claw where it bends; `span` is the inner part's
// width, the whole wing reaching about twice as far.
void Wings(Transform* m, float span, float chord, float y, float thick, Color membrane, Color bone) {
    for (float side : {-1.0f, 1.0f}) {
        // The angle changes sign with the side, so both wings are raised by 8 degrees. With a span
        // of 1 the inner membrane covers 0 to 1 and the tip, before its sweep, 0.9 to 1.9, so the
        // two overlap at the fold. The bone is twice the span long and centred at 1, which starts
        // it at the hinge.
        Transform* wing = Joint(m, side < 0 ? "Wing_L" : "Wing_R", {0, y, 0}, {0, 0, side * 8});
        Part(wing, "Membrane", PrimitiveType::Cube, {side * span / 2, 0, 0}, {span, thick, chord}, membrane);
        Part(wing, "WingTip", PrimitiveType::Cube, {side * span * 1.4f, 0, -chord * 0.2f},
             {span, thick, chord * 0.55f}, membrane, {0, side * 25, 0});
        Part(wing, "WingBone", PrimitiveType::Cylinder, {side * span, thick, chord * 0.45f},
             {thick * 2, span * 2, thick * 2}, bone, {0, side * 12, 90});
        Part(wing, "Claw", PrimitiveType::Cone, {side * span * 1.95f, 0, chord * 0.1f},
             {thick * 2, thick * 5, thick * 2}, kBone, {0, 0, -side * 90});
    }
}

void Quadruped(const CreatureLook& k, Transform* m, float L, float H) {
    // The body is centred at 0.62 H and is 0.5 H tall, so its top is at 0.87 H, the factor
    // BackHeight uses. The belly is smaller but sits lower, so it shows underneath.
    const float body = H * 0.5f;
    Part(m, "Body", PrimitiveType::Sphere, {0, H * 0.62f, 0}, {L * 0.42f, body, L * 0.72f}, k.skin);
    Part(m, "Belly", PrimitiveType::Sphere, {0, H * 0.52f, 0}, {L * 0.36f, body * 0.7f, L * 0.6f}, k.belly);
    // A woolly beast shows its face and legs bare.
    const Color bare = k.extras & kWool ? k.belly : k.skin;
    Legs(m, 4, L * 0.13f, L * 0.24f, L * 0.1f, H * 0.45f, bare);
    const bool mane = k.extras & kMane;
    // The armoured grazer carries a small head low.
    const float size = k.extras & kPlates ? 0.65f : 1.0f;
    // The mane wins over the plates for where the head goes, while size follows the plates alone.
    // Eyes, horns, frill, tusks and trunk are offset from this point and move with it; the neck
    // and the mane have fixed places of their own.
    const Vector3 head = mane                 ? Vector3(0, H * 1.05f, L * 0.5f)
                         : k.extras & kPlates ? Vector3(0, H * 0.6f, L * 0.4f)
                                              : Vector3(0, H * 0.72f, L * 0.44f);
    Part(m, "Head", PrimitiveType::Sphere, head, Vector3(L * 0.2f, H * 0.28f, L * 0.26f) * size, bare);
    Eyes(m, head + Vector3(0, H * 0.06f, L * 0.1f) * size, L * 0.06f * size, L * 0.03f * size);
    if (mane) {
        Part(m, "Neck", PrimitiveType::Cylinder, {0, H * 0.88f, L * 0.4f}, {L * 0.13f, H * 0.5f, L * 0.13f},
             k.skin, {35, 0, 0});
        Part(m, "Mane", PrimitiveType::Cube, {0, H * 0.94f, L * 0.34f}, {L * 0.04f, H * 0.5f, L * 0.07f},
             k.belly, {35, 0, 0});
    }
    if (k.extras & kFur) {
        // The tail is tilted by 20 degrees about x, so its lower end lies half its length times
        // cos 20 (0.47) below its centre and half times sin 20 (0.17) behind it. Those factors put
        // the tuft on the end; another angle needs other factors.
        const float tail = H * 0.35f;
        Part(m, "Tail", PrimitiveType::Cylinder, {0, H * 0.55f, -L * 0.39f}, {L * 0.035f, tail, L * 0.035f},
             k.skin, {20, 0, 0});
        Part(m, "Tuft", PrimitiveType::Sphere, {0, H * 0.55f - tail * 0.47f, -L * 0.39f - tail * 0.17f},
             {L * 0.06f, tail * 0.4f, L * 0.06f}, k.belly);
    } else {
        Tail(m, {0, H * 0.6f, -L * 0.34f}, L * 0.08f, L * 0.3f, k.skin);
    }
    if (k.extras & kHorns)
        for (float side : {-1.0f, 1.0f})
            Part(m, "Horn", PrimitiveType::Cone, head + Vector3(side * L * 0.06f, H * 0.14f, L * 0.08f),
                 {L * 0.04f, L * 0.16f, L * 0.04f}, kBone, {45, 0, 0});
    if (k.extras & kHorn)
        Part(m, "Horn", PrimitiveType::Cone, head + Vector3(0, H * 0.18f, L * 0.1f),
             {L * 0.04f, L * 0.2f, L * 0.04f}, kBone, {40, 0, 0});
    if (k.extras & kFrill)
        Part(m, "Frill", PrimitiveType::Cylinder, head + Vector3(0, H * 0.12f, -L * 0.08f),
             {L * 0.3f, L * 0.02f, L * 0.3f}, k.belly, {70, 0, 0});
    if (k.extras & kTusks)
        for (float side : {-1.0f, 1.0f})
            Part(m, "Tusk", PrimitiveType::Cone, head + Vector3(side * L * 0.07f, -H * 0.12f, L * 0.16f),
                 {L * 0.04f, L * 0.22f, L * 0.04f}, kBone, {60, 0, 0});
    if (k.extras & kTusks)
        Part(m, "Trunk", PrimitiveType::Cylinder, head + Vector3(0, -H * 0.2f, L * 0.14f),
             {L * 0.06f, H * 0.4f, L * 0.06f}, bare);
    if (k.extras & kPlates) {
        // Two rows of spikes along the flanks, leaving the spine (and a saddle) clear.
        for (int i = 0; i < 6; ++i) {
            // The division i / 2 is on integers, so the spikes come in pairs at z 0.2 L, 0 and
            // -0.2 L, each leaning 30 degrees outwards on its own side.
            const float side = i % 2 == 0 ? -1.0f : 1.0f;
            Part(m, "Plate", PrimitiveType::Cone,
                 {side * L * 0.14f, H * 0.84f, L * (0.2f - 0.2f * static_cast<float>(i / 2))},
                 {L * 0.08f, H * 0.18f, L * 0.08f}, k.belly, {0, 0, -side * 30});
        }
        Part(m, "Club", PrimitiveType::Sphere, {0, H * 0.5f, -L * 0.5f}, Vector3::one() * (L * 0.12f),
             k.belly);
    }
    // The wool is wider than the body and tops out at 0.96 H instead of 0.87 H, which is why
    // BackHeight tests the same flag.
    if (k.extras & kWool)
        Part(m, "Wool", PrimitiveType::Sphere, {0, H * 0.7f, 0}, {L * 0.48f, body * 1.05f, L * 0.7f}, k.skin);
}

void Biped(const CreatureLook& k, Transform* m, float L, float H) {
    Part(m, "Body", PrimitiveType::Sphere, {0, H * 0.72f, 0}, {L * 0.26f, H * 0.36f, L * 0.5f}, k.skin,
         {-10, 0, 0});
    Part(m, "Belly", PrimitiveType::Sphere, {0, H * 0.64f, L * 0.04f}, {L * 0.2f, H * 0.26f, L * 0.36f},
         k.belly);
    // Strong thighs, shins slanting back to the ankle and long three-toed feet.
    const float hip = H * 0.62f;
    for (int i = 0; i < 2; ++i) {
        const float side = i == 0 ? -1.0f : 1.0f;
        // Thigh and shin tilt opposite ways, by -20 and 25 degrees, which brings the knee forward
        // and the ankle back. All three parts hang from the hip joint, so the leg swings as one
        // piece. The foot is raised by half its thickness, so the sole rests on y 0.
        Transform* leg = Joint(m, "Leg_" + std::to_string(i), {side * L * 0.1f, hip, 0});
        Part(leg, "Thigh", PrimitiveType::Capsule, {0, -hip * 0.25f, L * 0.03f},
             {L * 0.1f, hip * 0.65f, L * 0.14f}, k.skin, {-20, 0, 0});
        Part(leg, "Shin", PrimitiveType::Cylinder, {0, -hip * 0.68f, L * 0.02f},
             {L * 0.045f, hip * 0.62f, L * 0.045f}, k.skin, {25, 0, 0});
        Part(leg, "Foot", PrimitiveType::Cube, {0, -hip + H * 0.025f, L * 0.06f},
             {L * 0.08f, H * 0.05f, L * 0.16f}, k.skin);
    }
    Part(m, "Neck", PrimitiveType::Cylinder, {0, H * 0.92f, L * 0.26f}, {L * 0.1f, H * 0.3f, L * 0.1f},
         k.skin, {35, 0, 0});
    const Vector3 head{0, H * 1.05f, L * 0.38f};
    Part(m, "Head", PrimitiveType::Cube, head, {L * 0.12f, H * 0.16f, L * 0.24f}, k.skin);
    Part(m, "Jaw", PrimitiveType::Cube, head + Vector3(0, -H * 0.08f, L * 0.02f),
         {L * 0.1f, H * 0.05f, L * 0.2f}, k.belly);
    // Slightly wider than the jaw and reaching 0.005 L further forward, so that a pale rim shows
    // around it.
    Part(m, "Teeth", PrimitiveType::Cube, head + Vector3(0, -H * 0.085f, L * 0.03f),
         {L * 0.11f, H * 0.03f, L * 0.19f}, kBone);
    Eyes(m, head + Vector3(0, H * 0.05f, L * 0.06f), L * 0.06f, L * 0.025f);
    for (float side : {-1.0f, 1.0f})
        Part(m, "Arm", PrimitiveType::Cylinder, {side * L * 0.1f, H * 0.7f, L * 0.2f},
             {L * 0.04f, H * 0.2f, L * 0.04f}, k.skin, {50, 0, 0});
    Tail(m, {0, H * 0.72f, -L * 0.22f}, L * 0.12f, L * 0.5f, k.skin);
    if (k.extras & kSail)
        Part(m, "Sail", PrimitiveType::Cylinder, {0, H * 1.0f, -L * 0.02f}, {L * 0.42f, H * 0.02f, L * 0.42f},
             k.belly, {0, 0, 90});
}

void LongNeck(const CreatureLook& k, Transform* m, float L, float H) {
    Part(m, "Body", PrimitiveType::Sphere, {0, H * 0.7f, 0}, {L * 0.3f, H * 0.6f, L * 0.5f}, k.skin);
    Part(m, "Belly", PrimitiveType::Sphere, {0, H * 0.58f, 0}, {L * 0.24f, H * 0.4f, L * 0.4f}, k.belly);
    Legs(m, 4, L * 0.1f, L * 0.15f, L * 0.08f, H * 0.5f, k.skin);
    // The neck rises well above the back, thick at the shoulders: this is the tall grazer.
    Part(m, "NeckBase", PrimitiveType::Cone, {0, H * 1.05f, L * 0.22f}, {L * 0.16f, H * 0.9f, L * 0.16f},
         k.skin, {30, 0, 0});
    // The neck's length follows H but its place along z follows L. Tilted by 30 degrees, its upper
    // end is at 1.4 H + 0.52 H, about 1.92 H, and at z 0.31 L + 0.3 H. With H at half of L that is
    // 0.46 L, right under the head; other proportions shift neck and head against each other.
    Part(m, "Neck", PrimitiveType::Cylinder, {0, H * 1.4f, L * 0.31f}, {L * 0.075f, H * 1.2f, L * 0.075f},
         k.skin, {30, 0, 0});
    const Vector3 head{0, H * 1.98f, L * 0.46f};
    Part(m, "Head", PrimitiveType::Sphere, head, {L * 0.09f, L * 0.075f, L * 0.15f}, k.skin);
    Eyes(m, head + Vector3(0, L * 0.02f, L * 0.04f), L * 0.04f, L * 0.018f);
    Tail(m, {0, H * 0.7f, -L * 0.22f}, L * 0.08f, L * 0.55f, k.skin);
}

void Bird(const CreatureLook& k, Transform* m, float L, float H) {
    Part(m, "Body", PrimitiveType::Sphere, {0, H * 0.5f, 0}, {L * 0.6f, H * 0.55f, L * 0.8f}, k.skin);
    Part(m, "Belly", PrimitiveType::Sphere, {0, H * 0.44f, L * 0.08f}, {L * 0.46f, H * 0.4f, L * 0.56f},
         k.belly);
    Legs(m, 2, L * 0.12f, 0, L * 0.05f, H * 0.3f, {0.85f, 0.65f, 0.2f, 1});
    const Vector3 head{0, H * 0.88f, L * 0.3f};
    Part(m, "Head", PrimitiveType::Sphere, head, Vector3::one() * (L * 0.3f), k.skin);
    const Color horn{0.9f, 0.75f, 0.3f, 1};
    Eyes(m, head + Vector3(0, L * 0.05f, L * 0.1f), L * 0.08f, L * 0.05f);
    // kComb alone decides between the two birds: with it come a pointed beak, comb, wattle and a
    // tail in the skin color, without it the hooked beak and the pale tail.
    if (!(k.extras & kComb)) {
        // The dodo: a great hooked beak and a curled tuft of pale feathers for a tail.
        Part(m, "Beak", PrimitiveType::Capsule, head + Vector3(0, -L * 0.02f, L * 0.22f),
             {L * 0.13f, L * 0.3f, L * 0.15f}, horn, {90, 0, 0});
        // The beak is centred 0.22 L ahead of the head and is 0.3 L long, so it ends at 0.37 L;
        // the hook at 0.36 L sits on its tip.
        Part(m, "BeakHook", PrimitiveType::Sphere, head + Vector3(0, -L * 0.05f, L * 0.36f),
             Vector3::one() * (L * 0.08f), {0.55f, 0.45f, 0.2f, 1});
        Part(m, "Tail", PrimitiveType::Sphere, {0, H * 0.62f, -L * 0.4f}, {L * 0.2f, H * 0.22f, L * 0.16f},
             k.belly, {-35, 0, 0});
    } else {
        Part(m, "Beak", PrimitiveType::Cone, head + Vector3(0, 0, L * 0.2f), {L * 0.12f, L * 0.2f, L * 0.12f},
             horn, {90, 0, 0});
        const Color red{0.85f, 0.12f, 0.1f, 1};
        for (int i = 0; i < 3; ++i)
            Part(m, "Comb", PrimitiveType::Sphere,
                 head + Vector3(0, L * 0.15f, L * (0.08f - 0.07f * static_cast<float>(i))),
                 {L * 0.04f, L * 0.1f, L * 0.07f}, red);
        Part(m, "Wattle", PrimitiveType::Sphere, head + Vector3(0, -L * 0.1f, L * 0.14f),
             {L * 0.05f, L * 0.1f, L * 0.05f}, red);
        Part(m, "Tail", PrimitiveType::Sphere, {0, H * 0.7f, -L * 0.36f}, {L * 0.12f, H * 0.35f, L * 0.2f},
             k.skin, {-30, 0, 0});
    }
    for (float side : {-1.0f, 1.0f})
        Part(m, "Wing", PrimitiveType::Sphere, {side * L * 0.3f, H * 0.55f, 0},
             {L * 0.1f, H * 0.3f, L * 0.5f}, k.skin);
}

void Hopper(const CreatureLook& k, Transform* m, float L, float H) {
    Part(m, "Body", PrimitiveType::Sphere, {0, H * 0.45f, 0}, {L * 0.55f, H * 0.8f, L * 0.8f}, k.skin);
    const Vector3 head{0, H * 0.85f, L * 0.38f};
    Part(m, "Head", PrimitiveType::Sphere, head, Vector3::one() * (L * 0.36f), k.skin);
    // The ears run from 0.1 L to 0.5 L above the head's centre. The head's radius is 0.18 L, so
    // their lower ends are hidden inside it.
    for (float side : {-1.0f, 1.0f})
        Part(m, "Ear", PrimitiveType::Cube, head + Vector3(side * L * 0.08f, L * 0.3f, -L * 0.04f),
             {L * 0.07f, L * 0.4f, L * 0.03f}, k.belly);
    Eyes(m, head + Vector3(0, L * 0.05f, L * 0.14f), L * 0.09f, L * 0.05f);
    Part(m, "Tail", PrimitiveType::Sphere, {0, H * 0.5f, -L * 0.42f}, Vector3::one() * (L * 0.18f), k.belly);
    Legs(m, 4, L * 0.14f, L * 0.22f, L * 0.08f, H * 0.2f, k.skin);
}

void Crab(const CreatureLook& k, Transform* m, float L, float H) {
    Part(m, "Body", PrimitiveType::Sphere, {0, H * 0.5f, 0}, {L, H * 0.5f, L * 0.7f}, k.skin);
    // Three pairs of legs, at z 0.2 L, 0 and -0.2 L. The hip is 0.4 L from the middle; adding 0.3
    // L for the knee and 0.5 L for the foot puts the knee at 0.7 L, 0.65 H high, and the foot at
    // 0.9 L, well outside the body's half width of 0.5 L.
    for (int i = 0; i < 6; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        const float z = L * (0.2f - 0.2f * static_cast<float>(i / 2));
        JointedLeg(m, i, {side * L * 0.4f, H * 0.5f, z}, L * 0.3f, H * 0.15f, L * 0.5f, L * 0.06f, k.skin);
    }
    for (float side : {-1.0f, 1.0f})
        Part(m, "Claw", PrimitiveType::Sphere, {side * L * 0.35f, H * 0.5f, L * 0.5f},
             {L * 0.3f, H * 0.4f, L * 0.35f}, k.belly);
    Eyes(m, {0, H * 0.85f, L * 0.3f}, L * 0.1f, L * 0.06f);
}

void Flier(const CreatureLook& k, Transform* m, float L, float H) {
    // The capsule lies along z, so its diameter of 0.18 L is its height and the back is at 0.6 H +
    // 0.09 L. The back of this plan therefore depends on both measures, as BackHeight repeats.
    Part(m, "Body", PrimitiveType::Capsule, {0, H * 0.6f, 0}, {L * 0.18f, L * 0.6f, L * 0.18f}, k.skin,
         {90, 0, 0});
    // Skin stretched between the long finger and the flank, darker than the belly.
    Wings(m, L * 0.62f, L * 0.42f, H * 0.65f, L * 0.012f, Color::Lerp(k.belly, k.skin, 0.5f), k.skin);
    const Vector3 head{0, H * 0.7f, L * 0.36f};
    Part(m, "Head", PrimitiveType::Sphere, head, Vector3::one() * (L * 0.14f), k.skin);
    Part(m, "Beak", PrimitiveType::Cone, head + Vector3(0, 0, L * 0.2f), {L * 0.06f, L * 0.3f, L * 0.06f},
         k.belly, {90, 0, 0});
    Part(m, "Crest", PrimitiveType::Cone, head + Vector3(0, L * 0.06f, -L * 0.12f),
         {L * 0.04f, L * 0.2f, L * 0.04f}, k.skin, {-60, 0, 0});
    Legs(m, 2, L * 0.05f, 0, L * 0.03f, H * 0.35f, k.skin);
}

void Fish(const CreatureLook& k, Transform* m, float L, float H) {
    // The body is H tall around 0.5 H, so its lowest point rests on y 0 without legs.
    Part(m, "Body", PrimitiveType::Sphere, {0, H * 0.5f, 0}, {L * 0.22f, H, L}, k.skin);
    Part(m, "Belly", PrimitiveType::Sphere, {0, H * 0.35f, L * 0.05f}, {L * 0.18f, H * 0.6f, L * 0.8f},
         k.belly);
    Part(m, "Dorsal", PrimitiveType::Cone, {0, H * 1.1f, 0}, {L * 0.04f, H * 0.6f, L * 0.15f}, k.skin,
         {-20, 0, 0});
    Part(m, "TailFin", PrimitiveType::Cube, {0, H * 0.6f, -L * 0.5f}, {L * 0.02f, H * 0.9f, L * 0.12f},
         k.skin, {25, 0, 0});
    for (float side : {-1.0f, 1.0f})
        Part(m, "Fin", PrimitiveType::Cube, {side * L * 0.14f, H * 0.3f, L * 0.12f},
             {L * 0.14f, L * 0.01f, L * 0.08f}, k.skin, {0, 0, side * -20});
    Eyes(m, {0, H * 0.6f, L * 0.38f}, L * 0.08f, L * 0.02f);
}

void Croc(const CreatureLook& k, Transform* m, float L, float H) {
    Part(m, "Body", PrimitiveType::Cube, {0, H * 0.55f, 0}, {L * 0.18f, H * 0.5f, L * 0.5f}, k.skin);
    // The belly slab reaches down to 0.27 H while the body ends at 0.3 H, so its color shows
    // below.
    Part(m, "Belly", PrimitiveType::Cube, {0, H * 0.32f, 0}, {L * 0.16f, H * 0.1f, L * 0.46f}, k.belly);
    Legs(m, 4, L * 0.1f, L * 0.16f, L * 0.05f, H * 0.35f, k.skin);
    Part(m, "Snout", PrimitiveType::Cube, {0, H * 0.55f, L * 0.38f}, {L * 0.08f, H * 0.25f, L * 0.3f},
         k.skin);
    Eyes(m, {0, H * 0.85f, L * 0.28f}, L * 0.04f, L * 0.02f);
    Tail(m, {0, H * 0.55f, -L * 0.24f}, L * 0.1f, L * 0.5f, k.skin);
}

void Scorpion(const CreatureLook& k, Transform* m, float L, float H) {
    // A flat, segmented back and a head low between two great pincers.
    Part(m, "Body", PrimitiveType::Sphere, {0, H * 0.45f, 0}, {L * 0.3f, H * 0.4f, L * 0.45f}, k.skin);
    for (int i = 0; i < 3; ++i)
        Part(m, "Plate", PrimitiveType::Sphere, {0, H * 0.62f, L * (0.12f - 0.1f * static_cast<float>(i))},
             {L * 0.26f, H * 0.12f, L * 0.12f}, k.belly);
    Part(m, "Head", PrimitiveType::Sphere, {0, H * 0.42f, L * 0.22f}, {L * 0.2f, H * 0.26f, L * 0.14f},
         k.skin);
    Eyes(m, {0, H * 0.56f, L * 0.27f}, L * 0.035f, L * 0.025f);
    // Four pairs, at z 0.15, 0.05, -0.05 and -0.15 L. The knees stand at 0.7 H, above the body's
    // top at 0.65 H, and the feet 0.38 L from the middle.
    for (int i = 0; i < 8; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        const float z = L * (0.15f - 0.1f * static_cast<float>(i / 2));
        JointedLeg(m, i, {side * L * 0.12f, H * 0.45f, z}, L * 0.14f, H * 0.25f, L * 0.26f, L * 0.03f,
                   k.skin);
    }
    for (float side : {-1.0f, 1.0f}) {
        Part(m, "ClawArm", PrimitiveType::Cylinder, {side * L * 0.15f, H * 0.4f, L * 0.3f},
             {L * 0.04f, L * 0.18f, L * 0.04f}, k.skin, {90, side * 30, 0});
        const Vector3 claw{side * L * 0.2f, H * 0.42f, L * 0.44f};
        Part(m, "Claw", PrimitiveType::Sphere, claw, {L * 0.12f, H * 0.22f, L * 0.16f}, k.belly);
        for (float finger : {-1.0f, 1.0f})
            Part(m, "Pincer", PrimitiveType::Cone, claw + Vector3(finger * L * 0.03f, 0, L * 0.1f),
                 {L * 0.04f, L * 0.12f, L * 0.04f}, k.belly, {90, -finger * 12, 0});
    }
    // The tail rises from the back and curls forward over it; it turns at its root to sting.
    Transform* sting = Joint(m, "Sting", {0, H * 0.55f, -L * 0.22f});
    // Pairs of height in H and z in L, measured from the Sting joint. While the height keeps
    // growing, z goes back to -0.18 and returns to -0.03, which makes the curl; the spheres shrink
    // from 0.12 L to 0.08 L on the way. The venom sac and the stinger carry the curve on to 0.07 L
    // and 0.13 L, forward of the joint. All of it hangs from that joint, so one turn moves the
    // whole tail.
    constexpr float kArc[5][2] = {
        {0.15f, -0.10f}, {0.45f, -0.17f}, {0.8f, -0.18f}, {1.1f, -0.12f}, {1.28f, -0.03f}};
    for (int i = 0; i < 5; ++i)
        Part(sting, "Tail_" + std::to_string(i), PrimitiveType::Sphere, {0, H * kArc[i][0], L * kArc[i][1]},
             Vector3::one() * (L * (0.12f - 0.01f * static_cast<float>(i))), k.skin);
    Part(sting, "Venom", PrimitiveType::Sphere, {0, H * 1.3f, L * 0.07f}, Vector3::one() * (L * 0.08f),
         {0.55f, 0.85f, 0.2f, 1});
    Part(sting, "Stinger", PrimitiveType::Cone, {0, H * 1.18f, L * 0.13f}, {L * 0.04f, L * 0.12f, L * 0.04f},
         kDark, {150, 0, 0});
    // For this plan kHorns gives one upright cone on the head, not the pair a quadruped gets.
    if (k.extras & kHorns)
        Part(m, "Crown", PrimitiveType::Cone, {0, H * 0.7f, L * 0.18f}, {L * 0.06f, H * 0.3f, L * 0.06f},
             kBone);
}

void Ape(const CreatureLook& k, Transform* m, float L, float H) {
    // Broad shoulders over short legs, long arms hanging from them, fists near the ground.
    Part(m, "Body", PrimitiveType::Sphere, {0, H * 0.6f, 0}, {L * 0.6f, H * 0.5f, L * 0.4f}, k.skin);
    Part(m, "Shoulders", PrimitiveType::Sphere, {0, H * 0.76f, L * 0.02f}, {L * 0.78f, H * 0.26f, L * 0.36f},
         k.skin);
    Part(m, "Chest", PrimitiveType::Sphere, {0, H * 0.62f, L * 0.14f}, {L * 0.4f, H * 0.3f, L * 0.14f},
         k.belly);
    Legs(m, 2, L * 0.14f, 0, L * 0.16f, H * 0.36f, k.skin);
    for (float side : {-1.0f, 1.0f}) {
        // Arm and fist share the shoulder joint at 0.8 H, so one turn carries both. The arm is 0.6
        // H long and ends at 0.2 H; the fist's centre is at 0.16 H, overlapping that end.
        Transform* arm = Joint(m, side < 0 ? "Arm_L" : "Arm_R", {side * L * 0.38f, H * 0.8f, L * 0.04f});
        Part(arm, "Arm", PrimitiveType::Cylinder, {0, -H * 0.3f, 0}, {L * 0.15f, H * 0.6f, L * 0.15f},
             k.skin);
        Part(arm, "Fist", PrimitiveType::Sphere, {0, -H * 0.64f, 0.02f * L}, Vector3::one() * (L * 0.2f),
             k.belly);
    }
    const Vector3 head{0, H * 0.95f, L * 0.12f};
    Part(m, "Head", PrimitiveType::Sphere, head, Vector3::one() * (L * 0.26f), k.skin);
    Part(m, "Muzzle", PrimitiveType::Sphere, head + Vector3(0, -L * 0.05f, L * 0.1f),
         {L * 0.16f, L * 0.1f, L * 0.1f}, k.belly);
    Part(m, "Brow", PrimitiveType::Cube, head + Vector3(0, L * 0.06f, L * 0.1f),
         {L * 0.22f, L * 0.04f, L * 0.06f}, kDark);
    if (k.extras & kOneEye)
        Part(m, "Eye", PrimitiveType::Sphere, head + Vector3(0, L * 0.03f, L * 0.12f),
             Vector3::one() * (L * 0.1f), {1, 1, 1, 1});
    else
        Eyes(m, head + Vector3(0, L * 0.03f, L * 0.12f), L * 0.06f, L * 0.04f);
    if (k.extras & kCrown) {
        // The king's golden crown, points all round.
        const Color gold{0.95f, 0.75f, 0.15f, 1};
        Part(m, "Crown", PrimitiveType::Cylinder, head + Vector3(0, L * 0.13f, 0),
             {L * 0.18f, L * 0.05f, L * 0.18f}, gold);
        for (int i = 0; i < 5; ++i) {
            // The step of 1.2566 is a fifth of a full turn in radians, 72 degrees, so five points
            // close the circle; another number of points needs another step. Their circle of 0.075
            // L lies inside the band's radius of 0.09 L, which keeps them standing on it.
            const float a = static_cast<float>(i) * 1.2566f;
            Part(m, "CrownPoint", PrimitiveType::Cone,
                 head + Vector3(std::cos(a) * L * 0.075f, L * 0.19f, std::sin(a) * L * 0.075f),
                 {L * 0.04f, L * 0.08f, L * 0.04f}, gold);
        }
    }
}

void Dragon(const CreatureLook& k, Transform* m, float L, float H) {
    // Body and legs of a great lizard, a long neck raised high, a horned head and bat wings.
    const float body = H * 0.5f;
    Part(m, "Body", PrimitiveType::Sphere, {0, H * 0.62f, 0}, {L * 0.34f, body, L * 0.56f}, k.skin);
    Part(m, "Belly", PrimitiveType::Sphere, {0, H * 0.52f, L * 0.02f}, {L * 0.28f, body * 0.7f, L * 0.48f},
         k.belly);
    Legs(m, 4, L * 0.12f, L * 0.18f, L * 0.08f, H * 0.45f, k.skin);
    Part(m, "Neck", PrimitiveType::Cylinder, {0, H * 1.0f, L * 0.32f}, {L * 0.09f, H * 0.75f, L * 0.09f},
         k.skin, {35, 0, 0});
    // The head's top is at 1.32 H plus half of 0.16 H, which is 1.4 H, the same factor
    // FigureHeight has for this plan. Raising the head means changing both.
    const Vector3 head{0, H * 1.32f, L * 0.46f};
    Part(m, "Head", PrimitiveType::Cube, head, {L * 0.11f, H * 0.16f, L * 0.18f}, k.skin);
    Part(m, "Jaw", PrimitiveType::Cube, head + Vector3(0, -H * 0.08f, L * 0.03f),
         {L * 0.09f, H * 0.05f, L * 0.16f}, k.belly);
    // Embers glowing in the eyes and the throat.
    const Color ember{1, 0.85f, 0.2f, 1};
    for (float side : {-1.0f, 1.0f}) {
        Part(m, "Eye", PrimitiveType::Sphere, head + Vector3(side * L * 0.05f, H * 0.05f, L * 0.05f),
             Vector3::one() * (L * 0.025f), ember);
        Part(m, "Horn", PrimitiveType::Cone, head + Vector3(side * L * 0.04f, H * 0.12f, -L * 0.07f),
             {L * 0.03f, L * 0.14f, L * 0.03f}, kBone, {-50, 0, side * 15});
    }
    Part(m, "Throat", PrimitiveType::Sphere, head + Vector3(0, -H * 0.03f, L * 0.1f),
         Vector3::one() * (L * 0.04f), {1, 0.45f, 0.1f, 1});
    // Six spikes from z 0.22 L back to -0.28 L in steps of 0.1 L, leaning to the rear. Unlike the
    // quadruped's plates they stand on the spine itself.
    for (int i = 0; i < 6; ++i)
        Part(m, "Spike", PrimitiveType::Cone, {0, H * 0.92f, L * (0.22f - 0.1f * static_cast<float>(i))},
             {L * 0.04f, H * 0.22f, L * 0.04f}, k.belly, {-20, 0, 0});
    Tail(m, {0, H * 0.55f, -L * 0.26f}, L * 0.1f, L * 0.6f, k.skin);
    // Bat wings of dark red skin.
    Wings(m, L * 0.4f, L * 0.4f, H * 0.88f, L * 0.015f, {0.45f, 0.1f, 0.06f, 1}, k.skin);
}

} // namespace

void BuildCreatureFigure(const CreatureLook& look, Transform* model) {
    const float L = look.length;
    const float H = look.height;
    // There is no default: a plan without a case adds no parts and the model stays as it was.
    // Parts are added to whatever the model already holds, so a second call would double the
    // figure.
    switch (look.plan) {
    case BodyPlan::Biped:
        Biped(look, model, L, H);
        break;
    case BodyPlan::Quadruped:
        Quadruped(look, model, L, H);
        break;
    case BodyPlan::LongNeck:
        LongNeck(look, model, L, H);
        break;
    case BodyPlan::Bird:
        Bird(look, model, L, H);
        break;
    case BodyPlan::Hopper:
        Hopper(look, model, L, H);
        break;
    case BodyPlan::Crab:
        Crab(look, model, L, H);
        break;
    case BodyPlan::Flier:
        Flier(look, model, L, H);
        break;
    case BodyPlan::Fish:
        Fish(look, model, L, H);
        break;
    case BodyPlan::Croc:
        Croc(look, model, L, H);
        break;
    case BodyPlan::Scorpion:
        Scorpion(look, model, L, H);
        break;
    case BodyPlan::Ape:
        Ape(look, model, L, H);
        break;
    case BodyPlan::Dragon:
        Dragon(look, model, L, H);
        break;
    }
}

namespace {

// The top of the back amidships, where the saddle lies: the top of each plan's body (or wool).
float BackHeight(const CreatureLook& k) {
    // Each factor answers to a builder above, as the body's centre plus half its height: quadruped
    // 0.62 + 0.25 = 0.87, crab 0.5 + 0.25 = 0.75, croc 0.55 + 0.25 = 0.8. Nothing in the code
    // links the two, so they must be changed together.
    const float H = k.height;
    switch (k.plan) {
    case BodyPlan::Quadruped:
        return H * (k.extras & kWool ? 0.96f : 0.87f);
    case BodyPlan::Biped:
        return H * 0.89f; // the body leans forward a little
    case BodyPlan::LongNeck:
    case BodyPlan::Fish:
        return H;
    case BodyPlan::Bird:
        return H * 0.77f;
    case BodyPlan::Hopper:
    case BodyPlan::Ape:
    case BodyPlan::Dragon:
        return H * 0.85f;
    case BodyPlan::Crab:
        return H * 0.75f;
    case BodyPlan::Flier:
        return H * 0.6f + k.length * 0.09f;
    case BodyPlan::Croc:
        return H * 0.8f;
    case BodyPlan::Scorpion:
        return H * 0.66f;
    }
    return H;
}

constexpr float kSaddleRise = 0.06f; // the saddle's top above the back, of the creature's height

} // namespace

float SaddleHeight(const CreatureLook& look) {
    // The height of the saddle's top in the model's space, where BuildMount puts the ride point. A
    // quadruped 2 high without wool gives 1.74 + 0.12 = 1.86.
    return BackHeight(look) + look.height * kSaddleRise;
}

void BuildSaddle(const CreatureLook& look, Transform* model) {
    const float L = look.length;
    const float H = look.height;
    // The heights below count from this level. The seat is centred 0.02 H above it and is 0.08 H
    // thick, so it runs from -0.02 H to 0.06 H and its top meets SaddleHeight.
    const float back = BackHeight(look);
    const bool slim = look.plan == BodyPlan::Biped || look.plan == BodyPlan::Flier;
    // Narrower for the two slim plans; flaps, straps and stirrups are placed by this width and
    // move in with it.
    const float width = L * (slim ? 0.22f : 0.3f);
    const Color leather{0.42f, 0.24f, 0.12f, 1};
    // Sunk a little into the back, with flaps down the flanks so that no gap shows under its edges.
    Part(model, "Saddle", PrimitiveType::Cube, {0, back + H * (kSaddleRise - 0.04f), 0},
         {width, H * 0.08f, L * 0.26f}, leather);
    Part(model, "SaddleHorn", PrimitiveType::Cylinder, {0, back + H * kSaddleRise, L * 0.11f},
         {L * 0.045f, H * 0.1f, L * 0.045f}, leather);
    // Relative to the back, the flap covers 0.03 H down to -0.13 H and the strap -0.08 H down to
    // -0.28 H, with the stirrup centred on the strap's lower end; these overlaps keep the pieces
    // joined. The strap sits at 0.54 of the width, just outside the flap at 0.5, so the flap does
    // not hide it.
    for (const float side : {-1.0f, 1.0f}) {
        Part(model, side < 0 ? "Flap_L" : "Flap_R", PrimitiveType::Cube,
             {side * width * 0.5f, back - H * 0.05f, 0}, {L * 0.015f, H * 0.16f, L * 0.2f}, leather);
        // A strap down the flank, an iron stirrup at its end.
        Part(model, side < 0 ? "Strap_L" : "Strap_R", PrimitiveType::Cube,
             {side * width * 0.54f, back - H * 0.18f, 0}, {L * 0.012f, H * 0.2f, L * 0.035f}, leather);
        Part(model, side < 0 ? "Stirrup_L" : "Stirrup_R", PrimitiveType::Cube,
             {side * width * 0.54f, back - H * 0.28f, 0}, {L * 0.04f, H * 0.025f, L * 0.07f}, kDark);
    }
}

} // namespace castaway
