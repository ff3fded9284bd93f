#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

// The timed gold box beside the HUD's gold: counts 300 s down (not saved), then opens; a click on the
// open box pays 300 gold and starts the next count. Its button "timerReward_bt" is the box.
class TimerReward : public engine::Behaviour {
public:
    static constexpr int kSeconds = 300;
    static constexpr int kGold = 300;
    static constexpr const char* kButton = "timerReward_bt";

    int finishTime = kSeconds;
    engine::Handle<engine::Image> boxImage;
    std::string closeSprite;
    std::string openSprite;
    engine::Handle<engine::GameObject> shines;
    engine::Handle<engine::GameObject> gold_shine;
    engine::Handle<engine::Text> text;

    void Awake() override;
    void Start() override;

    void OnButtonClick();

private:
    engine::Routine CountDown();
    void ShowOpen(bool open);
};
