#pragma once

#include "engine/core/Handle.h"
#include "game/ui/UI_Ctrl.h"

namespace engine {
class Image;
}

// Shown while the internet is unreachable: turns its spinner by 1° a frame and destroys itself as soon
// as the internet is reachable again.
class NotNetworkPanel : public UI_Ctrl {
public:
    engine::Handle<engine::Image> load;

    void OnEnable() override;
    void Update() override;
};
