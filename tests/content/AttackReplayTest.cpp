#include "content/creatures/CreatureAnimator.h"
#include "content/player/PlayerAnimator.h"
#include "game/player/AnimLayer.h"
#include "tests/engine/anim/AnimTestSupport.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using engine::Animator;
using engine::Engine;
using engine::Time;

// Notes when each of the attack events arrives.
class StrikeTimes : public engine::Behaviour {
public:
    StrikeTimes() {
        for (const char* event : {"AtkTakeEvent", "AttackEvent", "AttackOverEvent"})
            RegisterMethod(event, [this, event] { times[event].push_back(Time::time); });
    }
    std::map<std::string, std::vector<float>> times;
};

struct AttackCase {
    const char* name;
    std::shared_ptr<const engine::AnimatorController> controller;
    int layer;
    const char* state;
    // Seconds into the clip of each event.
    std::map<std::string, float> events;
    // How the game starts the attack, the first time and again.
    std::function<void(Animator&, const char*, int)> start;
    // Seconds from the first start to the second, once the first one has been left.
    float gap;
};

void CrossFadeLikeThePlayer(Animator& animator, const char* state, int layer) {
    animator.CrossFadeInFixedTime(state, 0.1f, layer);
}

void PlayLikeACreature(Animator& animator, const char* state, int layer) {
    animator.Play(state, layer);
}

// Each attack, started again as the game starts it, right after its first run was left (while the fade
// back to the resting state runs, or while the clip holds its last frame), sends each of its events
// once more, at its time, and reports its time from the new start.
TEST(AttackReplayTest, AnAttackStartedAgainRightAfterTheLastOneSendsItsEventsAgain) {
    const std::vector<AttackCase> cases = {
        {"castaway's standing swing, fading back",
         PlayerAnimatorController(),
         Anim_AllBody,
         "Atk_03_A",
         {{"AtkTakeEvent", 0.36f}},
         CrossFadeLikeThePlayer,
         0.95f},
        {"castaway's running swing, fading back",
         PlayerAnimatorController(),
         Anim_UpperBody,
         "Atk_04_A",
         {{"AtkTakeEvent", 0.4f}},
         CrossFadeLikeThePlayer,
         1.05f},
        {"creature's bite, holding its last frame",
         castaway::CreatureAnimatorController({}),
         0,
         "Atk_1",
         {{"AttackEvent", 0.45f}, {"AttackOverEvent", 0.95f}},
         PlayLikeACreature,
         1.1f},
        {"boss's bite, fading back to idle",
         castaway::CreatureAnimatorController({.boss = true}),
         0,
         "Atk_1",
         {{"AttackEvent", 0.45f}, {"AttackOverEvent", 0.95f}},
         PlayLikeACreature,
         1.05f},
    };
    for (const AttackCase& attack : cases) {
        SCOPED_TRACE(attack.name);
        Engine::Reset();
        Animator* animator = engine::testing::MakeAnimated("fighter", attack.controller);
        animator->SetLayerWeight(attack.layer, 1);
        auto* listener = animator->GetGameObject()->AddComponent<StrikeTimes>();
        Engine::Frame();
        attack.start(*animator, attack.state, attack.layer);
        Engine::RunFor(attack.gap);
        for (const auto& [event, at] : attack.events)
            ASSERT_EQ(listener->times[event].size(), 1u) << event;
        listener->times.clear();

        const float start = Time::time;
        attack.start(*animator, attack.state, attack.layer);
        Engine::RunFor(0.3f);
        const engine::AnimatorStateInfo info = animator->IsInTransition(attack.layer)
                                                   ? animator->GetNextAnimatorStateInfo(attack.layer)
                                                   : animator->GetCurrentAnimatorStateInfo(attack.layer);
        EXPECT_TRUE(info.IsName(attack.state)) << info.name;
        EXPECT_NEAR(info.normalizedTime * info.length, 0.3f, 1e-3f);
        Engine::RunFor(0.75f);

        for (const auto& [event, at] : attack.events) {
            ASSERT_EQ(listener->times[event].size(), 1u) << event;
            EXPECT_NEAR(listener->times[event][0] - start, at, 1.0f / 60 + 1e-4f) << event;
        }
    }
    Engine::Reset();
}

} // namespace
