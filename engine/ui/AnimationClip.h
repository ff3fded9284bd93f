#pragma once

#include "engine/core/MessageArg.h"
#include "engine/math/Vector4.h"

#include <string>
#include <vector>

namespace engine {

// What a clip curve drives on the object at `path` (relative to the player's object; empty: itself).
// Scale and Position use x, y, z (local values); Color the r, g, b, a of the object's graphic; Active
// switches the object on while the value's x is above 0.5 (no blending between keys).
enum class ClipProperty { Scale, Position, Color, Active };

struct ClipKey {
    float time = 0;
    Vector4 value;
};

struct ClipCurve {
    std::string path;
    ClipProperty property = ClipProperty::Scale;
    std::vector<ClipKey> keys; // in time order
};

// At `time` the named method is sent (SendMessage) to the player's object.
struct ClipEvent {
    float time = 0;
    std::string method;
    MessageArg arg;
};

struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<ClipCurve> curves;
    std::vector<ClipEvent> events;
};

} // namespace engine
