/*
 * Checks how a source's calls and fields turn into recorded sounds, and how those sounds age as
 * frames run. Tests set up a source, advance the engine with RunFor or Frame, then compare the
 * source's own state with the recorder. The recorder is read in two ways: Played() is the log of
 * sounds started, which keeps entries after they end, while Voices() holds the sounds still going,
 * paused ones included.
 */
#include "AudioFixture.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using engine::AudioSource;
using engine::Engine;
using engine::Object;

TEST_F(AudioTest, PlayRecordsASourcePlayThatSoundsUntilItsClipEnds) {
    AudioSource* source = Source();
    source->clip = Clip("wave", 0.5f);
    source->volume = 0.4f;
    Engine::RunFor(0.2f);
    // Taken from the unscaled clock, which is the one the recorder stamps plays with.
    const float startedAt = engine::Time::unscaledTime;
    source->Play();

    ASSERT_EQ(Recorder().Played().size(), 1u);
    const auto& play = Recorder().Played().front();
    EXPECT_EQ(play.clip, "wave");
    EXPECT_FLOAT_EQ(play.volume, 0.4f);
    EXPECT_FALSE(play.oneShot);
    EXPECT_FALSE(play.loop);
    EXPECT_FLOAT_EQ(play.time, startedAt);
    EXPECT_TRUE(source->IsPlaying());
    ASSERT_EQ(Recorder().Voices().size(), 1u);

    // The clip lasts 0.5 s: after 0.3 s it still sounds, and the further 0.25 s brings the total
    // to 0.55 s, past its end. Time() then reads 0 again rather than staying at the clip's length.
    Engine::RunFor(0.3f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.3f, 0.02f);
    Engine::RunFor(0.25f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0);
    EXPECT_TRUE(Recorder().Voices().empty());
}

TEST_F(AudioTest, LoopingClipWrapsAroundAndPitchSpeedsTheClock) {
    AudioSource* source = Source();
    source->clip = Clip("pad", 1);
    source->loop = true;
    source->pitch = 2;
    source->Play();
    Engine::RunFor(1.25f);
    EXPECT_TRUE(source->IsPlaying());
    // 1.25 s at pitch 2 covers 2.5 s of the clip; two full rounds of the 1 s clip drop out and
    // leave 0.5 s.
    EXPECT_NEAR(source->Time(), 0.5f, 0.05f);
    EXPECT_TRUE(Recorder().Played().front().loop);
}

TEST_F(AudioTest, PlayAgainRestartsAndStopRewinds) {
    AudioSource* source = Source();
    source->clip = Clip("wave", 2);
    source->Play();
    Engine::RunFor(0.5f);
    source->Play();
    EXPECT_LT(source->Time(), 0.01f);
    // The second Play is logged as a new start, but it replaces the running voice instead of
    // sounding on top of it.
    EXPECT_EQ(Recorder().Played().size(), 2u);
    EXPECT_EQ(Recorder().Voices().size(), 1u);
    Engine::RunFor(0.5f);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0);
    EXPECT_TRUE(Recorder().Voices().empty());
}

TEST_F(AudioTest, PauseHoldsThePositionAndUnPauseGoesOn) {
    AudioSource* source = Source();
    source->clip = Clip("wave", 2);
    source->Play();
    Engine::RunFor(0.5f);
    source->Pause();
    const float held = source->Time();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    // A paused voice stays in the list with its flag set, although the source no longer counts as
    // playing.
    ASSERT_EQ(Recorder().Voices().size(), 1u);
    EXPECT_TRUE(Recorder().Voices().front().paused);
    Engine::RunFor(1);
    EXPECT_FLOAT_EQ(source->Time(), held);

    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FALSE(Recorder().Voices().front().paused);
    Engine::RunFor(0.5f);
    EXPECT_NEAR(source->Time(), held + 0.5f, 0.02f);
    // UnPause resumes the same voice, so no second start is logged.
    EXPECT_EQ(Recorder().Played().size(), 1u);
}

TEST_F(AudioTest, OneShotsOverlapAtTheScaledVolumeAndEndOnTheirOwn) {
    AudioSource* source = Source();
    source->volume = 0.8f;
    source->PlayOneShot(Clip("hit", 0.2f), 0.5f);
    source->PlayOneShot(Clip("hit", 0.2f), 0.5f);
    source->PlayOneShot(Clip("boom", 1), 2);

    ASSERT_EQ(Recorder().Played().size(), 3u);
    for (const auto& play : Recorder().Played())
        EXPECT_TRUE(play.oneShot);
    // The one-shot scale multiplies the source's volume: 0.8 * 0.5 = 0.4. For the last shot 0.8 *
    // 2 = 1.6 is over the limit.
    EXPECT_FLOAT_EQ(Recorder().Played()[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(Recorder().Played()[2].volume, 1); // held to 1
    EXPECT_EQ(Recorder().PlayedClip("hit").size(), 2u);
    // IsPlaying() speaks for the clip started by Play, so three sounding one-shots leave it false.
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Recorder().Voices().size(), 3u);

    // After 0.3 s both 0.2 s hits are over and the 1 s boom remains; 0.8 s more makes 1.1 s and
    // ends that too.
    Engine::RunFor(0.3f);
    ASSERT_EQ(Recorder().Voices().size(), 1u);
    EXPECT_EQ(Recorder().Voices().front().clip, "boom");
    Engine::RunFor(0.8f);
    EXPECT_TRUE(Recorder().Voices().empty());
}

TEST_F(AudioTest, MuteAndVolumeReachTheVoicesWhilePlaying) {
    AudioSource* source = Source();
    source->clip = Clip("wave", 5);
    source->volume = 0.6f;
    source->Play();
    source->PlayOneShot(Clip("hit", 5), 0.5f);
    source->mute = true;
    // Changed fields are checked after a frame has run, which gives the source its chance to pass
    // them on to its voices.
    Engine::Frame();
    for (const auto& voice : Recorder().Voices())
        EXPECT_FLOAT_EQ(voice.volume, 0);
    source->mute = false;
    source->volume = 1;
    Engine::Frame();
    const auto voices = Recorder().Voices();
    ASSERT_EQ(voices.size(), 2u);
    // The clip follows the source's volume directly, while the one-shot keeps the scale it was
    // started with: 1 * 0.5 = 0.5.
    EXPECT_FLOAT_EQ(voices[0].volume, 1);
    EXPECT_FLOAT_EQ(voices[1].volume, 0.5f);
}

TEST_F(AudioTest, EverythingStopsWhenTheSourceGoesAway) {
    struct Case {
        const char* how;
        // The lambdas below capture nothing, which lets them convert to a plain function pointer.
        void (*end)(AudioSource*);
    };
    const Case cases[] = {
        {"object deactivated", [](AudioSource* s) { s->GetGameObject()->SetActive(false); }},
        {"parent deactivated",
         [](AudioSource* s) { s->GetTransform()->Parent()->GetGameObject()->SetActive(false); }},
        {"source disabled", [](AudioSource* s) { s->SetEnabled(false); }},
        {"object destroyed", [](AudioSource* s) { Object::Destroy(s->GetGameObject()); }},
        {"source destroyed", [](AudioSource* s) { Object::Destroy(s); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Clears the previous case's objects and recorded voices, so that the count of two below
        // belongs to this case.
        Engine::Reset();
        auto* parent = engine::GameObject::Create("Parent");
        auto* source =
            engine::GameObject::Create("Speaker", parent->GetTransform())->AddComponent<AudioSource>();
        source->clip = Clip("music", 10);
        source->loop = true;
        source->Play();
        source->PlayOneShot(Clip("hit", 10));
        ASSERT_EQ(Recorder().Voices().size(), 2u);
        // Two of the cases destroy the source. The handle then reads as empty, where the raw
        // pointer would dangle.
        engine::Handle<AudioSource> handle(source);
        c.end(source);
        // Object::Destroy takes effect at the end of a frame, so those cases need one to run
        // before the check.
        Engine::Frame();
        EXPECT_TRUE(Recorder().Voices().empty());
        if (handle) {
            EXPECT_FALSE(handle->IsPlaying());
        }
    }
}

TEST_F(AudioTest, NothingPlaysFromAnInactiveObjectOrWithoutAClip) {
    AudioSource* source = Source();
    source->Play(); // no clip
    source->PlayOneShot(nullptr);
    EXPECT_TRUE(Recorder().Played().empty());
    // A missing clip is passed over without a message; the warning is kept for a source that is
    // disabled or inactive.
    EXPECT_FALSE(engine::Log::Contains("cannot play"));

    source->clip = Clip("wave", 1);
    source->GetGameObject()->SetActive(false);
    source->Play();
    source->PlayOneShot(source->clip);
    EXPECT_TRUE(Recorder().Played().empty());
    EXPECT_TRUE(engine::Log::Contains("AudioSource on \"Speaker\": cannot play while disabled or inactive"));
}

TEST_F(AudioTest, ChangingTheClipWhilePlayingKeepsTheRunningSoundsClock) {
    AudioSource* source = Source();
    source->clip = Clip("long", 3);
    source->Play();
    // The running sound keeps its own length of 3 s. Neither clearing the clip nor swapping in one
    // of 0.1 s cuts it short, and it ends once 1 + 1 + 1.1 = 3.1 s have passed.
    source->clip = nullptr;
    Engine::RunFor(1);
    EXPECT_TRUE(source->IsPlaying());
    source->clip = Clip("short", 0.1f);
    Engine::RunFor(1);
    EXPECT_TRUE(source->IsPlaying());
    Engine::RunFor(1.1f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, ResetForgetsTheRecord) {
    AudioSource* source = Source();
    source->PlayOneShot(Clip("hit", 1));
    ASSERT_FALSE(Recorder().Played().empty());
    Engine::Reset();
    EXPECT_TRUE(Recorder().Played().empty());
    EXPECT_TRUE(Recorder().Voices().empty());
}

TEST_F(AudioTest, SoundsRunOnWhileGameTimeIsStopped) {
    AudioSource* source = Source();
    source->clip = Clip("wave", 5);
    source->Play();
    // With scaled time at a standstill the source still advances by the full second, because
    // sounds follow the unscaled clock. The engine reset in TearDown sets the scale back to 1.
    engine::Time::timeScale = 0;
    Engine::RunFor(1);
    EXPECT_NEAR(source->Time(), 1, 0.02f);
}
