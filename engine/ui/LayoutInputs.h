#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <bit>
#include <cstring>
#include <vector>

namespace engine {

// Everything one layout controller reads, in a fixed order, compared bit for bit with what it read
// the frame before: equal inputs give an equal layout, so it need not run again.
class LayoutInputs {
public:
    void Add(float value) { values.push_back(value); }
    void Add(int value) { values.push_back(std::bit_cast<float>(value)); }
    void Add(bool value) { Add(value ? 1 : 0); }
    void Add(Vector2 value) {
        Add(value.x);
        Add(value.y);
    }
    void Add(const engine::Rect& value) {
        Add(value.Position());
        Add(value.Size());
    }
    void Clear() { values.clear(); }

    bool operator==(const LayoutInputs& other) const {
        return values.size() == other.values.size() &&
               (values.empty() ||
                std::memcmp(values.data(), other.values.data(), values.size() * sizeof(float)) == 0);
    }

private:
    std::vector<float> values;
};

} // namespace engine
