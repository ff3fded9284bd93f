#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

// Shows a random loading tip every 4 s (the first at once) while its text is shown.
class LoadTips : public engine::Behaviour {
public:
    static constexpr float kTipSeconds = 4.0f;

    engine::Handle<engine::Text> text;

    void OnEnable() override;

private:
    engine::Routine Rotate();
    void ShowRandomTip();
};
