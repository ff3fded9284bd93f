#pragma once

#include "engine/math/Vector3.h"
#include "game/core/LocalTime.h"

#include <string>
#include <string_view>

namespace engine {
class Transform;
}

// Small shared helpers: ids from the clock, countdown texts, range mapping, child search, angles.
class CalculateUtils {
public:
    // (oldValue - oldMin) / (oldMax - oldMin) * (newMax - newMin) + newMin, not clamped.
    static float SwitchNumberExtent(float oldValue, float oldMin, float oldMax, float newMin, float newMax);

    // The local date and time as "year:month:day:hour:minute:second" without leading zeros.
    static std::string GetSoleID();
    static std::string GetSoleID(LocalTime::DateTime at);

    // Seconds as "M分SS秒" ("0分0秒" for zero or less).
    static std::string NumberToMinute(int num);

    // The first descendant named targetName: a direct child if one has the name, else a depth-first
    // search through the children in order. Inactive objects count. nullptr when there is none.
    static engine::Transform* FindChlidInAll(engine::Transform* parent, std::string_view targetName);

    // The angle in degrees (0..180) from vectorA to vectorB, negative when (A x B).y < 0.
    static float GetVectorAngle(engine::Vector3 vectorA, engine::Vector3 vectorB);
    // The same signed angle from forwardOrigin's forward to the direction from it to `move`.
    static float GetForwardVector3Angle(const engine::Transform* forwardOrigin, engine::Vector3 move);
    // Euler angles (0, 0, z) that turn a screen-plane object so its up side points at targetPos.
    static engine::Vector3 Look2DTargetAngle(const engine::Transform* playerTrans, engine::Vector3 targetPos);
};
