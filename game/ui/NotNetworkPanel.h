#pragma once

#include "engine/core/Handle.h"
#include "game/ui/UI_Ctrl.h"

#include <string>

namespace engine {
class Image;
}

// Shown while the web clock's server is unreachable: turns its spinner by 1° a frame, asks the server
// again on "retry_bt", quits the game on "quit_bt", and destroys itself as soon as the internet is
// reachable again.
class NotNetworkPanel : public UI_Ctrl {
public:
    static constexpr const char* kRetryButton = "retry_bt";
    static constexpr const char* kQuitButton = "quit_bt";

    engine::Handle<engine::Image> load;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void OnButtonClick(const std::string& buttonName);
};
