#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

// Element buffers shared by every mesh with the same indices: the ground's tiles of one shape share one
// per level of detail. Buffers are found by the indices' hash and shared only when their bytes match too;
// a buffer goes when its last user releases it.
class GlIndexBuffers {
public:
    // Binds the buffer holding these indices to GL_ELEMENT_ARRAY_BUFFER (uploading them if new) and
    // returns its key.
    std::uint64_t Acquire(const std::vector<std::uint32_t>& indices);
    void Release(std::uint64_t key);

private:
    struct Shared {
        unsigned buffer = 0;
        size_t count = 0;
        int users = 0;
    };
    // Binds the shared buffer and compares what it holds with these indices.
    static bool Holds(const Shared& shared, const std::vector<std::uint32_t>& indices);

    std::unordered_map<std::uint64_t, Shared> buffers;
};

} // namespace engine
