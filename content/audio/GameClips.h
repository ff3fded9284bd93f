#pragma once

#include "engine/audio/AudioClip.h"

#include <vector>

// The clips a scene's sound service is given until recorded clips exist: every fixed clip name and
// every creature and weapon sound named in the loaded configuration tables, each synthesised (music
// names as looping pads) and registered by name. Each name appears once.
class GameClips {
public:
    static std::vector<engine::AudioClipPtr> All();
};
