// A headless frame of nothing but animators: 200 castaways running in the locomotion tree and
// strafing on the diagonal of the aiming tree (every clip of both trees weighs), or 200 creatures
// biting over and over (a bite, the hand-back to idle, the next bite), so the animator's own cost per
// frame can be read off.
#include "content/creatures/CreatureAnimator.h"
#include "content/player/PlayerAnimator.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

constexpr int kAnimators = 200;

void BM_AnimatorsFrame(benchmark::State& state) {
    engine::Engine::Reset();
    engine::Log::SetEcho(false);
    const bool creatures = state.range(0) == 1;
    std::vector<engine::Animator*> animators;
    for (int i = 0; i < kAnimators; ++i) {
        auto* animator =
            engine::GameObject::Create("animated " + std::to_string(i))->AddComponent<engine::Animator>();
        animator->SetController(creatures ? castaway::CreatureAnimatorController({.boss = true})
                                          : PlayerAnimatorController());
        animator->SetFloat("speed", 0.75f);
        animator->SetFloat("moveX", 0.7f);
        animator->SetFloat("moveY", 0.7f);
        if (!creatures) animator->Play(i % 2 ? "ActionkitTree_1" : "ActionkitTree_2", 0);
        animators.push_back(animator);
    }
    int frame = 0;
    for (auto _ : state) {
        if (creatures && frame % 90 == 0)
            for (engine::Animator* animator : animators)
                animator->Play("Atk_1");
        engine::Engine::Frame();
        ++frame;
    }
    engine::Log::SetEcho(true);
    engine::Engine::Reset();
}
BENCHMARK(BM_AnimatorsFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(2);

} // namespace
