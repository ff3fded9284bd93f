/*
 * Runs tweens on transforms, materials and images over simulated time and checks the values they
 * reach and how often they report completion. Engine::RunFor moves the clock, and its spans
 * overshoot a tween's end slightly so that the last frame surely passes it. Values in mid-flight
 * depend on the frame step and are therefore compared with a tolerance or a bound.
 */
#include "UITestScene.h"

#include "engine/core/Time.h"
#include "engine/ui/Material.h"
#include "engine/ui/Tween.h"

using namespace engine;

using TweenTest = UITestScene;

TEST_F(TweenTest, WindowScaleFromZeroToOneCompletesOnce) {
    GameObject* window = Make("window", nullptr, {0, 0}, {600, 400});
    window->GetTransform()->SetLocalScale(Vector3::zero());
    int completions = 0;
    Tween::Scale(window->GetTransform(), Vector3::one(), 0.3f)->SetEase(Ease::OutBack).OnComplete([&] {
        ++completions;
    });
    Engine::RunFor(0.15f);
    EXPECT_GT(window->GetTransform()->LocalScale().x, 0.5f);
    EXPECT_EQ(completions, 0);
    // The total is now 0.35 s, past the 0.3 s duration. The scale must equal the target exactly,
    // with nothing left of the ease's overshoot.
    Engine::RunFor(0.2f);
    EXPECT_EQ(window->GetTransform()->LocalScale(), Vector3::one());
    EXPECT_EQ(completions, 1);
    // A further second shows that a finished tween neither reports again nor stays active.
    Engine::RunFor(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, LoopingTweenRestartsAndYoyoComesBack) {
    GameObject* finger = Make("finger", nullptr, {0, 0}, {50, 50});
    Transform* t = finger->GetTransform();
    auto tween = Tween::LocalMove(t, Vector3{300, 0, 0}, 1.0f);
    // A loop count of -1 repeats without end, so this tween has to be stopped by Kill below.
    tween->SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
    Engine::RunFor(1.25f);
    // A quarter of the way to 300 is 75, and the tolerance covers the frame step.
    EXPECT_NEAR(t->LocalPosition().x, 75, 10); // back near the start, a quarter into the second loop
    EXPECT_GE(tween->CompletedLoops(), 1);
    tween->Pause();
    const float paused = t->LocalPosition().x;
    Engine::RunFor(0.5f);
    EXPECT_EQ(t->LocalPosition().x, paused);
    tween->Play();
    Engine::RunFor(0.1f);
    EXPECT_GT(t->LocalPosition().x, paused);
    tween->Kill();
    EXPECT_FALSE(tween->IsActive());

    t->SetLocalPosition(Vector3::zero());
    int done = 0;
    // Two yoyo loops are one trip out and one back, 1 s in total. The callback belongs to the
    // whole tween, so it runs once and not after each loop.
    Tween::LocalMove(t, Vector3{100, 0, 0}, 0.5f)
        ->SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([&] { ++done; });
    Engine::RunFor(0.5f);
    EXPECT_NEAR(t->LocalPosition().x, 100, 4);
    Engine::RunFor(0.6f);
    EXPECT_EQ(t->LocalPosition().x, 0);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, TwoTweensOnOneMaterialBothFinish) {
    auto material = std::make_shared<Material>("guide");
    material->SetColor(Color{0, 0, 0, 0});
    material->SetFloat("_Slider", 900);
    int finished = 0;
    // The target alpha lies above 1 on purpose: it must arrive unclamped.
    Tween::Fade(material, 1.1f, 1.5f)->OnComplete([&] { ++finished; });
    Tween::Float(material, "_Slider", 60, 0.3f)->OnComplete([&] { ++finished; });
    // The delay puts this one from 2.0 to 2.5 s, after the fade has ended at 1.5 s, so the two
    // never write the alpha at the same time. It is still waiting at the first check.
    Tween::ColorTo(material, Color{0, 0, 0, 0.5f}, 0.5f)->SetDelay(2.0f).OnComplete([&] { ++finished; });
    Engine::RunFor(1.6f);
    EXPECT_FLOAT_EQ(material->GetColor().a, 1.1f);
    EXPECT_FLOAT_EQ(material->GetFloat("_Slider"), 60);
    EXPECT_EQ(finished, 2);
    Engine::RunFor(1.0f);
    EXPECT_EQ(finished, 3);
    EXPECT_FLOAT_EQ(material->GetColor().a, 0.5f);
}

TEST_F(TweenTest, GraphicFadeAndDestroyedTargetsEndSilently) {
    GameObject* backdrop = Make("bg", nullptr, {0, 0}, {100, 100});
    auto* image = backdrop->GetComponent<Image>();
    image->color = Color{1, 1, 1, 0};
    Tween::ColorTo(image, Color{0, 0, 0, 180 / 255.0f}, 0.3f);
    int completed = 0;
    Tween::Fade(image, 0.0f, 2.0f)->SetDelay(0.5f).OnComplete([&] { ++completed; });
    Engine::RunFor(0.35f);
    EXPECT_NEAR(image->color.a, 180 / 255.0f, 1e-5);
    // The first tween is done by now, but the fade is still in its delay. Losing its target has to
    // remove it without running the callback.
    Object::Destroy(backdrop);
    Engine::RunFor(3.0f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}
