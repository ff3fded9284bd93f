/*
 * Stateless helpers for clock ids, countdown texts, range mapping, child search and angles. The
 * angle helpers build on each other: GetForwardVector3Angle turns a position into a direction and
 * leaves the sign to GetVectorAngle.
 */
#include "game/core/CalculateUtils.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

#include <cmath>

using namespace std::chrono;

float CalculateUtils::SwitchNumberExtent(float oldValue, float oldMin, float oldMax, float newMin,
                                         float newMax) {
    // 5 in 0..10 maps to 150 in 100..200, and 15 maps to 250. oldMin and oldMax must differ, as
    // their difference is the divisor.
    return (oldValue - oldMin) / (oldMax - oldMin) * (newMax - newMin) + newMin;
}

std::string CalculateUtils::GetSoleID() {
    return GetSoleID(LocalTime::Now());
}

std::string CalculateUtils::GetSoleID(LocalTime::DateTime at) {
    // Flooring to whole days splits the value: the day gives the calendar fields, the remainder
    // the clock fields.
    const auto day = floor<days>(at);
    const year_month_day date{day};
    const hh_mm_ss time{at - day};
    return std::to_string(int(date.year())) + ":" + std::to_string(unsigned(date.month())) + ":" +
           std::to_string(unsigned(date.day())) + ":" + std::to_string(time.hours().count()) + ":" +
           std::to_string(time.minutes().count()) + ":" + std::to_string(time.seconds().count());
}

std::string CalculateUtils::NumberToMinute(int num) {
    if (num <= 0) return "0分0秒";
    // Only the seconds are padded: 125 gives "2分05秒" and 3600 gives "60分00秒".
    const int rest = num % 60;
    return std::to_string(num / 60) + "分" + (rest < 10 ? "0" : "") + std::to_string(rest) + "秒";
}

engine::Transform* CalculateUtils::FindChlidInAll(engine::Transform* parent, std::string_view targetName) {
    if (!parent) return nullptr;
    // Two passes, so a direct child wins over a deeper object of the same name under an earlier
    // sibling. The parent itself is not tested.
    for (int i = 0; i < parent->ChildCount(); ++i) {
        engine::Transform* child = parent->GetChild(i);
        if (child->GetGameObject()->name == targetName) return child;
    }
    for (int i = 0; i < parent->ChildCount(); ++i) {
        if (engine::Transform* found = FindChlidInAll(parent->GetChild(i), targetName)) return found;
    }
    return nullptr;
}

float CalculateUtils::GetVectorAngle(engine::Vector3 vectorA, engine::Vector3 vectorB) {
    // Angle has no sign, so the cross product supplies the side: from (0,0,1) to (1,0,0) its y is
    // 1 and the result 90; to (-1,0,0) it is -90.
    const float angle = engine::Vector3::Angle(vectorA, vectorB);
    return engine::Vector3::Cross(vectorA, vectorB).y < 0 ? -angle : angle;
}

float CalculateUtils::GetForwardVector3Angle(const engine::Transform* forwardOrigin, engine::Vector3 move) {
    // `move` is a world position, not a direction, hence the subtraction.
    return GetVectorAngle(forwardOrigin->Forward(), move - forwardOrigin->Position());
}

engine::Vector3 CalculateUtils::Look2DTargetAngle(const engine::Transform* playerTrans,
                                                  engine::Vector3 targetPos) {
    const engine::Vector3 position = playerTrans->Position();
    const float currentZ = playerTrans->EulerAngles().z;
    float turn = std::atan2(targetPos.y - position.y, targetPos.x - position.x) * engine::Mathf::Rad2Deg -
                 90 - currentZ;
    if (turn > 180) turn -= 360;
    // currentZ cancels out, so apart from full turns the result is the target's direction minus
    // 90: a target straight above gives 0, one straight to the right gives -90.
    return {0, 0, currentZ + turn};
}
