/*
 * Polls the connection every frame and closes from there; the retry button only passes the request
 * to NetWorkTime and leaves the panel open.
 */
#include "game/ui/NotNetworkPanel.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Network.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/NetWorkTime.h"

void NotNetworkPanel::Awake() {
    engine::Button::BindAll(GetGameObject(), [this](const std::string& name) { OnButtonClick(name); });
}

void NotNetworkPanel::OnEnable() {
    Init();
}

void NotNetworkPanel::Update() {
    if (engine::Network::InternetReachable()) {
        engine::Object::Destroy(GetGameObject());
        return;
    }
    // The step is per frame and not scaled by time, so a full turn takes 360 frames, or 6 s at 60
    // frames a second.
    if (load) load->GetTransform()->Rotate(engine::Vector3(0, 0, -1)); // clockwise
}

void NotNetworkPanel::OnButtonClick(const std::string& buttonName) {
    if (buttonName == kRetryButton) {
        if (NetWorkTime::instance) NetWorkTime::instance->Retry();
    } else if (buttonName == kQuitButton) {
        engine::Application::Quit();
    }
}
