/*
 * Checks the player's figure by the world positions of its parts and the vertices of its drawn
 * meshes, after the engine has run for a while. Most cases put the fixture's player into a
 * situation, such as dying, holding a weapon, riding or facing a creature, let frames or seconds
 * pass, then measure parts found by name below the player. What is done to the player shows in the
 * parts as frames run, so the Run calls between acting and measuring matter. One case needs no
 * player and compares the animator controller's states with the pose code directly.
 */
#include "content/player/CastawayFade.h"
#include "content/player/CastawayPose.h"
#include "content/player/PlayerAnimator.h"
#include "engine/anim/AimIK.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/CalculateUtils.h"
#include "game/player/AnimLayer.h"
#include "game/player/PlayerState.h"
#include "game/player/WeaponCtrl.h"
#include "tests/game/player/PlayerFixture.h"

#include <algorithm>
#include <limits>
#include <map>
#include <string>

namespace {

using KnapsackModule::PropID;

class CastawayTest : public PlayerFixture {
protected:
    // World height, not height above the player's feet, so the limits compared with it count on
    // the player standing near height zero. The found part is dereferenced at once, so the name
    // must exist below the player.
    float Height(const char* part) const {
        return CalculateUtils::FindChlidInAll(player->GetTransform(), part)->Position().y;
    }
    engine::Transform* Hand() const {
        return CalculateUtils::FindChlidInAll(player->GetTransform(), "hand_R");
    }
};

TEST_F(CastawayTest, ADeadCastawayLiesOnTheGround) {
    // Measured before the death too, so that the low head afterwards shows a fall and not a figure
    // that never stood.
    EXPECT_GT(Height("head"), 1.4f);
    player->Die();
    engine::Engine::RunFor(2);
    EXPECT_LT(Height("head"), 0.5f);
    EXPECT_LT(Height("hips"), 0.4f);
    EXPECT_LT(Height("hand_R"), 0.5f);
}

// The lowest and highest point of each drawn part of the figure, by part name, above the feet level.
std::map<std::string, std::pair<float, float>> PartHeights(const PlayerCtrl& player) {
    std::map<std::string, std::pair<float, float>> heights;
    const float ground = player.GetTransform()->Position().y;
    const engine::Transform* body = player.GetTransform()->Find("body");
    // Entries are keyed by object name, so renderers that share a name end up in one extent that
    // spans them all.
    for (const auto* renderer : body->GetGameObject()->GetComponentsInChildren<engine::MeshRenderer>()) {
        const engine::Mesh* mesh = renderer->DrawnMesh();
        // A part with nothing to draw gets no entry of its own; a caller that asks for its name
        // with at() then gets an exception instead of a made-up height.
        if (!mesh) continue;
        const engine::Matrix4x4 toWorld = renderer->GetTransform()->LocalToWorldMatrix();
        // A new extent starts inverted, low at the largest float and high at the most negative, so
        // the first vertex replaces both ends. For a name already present try_emplace changes
        // nothing, and the extent found is widened further.
        auto& [low, high] =
            heights
                .try_emplace(renderer->GetGameObject()->name, std::numeric_limits<float>::max(),
                             std::numeric_limits<float>::lowest())
                .first->second;
        for (const engine::MeshVertex& v : mesh->vertices) {
            // Vertices are in the mesh's own space; the renderer's matrix takes them to the world,
            // and subtracting the player's height leaves the height above the feet.
            const float y = toWorld.MultiplyPoint3x4(v.position).y - ground;
            low = std::min(low, y);
            high = std::max(high, y);
        }
    }
    return heights;
}

// Lying, the body rests on the ground: nothing sinks into it, the back, the seat, the head, the
// arms and the heels touch it, and no part rises higher than a raised knee.
TEST_F(CastawayTest, TheFallenCastawayLiesFlatOnTheGroundWithoutSinking) {
    player->Die();
    engine::Engine::RunFor(2);
    const auto heights = PartHeights(*player);
    for (const auto& [part, extent] : heights) {
        EXPECT_GT(extent.first, -0.03f) << part << " sinks into the ground";
        EXPECT_LT(extent.second, 0.45f) << part << " stands up";
    }
    // Only the lowest point counts here. Together with the loop above, a low of 0.02 passes, 0.05
    // floats and -0.04 sinks.
    for (const char* part : {"chest", "shorts", "skull", "sleeve", "forearm", "fist", "sole"})
        EXPECT_LT(heights.at(part).first, 0.04f) << part << " floats above the ground";
    // Across the way he faced, so that the camera behind him sees the whole length of the body.
    const engine::Vector3 headToHips =
        CalculateUtils::FindChlidInAll(player->GetTransform(), "hips")->Position() -
        CalculateUtils::FindChlidInAll(player->GetTransform(), "head")->Position();
    // The absolute value accepts a fall to either side. 0.7 is about the cosine of 45 degrees, so
    // the body must lie closer to the player's right axis than to his facing direction.
    EXPECT_GT(std::abs(engine::Vector3::Dot(headToHips.Normalized(), player->GetTransform()->Right())), 0.7f);
}

TEST_F(CastawayTest, AnAxeIsHeldInTheHandAndRaisedOverTheHeadBeforeItFalls) {
    Equip(0, PropID::W_Iron_Axe);
    HoldMainWeapon();
    engine::Engine::RunFrames(2);
    engine::Transform* axe = player->weaponParent->Find("W_Iron_Axe");
    ASSERT_TRUE(axe && axe->GetGameObject()->ActiveSelf());
    EXPECT_LT(engine::Vector3::Distance(axe->Position(), Hand()->Position()), 0.01f);
    // Taken before the swing, as the height the hand has to come back to.
    const float resting = Height("hand_R");
    player->Atk();
    // Wound up a quarter into the swing, struck and back down by its end.
    engine::Engine::RunFor(0.22f);
    EXPECT_GT(Height("hand_R"), Height("head"));
    engine::Engine::RunFor(1.2f);
    // This is 1.42 seconds after the attack began, 0.22 plus 1.2, and the axe must still sit in
    // the hand after the whole movement.
    EXPECT_NEAR(Height("hand_R"), resting, 0.1f);
    EXPECT_LT(engine::Vector3::Distance(axe->Position(), Hand()->Position()), 0.01f);
}

TEST(CastawayPoseTest, EveryActionTheAnimatorPlaysHasAPose) {
    const auto controller = PlayerAnimatorController();
    int posed = 0;
    // The layer constants double as indexes into the controller's layers.
    for (int layer : {Anim_AllBody, Anim_UpperBody})
        for (const engine::AnimatorState& state : controller->layers[static_cast<size_t>(layer)].states) {
            // This state has no pose, and the last check of this test expects the pose code to
            // refuse it.
            if (state.name == "Empty") continue;
            CastawayPose::Pose pose;
            EXPECT_TRUE(CastawayPose::Action(state.name, 0.5f, pose)) << state.name;
            ++posed;
        }
    // Without a lower bound the test would also pass if the layers held no states, since the loop
    // would then check nothing.
    EXPECT_GT(posed, 20);
    CastawayPose::Pose pose;
    EXPECT_FALSE(CastawayPose::Action("Empty", 0.5f, pose));
}

TEST_F(CastawayTest, AGunIsHeldForwardAndTurnsToWhatItAimsAt) {
    Equip(0, PropID::W_Rifle_Gun);
    HoldMainWeapon();
    engine::Engine::RunFrames(2);
    engine::Transform* muzzle = player->weaponParent->Find("W_Rifle_Gun/muzzle");
    ASSERT_NE(muzzle, nullptr);
    const engine::Transform* body = player->GetTransform();
    EXPECT_GT(engine::Vector3::Dot(muzzle->Forward(), body->Forward()), 0.99f);
    // Five ahead and five to the right is 45 degrees off the facing direction. A muzzle that kept
    // pointing ahead would score about 0.71 below, far from the 0.99 asked for.
    const engine::Vector3 target = muzzle->Position() + body->Forward() * 5 + body->Right() * 5;
    player->aimIK->SetAimTransform(muzzle);
    player->aimIK->SetTargetPosition(target);
    player->aimIK->SetEnabled(true);
    engine::Engine::RunFrames(2);
    // The direction is worked out again from where the muzzle is now, because turning the gun can
    // move it. 0.99 leaves about 8 degrees of error.
    EXPECT_GT(engine::Vector3::Dot(muzzle->Forward(), (target - muzzle->Position()).Normalized()), 0.99f);
}

TEST_F(CastawayTest, WornPiecesStayOnThePartsTheyDressAsTheBodyMoves) {
    auto* weapons = player->GetComponent<WeaponCtrl>();
    // All five pieces go on before the death, so they have to follow the body through the whole
    // fall.
    for (PropID piece : {PropID::E_Fur_Cap, PropID::E_Armoured_Clothing, PropID::E_Cloth_Glove,
                         PropID::E_Fur_Pants, PropID::E_Fur_Shoe})
        weapons->SwitchEquipment(piece);
    player->Die();
    engine::Engine::RunFor(2);
    // A shirt dresses the arms and trousers the legs, down to the limbs' parts.
    for (const auto& [piece, part] :
         {std::pair{"E_Fur_Cap", "head"}, std::pair{"E_Fur_Shoe", "foot_L"},
          std::pair{"E_Fur_Shoe", "foot_R"}, std::pair{"E_Armoured_Clothing", "spine"},
          std::pair{"E_Armoured_Clothing", "shoulder_L"}, std::pair{"E_Armoured_Clothing", "shoulder_R"},
          std::pair{"E_Cloth_Glove", "hand_L"}, std::pair{"E_Cloth_Glove", "elbow_R"},
          std::pair{"E_Fur_Pants", "hips"}, std::pair{"E_Fur_Pants", "leg_L"},
          std::pair{"E_Fur_Pants", "knee_R"}}) {
        // Each piece has children named after the body parts they dress, so "E_Fur_Cap/head" is
        // compared with the body's "head".
        const engine::Transform* worn = player->equipmentParent->Find(std::string(piece) + "/" + part);
        ASSERT_NE(worn, nullptr) << piece << " " << part;
        EXPECT_TRUE(worn->GetGameObject()->ActiveInHierarchy()) << piece;
        EXPECT_LT(
            engine::Vector3::Distance(
                worn->Position(), CalculateUtils::FindChlidInAll(player->GetTransform(), part)->Position()),
            0.01f)
            << piece << " " << part;
    }
}

TEST_F(CastawayTest, ARiderSitsWithThighsForward) {
    // As a mount seats its rider: in the riding state, waiting for no clip.
    player->SwitchState(PlayerState::Ride);
    player->isWaitAnimFinish = true;
    engine::Engine::RunFrames(2);
    // Knee and hip are compared with each other along the player's own forward axis, so the result
    // does not depend on where he is or which way he faces.
    const engine::Transform* knee = CalculateUtils::FindChlidInAll(player->GetTransform(), "knee_L");
    const engine::Transform* leg = CalculateUtils::FindChlidInAll(player->GetTransform(), "leg_L");
    // The knee ahead of the hip and nearly as high.
    EXPECT_GT(engine::Vector3::Dot(knee->Position() - leg->Position(), player->GetTransform()->Forward()),
              0.3f);
    EXPECT_GT(knee->Position().y, leg->Position().y - 0.2f);
}

TEST_F(CastawayTest, TheFigureFadesWhileItHidesTheCreatureFacedAndNotOtherwise) {
    auto* fade = player->GetComponent<CastawayFade>();
    ASSERT_NE(fade, nullptr);
    engine::GameObject* creature = engine::GameObject::Create("Z_Dodo");
    const engine::Transform* body = player->GetTransform();
    creature->GetTransform()->SetPosition(body->Position() + body->Forward() * 2);
    player->currentEnemy = creature;
    // One second has to be enough for the opacity to arrive, since the check below asks for the
    // end value and not for a value on the way.
    engine::Engine::RunFor(1);
    EXPECT_FLOAT_EQ(fade->opacity, CastawayFade::kSeeThrough);
    const auto* part = CalculateUtils::FindChlidInAll(player->GetTransform(), "chest")
                           ->GetGameObject()
                           ->GetComponent<engine::MeshRenderer>();
    // The opacity must also reach the material the chest is drawn with, not just the component's
    // field.
    EXPECT_FLOAT_EQ(part->SharedMaterial()->GetColor().a, CastawayFade::kSeeThrough);
    // Off to the side the creature is in plain sight.
    creature->GetTransform()->SetPosition(body->Position() + body->Right() * 4 + body->Forward() * 2);
    // The creature is still the current enemy, so its place alone has to bring the figure back: 4
    // to the right and 2 ahead is about 63 degrees off the facing direction.
    engine::Engine::RunFor(1);
    EXPECT_FLOAT_EQ(fade->opacity, 1);
    EXPECT_FLOAT_EQ(part->SharedMaterial()->GetColor().a, 1);
}

} // namespace
