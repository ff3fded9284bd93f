#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Dense per-frame numbers for pointers (materials, meshes) without allocating once warmed up: an open
// addressing table whose entries count only when stamped with the current frame.
class PointerSlots {
public:
    // Starts a new frame: every pointer is unnumbered again.
    void NextFrame() {
        ++stamp;
        count = 0;
    }
    // The pointer's number this frame; `isNew` tells whether it was just given.
    std::uint32_t Number(const void* key, bool& isNew);
    std::uint32_t Count() const { return count; }

private:
    struct Entry {
        const void* key = nullptr;
        std::uint32_t stamp = 0;
        std::uint32_t value = 0;
    };
    void Grow();

    std::vector<Entry> entries = std::vector<Entry>(256);
    std::uint32_t stamp = 1;
    std::uint32_t count = 0;
    std::uint32_t used = 0; // entries holding any key, current or stale
};

} // namespace engine
