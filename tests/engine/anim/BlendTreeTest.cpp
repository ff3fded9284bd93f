/*
 * Checks how a blend tree shares weight among its clips, and how those weights decide the events
 * sent and the length of the state. The plain tests call Weights on a bare tree with no engine
 * running. The AnimTest ones put a tree in a one-layer controller, add a listening Behaviour to
 * the animated object and advance frames. A tree finds its parameters by name, so parameterX and
 * parameterY must match names declared in the controller.
 */
#include "tests/engine/anim/AnimTestSupport.h"

namespace engine::testing {
namespace {

// The three clips differ in length and only run carries an event. A test can therefore tell which
// clip weighs from the state's length and from whether PlayRunSound arrives.
BlendTree Locomotion() {
    BlendTree tree;
    tree.parameterX = "speed";
    tree.children = {{Clip("idle", 2.0f, true), {0, 0}},
                     {Clip("walk", 1.0f, true), {0.5f, 0}},
                     {Clip("run", 0.5f, true, {{0.25f, "PlayRunSound"}}), {1, 0}}};
    return tree;
}

TEST(BlendTree, OneParameterBlendsTheTwoNeighbouringThresholds) {
    const BlendTree tree = Locomotion();
    struct Case {
        float speed;
        std::vector<float> weights;
    };
    // Speed 0.8 lies between the thresholds 0.5 and 1: run gets (0.8 - 0.5) / 0.5 = 0.6 and walk
    // the remaining 0.4. Speeds outside the range, -1 and 2, give the end clip full weight.
    for (const Case& c : std::vector<Case>{{-1, {1, 0, 0}},
                                           {0, {1, 0, 0}},
                                           {0.25f, {0.5f, 0.5f, 0}},
                                           {0.5f, {0, 1, 0}},
                                           {0.8f, {0, 0.4f, 0.6f}},
                                           {2, {0, 0, 1}}}) {
        const std::vector<float> weights = tree.Weights(c.speed, 0);
        // Stops here on a wrong count, because the loop below indexes three weights.
        ASSERT_EQ(weights.size(), 3u);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(weights[i], c.weights[i], 1e-5f) << "speed " << c.speed << " clip " << i;
    }
}

TEST(BlendTree, TwoParametersFavourTheNearestPointAndSumToOne) {
    BlendTree tree;
    tree.parameterX = "moveX";
    tree.parameterY = "moveY";
    tree.children = {{Clip("idle", 1, true), {0, 0}},
                     {Clip("forward", 1, true), {0, 1}},
                     {Clip("right", 1, true), {1, 0}}};
    // A point exactly on a child gives it the whole weight, compared here without tolerance.
    EXPECT_EQ(tree.Weights(0, 1), (std::vector<float>{0, 1, 0}));
    // The distances from (0.1, 0.8) are about 0.22 to forward, 0.81 to idle and 1.20 to right,
    // which is the ranking the loose bounds below rest on.
    const std::vector<float> weights = tree.Weights(0.1f, 0.8f);
    EXPECT_NEAR(weights[0] + weights[1] + weights[2], 1.0f, 1e-5f);
    EXPECT_GT(weights[1], weights[0]);
    EXPECT_GT(weights[0], weights[2] * 0.5f);
}

class SoundCounter : public Behaviour {
public:
    SoundCounter() {
        RegisterMethod("PlayRunSound", [this] { ++plays; });
    }
    int plays = 0;
};

TEST_F(AnimTest, ABlendTreeFiresOnlyTheEventsOfClipsThatHaveWeight) {
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {{"speed", AnimatorParameterType::Float}};
    AnimatorControllerLayer base;
    AnimatorState tree;
    tree.name = "ActionkitTree_1";
    tree.blend = Locomotion();
    base.states.push_back(tree);
    controller->layers.push_back(std::move(base));
    Animator* animator = MakeAnimated("player", controller);
    auto* sound = animator->GetGameObject()->AddComponent<SoundCounter>();

    Engine::RunFor(2.0f); // standing: only the idle clip weighs
    EXPECT_EQ(sound->plays, 0);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 2.0f);

    // Two seconds of the 2 s idle clip leave the state near a loop boundary. The run event sits
    // half a loop away from it, so frame rounding at either end of the next second cannot change
    // the count of two.
    animator->SetFloat("speed", 1);
    Engine::RunFor(1.0f); // running: 0.5 s loops, one footstep each
    EXPECT_EQ(sound->plays, 2);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 0.5f);
}

// Strafing on the diagonal weighs all four directions of an aiming tree whose clips share their
// footfalls: each footfall is sent once, not once per clip.
TEST_F(AnimTest, ClipsOfATreeThatShareAFootfallSendItOnce) {
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {{"moveX", AnimatorParameterType::Float, 0.7f},
                              {"moveY", AnimatorParameterType::Float, 0.7f}};
    AnimatorControllerLayer base;
    AnimatorState aiming;
    aiming.name = "Aiming";
    aiming.blend.parameterX = "moveX";
    aiming.blend.parameterY = "moveY";
    // In a 0.7 s stride the footfalls lie at about 0.21 and 0.71 of the loop.
    const auto stride = [](const char* name) {
        return Clip(name, 0.7f, true, {{0.15f, "PlayRunSound"}, {0.5f, "PlayRunSound"}});
    };
    aiming.blend.children = {{Clip("aimIdle", 2, true), {0, 0}},
                             {stride("forward"), {0, 1}},
                             {stride("back"), {0, -1}},
                             {stride("left"), {-1, 0}},
                             {stride("right"), {1, 0}}};
    base.states.push_back(aiming);
    controller->layers.push_back(std::move(base));
    Animator* animator = MakeAnimated("player", controller);
    auto* sound = animator->GetGameObject()->AddComponent<SoundCounter>();

    Engine::Frame();
    // The length is read after a frame and the run measured in loops, so the test does not depend
    // on how the 2 s idle clip affects the length. 1.9 loops pass the footfalls at 0.21, 0.71,
    // 1.21 and 1.71, hence four sounds.
    Engine::RunFor(1.9f * animator->GetCurrentAnimatorStateInfo(0).length); // nearly two strides

    EXPECT_EQ(sound->plays, 4);
}

// Notes the order in which the events of a tree's clips arrive.
class Arrivals : public Behaviour {
public:
    Arrivals() {
        // The event has to carry a string, since std::get asks for that type.
        RegisterMethod("Arrive",
                       [this](const MessageArg& arg) { names.push_back(std::get<std::string>(arg)); });
    }
    std::vector<std::string> names;
};

// Half walking, half running: one long frame passes the run's event before the walk's.
TEST_F(AnimTest, EventsOfATreesClipsArriveInTheOrderOfTheStatesTime) {
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {{"speed", AnimatorParameterType::Float, 0.5f}};
    AnimatorControllerLayer base;
    AnimatorState moving;
    moving.name = "Moving";
    moving.blend.parameterX = "speed";
    // Walk is listed first although its event comes later, so sending events child by child would
    // give walk, run and fail the test.
    moving.blend.children = {{Clip("walk", 1, true, {{0.6f, "Arrive", std::string("walk")}}), {0, 0}},
                             {Clip("run", 1, true, {{0.2f, "Arrive", std::string("run")}}), {1, 0}}};
    base.states.push_back(moving);
    controller->layers.push_back(std::move(base));
    Animator* animator = MakeAnimated("player", controller);
    auto* arrivals = animator->GetGameObject()->AddComponent<Arrivals>();

    Engine::Frame(0.8f);

    EXPECT_EQ(arrivals->names, (std::vector<std::string>{"run", "walk"}));
}

} // namespace
} // namespace engine::testing
