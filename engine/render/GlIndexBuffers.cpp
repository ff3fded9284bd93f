/*
 * Keeps one element buffer per distinct index list and counts its users. Acquire probes upward
 * from the list's hash until it meets equal bytes or a free key, and the key it returns must later
 * go to Release once for each Acquire.
 */
#include "engine/render/GlIndexBuffers.h"

#include "engine/render/GlApi.h"

#include <cstring>

namespace engine {

namespace {
std::uint64_t Hash(const std::vector<std::uint32_t>& indices) {
    std::uint64_t hash = 14695981039346656037ull ^ indices.size();
    for (std::uint32_t index : indices)
        hash = (hash ^ index) * 1099511628211ull;
    return hash;
}
} // namespace

bool GlIndexBuffers::Holds(const Shared& shared, const std::vector<std::uint32_t>& indices) {
    // Bound before the count is compared, so a match leaves the right buffer in the bound vertex
    // array; after a mismatch Acquire binds another.
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, shared.buffer);
    if (shared.count != indices.size()) return false;
    // GL refuses to map an empty range, so two empty lists count as equal here.
    if (indices.empty()) return true;
    const size_t bytes = indices.size() * sizeof(std::uint32_t);
    const void* held =
        gl::MapBufferRange(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), GL_MAP_READ_BIT);
    // A failed mapping counts as different, and the indices then get a buffer of their own.
    const bool same = held && std::memcmp(held, indices.data(), bytes) == 0;
    if (held) gl::UnmapBuffer(GL_ELEMENT_ARRAY_BUFFER);
    return same;
}

std::uint64_t GlIndexBuffers::Acquire(const std::vector<std::uint32_t>& indices) {
    // Other indices with the same hash take the next free key.
    std::uint64_t key = Hash(indices);
    for (auto it = buffers.find(key); it != buffers.end(); it = buffers.find(++key))
        if (Holds(it->second, indices)) {
            ++it->second.users;
            return key;
        }
    Shared& shared = buffers[key];
    shared.users = 1;
    shared.count = indices.size();
    gl::GenBuffers(1, &shared.buffer);
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, shared.buffer);
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                   indices.data(), GL_STATIC_DRAW);
    return key;
}

void GlIndexBuffers::Release(std::uint64_t key) {
    const auto it = buffers.find(key);
    // Unknown keys are ignored.
    if (it == buffers.end() || --it->second.users > 0) return;
    gl::DeleteBuffers(1, &it->second.buffer);
    buffers.erase(it);
}

} // namespace engine
