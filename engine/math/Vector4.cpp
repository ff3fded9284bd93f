/*
 * Forwards MoveTowards to the shared template, so Vector4.h need not include the algorithms
 * header.
 */
#include "engine/math/Vector4.h"

#include "engine/math/VectorAlgorithms.h"

namespace engine {

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    return detail::MoveTowards(current, target, maxDistanceDelta);
}

} // namespace engine
