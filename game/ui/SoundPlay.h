#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

#include <string>

// Gives the Button on its object a click sound, played through the sound service. The clip "button"
// always plays at 0.5.
class SoundPlay : public engine::Behaviour {
public:
    static constexpr float kButtonVolume = 0.5f;

    std::string soundName;
    float volume = 1;

    SoundPlay() = default;
    explicit SoundPlay(std::string soundName, float volume = 1)
        : soundName(std::move(soundName)), volume(volume) {}

    void Start() override;
    void OnDestroy() override;
    void OnClick();

private:
    engine::Handle<engine::Button> button;
    int listenerId = 0;
};
