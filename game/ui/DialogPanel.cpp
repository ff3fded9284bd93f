/*
 * Shows story texts one per click in a window that grows open over a dim backdrop, and plays the
 * closing animation after the last.
 */
#include "game/ui/DialogPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"

namespace {

constexpr float kOpenSeconds = 0.3f;
constexpr float kBackdropAlpha = 20.0f / 255;

} // namespace

void DialogPanel::Awake() {
    engine::Button::BindAll(GetGameObject(), [this](const std::string& name) { OnButtonClick(name); });
}

void DialogPanel::OnEnable() {
    Init();
    if (panel) {
        // A tween still running from an earlier showing would go on changing the colour after it
        // is reset here; the same holds for the window's scale below.
        engine::Tween::KillTweensOf(panel.Get());
        panel->color = engine::Color(0, 0, 0, kBackdropAlpha);
    }
    if (scaleImg) {
        engine::Transform* window = scaleImg->GetTransform();
        engine::Tween::KillTweensOf(window);
        window->SetLocalScale(engine::Vector3::zero());
        engine::Tween::Scale(window, engine::Vector3::one(), kOpenSeconds);
    }
}

void DialogPanel::StartDialog(const std::vector<std::string>& texts) {
    textArr = texts;
    currentIndex = 0;
    ShowCurrent();
}

void DialogPanel::OnButtonClick(const std::string& buttonName) {
    if (buttonName != kClickArea) return;
    // With three texts, clicks at index 0 and 1 move on and the click at 2 closes. An empty list
    // closes on the first click.
    if (currentIndex + 1 < static_cast<int>(textArr.size())) {
        ++currentIndex;
        ShowCurrent();
    } else {
        PlayUICloseAnim(panel.Get(), scaleImg.Get());
    }
}

void DialogPanel::ShowCurrent() {
    if (!msg) return;
    // An empty list shows an empty text; without the test it would be read past its end.
    msg->text = currentIndex < static_cast<int>(textArr.size()) ? textArr[currentIndex] : std::string();
}
