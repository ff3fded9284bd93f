/*
 * Tests audio output through SDL, with the driver picked by the SDL_AUDIODRIVER variable. One test
 * asks for a driver that can't be opened and expects play calls to land in the recorder instead;
 * the other opens the dummy driver and takes a source through play, pause, stop and more voices
 * than there are channels. Audio::Null() shows which backend is in use: it is null while a device
 * is open and points to the recorder otherwise.
 */
#include "AudioFixture.h"

#include "engine/audio/ClipSynth.h"
#include "engine/audio/SdlAudioBackend.h"

#include <cstdlib>
#include <optional>
#include <string>

using engine::Audio;
using engine::AudioSource;
using engine::Engine;

namespace {

// Chooses SDL's audio driver for one test.
class DriverOverride {
public:
    explicit DriverOverride(const char* driver) {
        // Copied into a string, since the setenv below may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) previous = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    // The device is closed before the variable is restored, so a test that ends early on a failed
    // assertion still leaves no device open.
    ~DriverOverride() {
        Audio::CloseDevice();
        if (previous)
            setenv("SDL_AUDIODRIVER", previous->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

private:
    std::optional<std::string> previous;
};

} // namespace

TEST_F(AudioTest, DeviceThatCannotOpenLeavesPlaySilentAndRecorded) {
    DriverOverride driver("no_such_driver");
    EXPECT_FALSE(Audio::OpenDevice());
    // Checked in two pieces because the reason between the parentheses is not pinned down.
    EXPECT_TRUE(engine::Log::Contains("Audio: no sound device ("));
    EXPECT_TRUE(engine::Log::Contains("); playing silently"));
    ASSERT_NE(Audio::Null(), nullptr);
    AudioSource* source = Source();
    source->PlayOneShot(Clip("hit", 0.1f));
    EXPECT_EQ(Recorder().Played().size(), 1u);
}

TEST_F(AudioTest, DevicePlaysPausesAndStopsVoices) {
    DriverOverride driver("dummy");
    ASSERT_TRUE(Audio::OpenDevice()) << engine::Log::Captured().back().text;
    EXPECT_EQ(Audio::Null(), nullptr);
    EXPECT_TRUE(Audio::OpenDevice()); // already open

    AudioSource* source = Source();
    source->clip = engine::ClipSynth::Make("device_music", engine::ClipKind::Music);
    source->loop = true;
    source->pitch = 1.5f;
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    source->PlayOneShot(Clip("device_hit", 0.05f), 0.5f);
    source->Pause();
    source->UnPause();
    source->volume = 0.2f;
    Engine::RunFor(0.2f);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());

    // More voices than channels: the extra ones are dropped.
    for (int i = 0; i < engine::SdlAudioBackend::kChannels + 4; ++i)
        source->PlayOneShot(Clip("device_long", 5));
    Audio::CloseDevice();
    ASSERT_NE(Audio::Null(), nullptr);
    source->Stop(); // ids of the closed device mean nothing to the recorder
    EXPECT_TRUE(Recorder().Voices().empty());
}
