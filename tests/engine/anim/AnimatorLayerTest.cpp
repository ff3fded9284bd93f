#include "tests/engine/anim/AnimTestSupport.h"

namespace engine::testing {
namespace {

// Like the player: a base locomotion layer, and an action layer whose empty default state lets the base
// show through.
std::shared_ptr<AnimatorController> Layered() {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "layered";
    AnimatorControllerLayer base;
    base.name = "Move";
    base.states.push_back(State("Locomotion", Clip("run", 1.0f, true)));
    AnimatorControllerLayer action;
    action.name = "AllBody";
    action.defaultWeight = 0;
    AnimatorState empty;
    empty.name = "Empty";
    action.states.push_back(empty);
    action.states.push_back(State("Atk_01_A", Clip("Atk_01_A", 0.5f, false, {{0.2f, "AtkTakeEvent"}})));
    controller->layers.push_back(std::move(base));
    controller->layers.push_back(std::move(action));
    return controller;
}

class HitCounter : public Behaviour {
public:
    HitCounter() {
        RegisterMethod("AtkTakeEvent", [this] { ++hits; });
    }
    int hits = 0;
};

TEST_F(AnimTest, EachLayerHasItsOwnCurrentState) {
    Animator* animator = MakeAnimated("player", Layered());
    animator->Play("Atk_01_A"); // layer -1: the first layer that has it
    Engine::Frame();

    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Locomotion"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Atk_01_A"));
    EXPECT_EQ(animator->GetLayerIndex("AllBody"), 1);
    EXPECT_EQ(animator->GetLayerName(0), "Move");
}

TEST_F(AnimTest, LayerWeightsDecideWhichStateShowsAndWhoseEventsFire) {
    Animator* animator = MakeAnimated("player", Layered());
    auto* counter = animator->GetGameObject()->AddComponent<HitCounter>();
    Engine::Frame();
    EXPECT_EQ(animator->VisibleStateName(), "Locomotion");

    // At weight 0 the attack plays unseen and its hit does not land.
    animator->Play("Atk_01_A", 1);
    Engine::RunFor(0.6f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Atk_01_A"));
    EXPECT_EQ(animator->VisibleStateName(), "Locomotion");
    EXPECT_EQ(counter->hits, 0);

    animator->SetLayerWeight(1, 1);
    animator->Play("Atk_01_A", 1, 0.0f);
    Engine::RunFor(0.6f);
    EXPECT_EQ(animator->VisibleStateName(), "Atk_01_A");
    EXPECT_EQ(counter->hits, 1);

    // An empty state on the upper layer lets the base show even at full weight.
    animator->Play("Empty", 1);
    Engine::Frame();
    EXPECT_EQ(animator->VisibleStateName(), "Locomotion");
}

TEST_F(AnimTest, LayerWeightsAreClampedAndTheBaseLayerAlwaysWeighsOne) {
    Animator* animator = MakeAnimated("player", Layered());
    animator->SetLayerWeight(0, 0);
    animator->SetLayerWeight(1, 3);
    EXPECT_EQ(animator->GetLayerWeight(0), 1.0f);
    EXPECT_EQ(animator->GetLayerWeight(1), 1.0f);
    animator->SetLayerWeight(1, -1);
    EXPECT_EQ(animator->GetLayerWeight(1), 0.0f);
}

} // namespace
} // namespace engine::testing
