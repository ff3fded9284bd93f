/*
 * Checks two separate aids for posing: the IK goals an animator stores for its feet and gaze, and
 * the solver that turns an aim transform toward a target. For the first, the engine steps an
 * animator whose layer asks for an IK pass, and a behaviour sets goals from inside that callback.
 * The aim test steps no frames: it changes the solver's inputs and reads the solved rotation at
 * once.
 */
#include "engine/anim/AimIK.h"
#include "tests/engine/anim/AnimTestSupport.h"

namespace engine::testing {
namespace {

std::shared_ptr<AnimatorController> Rider() {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorControllerLayer base;
    base.states.push_back(State("Ride", Clip("ride", 1, true)));
    // Only the base layer asks for the pass; Hold's layer keeps the default, so its index must not
    // appear in the recorded calls.
    base.ikPass = true;
    AnimatorControllerLayer upper;
    upper.states.push_back(State("Hold", Clip("hold", 1, true)));
    controller->layers.push_back(std::move(base));
    controller->layers.push_back(std::move(upper));
    return controller;
}

// Places the feet on each IK pass, as a rider does.
class FootPlacer : public Behaviour {
public:
    FootPlacer() {
        RegisterMethod("OnAnimatorIK", [this](const MessageArg& layer) {
            // The message carries the layer index as an int; std::get throws if it holds another
            // type.
            layers.push_back(std::get<int>(layer));
            Animator* animator = GetComponent<Animator>();
            animator->SetIKPosition(AvatarIKGoal::LeftFoot, {-0.3f, 1, 0});
            animator->SetIKRotation(AvatarIKGoal::LeftFoot, Quaternion::Euler(0, 90, 0));
            animator->SetIKPositionWeight(AvatarIKGoal::LeftFoot, 1);
            // Deliberately above the range: it must read back as 1.
            animator->SetIKRotationWeight(AvatarIKGoal::LeftFoot, 2);
        });
    }
    std::vector<int> layers;
};

TEST_F(AnimTest, LayersWithAnIKPassCallOnAnimatorIKAndTheGoalsAreKept) {
    Animator* animator = MakeAnimated("player", Rider());
    auto* placer = animator->GetGameObject()->AddComponent<FootPlacer>();

    Engine::RunFrames(2);

    // Two frames with one IK layer give two calls, both for layer 0.
    EXPECT_EQ(placer->layers, (std::vector<int>{0, 0}));
    EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::LeftFoot), Vector3(-0.3f, 1, 0));
    EXPECT_EQ(animator->GetIKRotation(AvatarIKGoal::LeftFoot), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftFoot), 1.0f);
    EXPECT_EQ(animator->GetIKRotationWeight(AvatarIKGoal::LeftFoot), 1.0f);
    // The right foot was never given a goal, so its weight stays 0 and nothing leaks over from the
    // left.
    EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightFoot), 0.0f);

    animator->SetLookAtPosition({0, 2, 5});
    animator->SetLookAtWeight(0.5f);
    EXPECT_EQ(animator->LookAtPosition(), Vector3(0, 2, 5));
    EXPECT_EQ(animator->LookAtWeight(), 0.5f);
}

TEST_F(AnimTest, AimSolverTurnsTheMuzzleTowardItsTargetByItsWeight) {
    GameObject* player = GameObject::Create("player");
    GameObject* muzzle = GameObject::Create("muzzle", player->GetTransform());
    GameObject* target = GameObject::Create("target");
    // Player and muzzle stay at the origin, so the target lies straight along +X, a 90 degree turn
    // from forward.
    target->GetTransform()->SetPosition({10, 0, 0});
    auto* aim = player->AddComponent<AimIK>();
    // Disabled first, to show that a full set of inputs still gives no rotation until the
    // component is enabled.
    aim->SetEnabled(false);
    aim->SetAimTransform(muzzle->GetTransform());
    aim->SetTarget(target->GetTransform());

    EXPECT_FALSE(aim->IsAiming());
    EXPECT_EQ(aim->SolvedRotation(), Quaternion::identity());

    aim->SetEnabled(true);
    EXPECT_TRUE(aim->IsAiming());
    EXPECT_EQ(aim->SolvedRotation() * Vector3::forward(), Vector3::right());
    aim->SetWeight(0.5f);
    // Half the weight gives half of the 90 degree turn.
    EXPECT_NEAR(Quaternion::Angle(aim->SolvedRotation(), Quaternion::identity()), 45.0f, 1e-3f);

    // With the target object destroyed, the solver has to work from the plain position set next.
    Object::DestroyImmediate(target);
    aim->SetTargetPosition({0, 0, -10});
    aim->SetWeight(1);
    EXPECT_EQ(aim->TargetPosition(), Vector3(0, 0, -10));
    // Straight behind is the awkward case: forward and back have a zero cross product, so the turn
    // axis cannot come from it.
    EXPECT_EQ(aim->SolvedRotation() * Vector3::forward(), Vector3::back());
}

} // namespace
} // namespace engine::testing
