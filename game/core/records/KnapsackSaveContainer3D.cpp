/*
 * Builds a container's saved location from a scene name, a display object and a name, turning the
 * object's world position into three decimal strings.
 */
#include "game/core/records/KnapsackSaveContainer3D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <charconv>
#include <utility>

namespace KnapsackModule {

namespace {

std::string DecimalText(float value) {
    // The shortest form of a float stays well below 32 characters, so the conversion cannot run
    // out of room and its error code is not needed.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    // to_chars adds no terminating zero, so the string is built from the end pointer.
    return std::string(text, end);
}

} // namespace

KnapsackSaveContainer3D::KnapsackSaveContainer3D(std::string sceneName, const engine::GameObject& object,
                                                 std::string name)
    : sceneName(std::move(sceneName)), name(std::move(name)) {
    // Read once, at construction; moving the object later does not update the record.
    const auto position = object.GetTransform()->Position();
    posX = DecimalText(position.x);
    posY = DecimalText(position.y);
    posZ = DecimalText(position.z);
}

} // namespace KnapsackModule
