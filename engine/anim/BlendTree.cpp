/*
 * Turns one or two parameter values into a weight per blend-tree child, in child order and sharing
 * out a total of 1. Whether `parameterY` is empty picks the 1-D or 2-D formula.
 */
#include "engine/anim/BlendTree.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
std::vector<float> Weights1D(const std::vector<BlendTreeChild>& children, float x) {
    std::vector<float> weights(children.size(), 0.0f);
    int below = -1;
    int above = -1;
    // Children may be in any order; of equal thresholds the first wins.
    for (int i = 0; i < static_cast<int>(children.size()); ++i) {
        const float threshold = children[i].position.x;
        if (threshold <= x && (below < 0 || threshold > children[below].position.x)) below = i;
        if (threshold >= x && (above < 0 || threshold < children[above].position.x)) above = i;
    }
    // Outside the range, or exactly on a threshold, one child takes all, which also avoids a zero
    // divisor below.
    if (below < 0 || above < 0 || below == above) {
        weights[below >= 0 ? below : above] = 1;
        return weights;
    }
    const float low = children[below].position.x;
    const float high = children[above].position.x;
    // For x 0.5 between 0 and 2, t is 0.25, giving weights 0.75 and 0.25.
    const float t = (x - low) / (high - low);
    weights[below] = 1 - t;
    weights[above] = t;
    return weights;
}

std::vector<float> Weights2D(const std::vector<BlendTreeChild>& children, Vector2 point) {
    std::vector<float> weights(children.size(), 0.0f);
    float total = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        const float distanceSquared = (children[i].position - point).SqrMagnitude();
        if (distanceSquared < 1e-12f) {
            // Wipes the shares already written for earlier children.
            std::fill(weights.begin(), weights.end(), 0.0f);
            weights[i] = 1;
            return weights;
        }
        // Distances 1 and 2 give 1 and 0.25, which normalise to 0.8 and 0.2.
        weights[i] = 1 / distanceSquared;
        total += weights[i];
    }
    for (float& weight : weights)
        weight /= total;
    return weights;
}
} // namespace

std::vector<float> BlendTree::Weights(float x, float y) const {
    if (children.empty()) return {};
    if (!std::isfinite(x)) x = 0;
    if (!std::isfinite(y)) y = 0;
    return parameterY.empty() ? Weights1D(children, x) : Weights2D(children, {x, y});
}

} // namespace engine
