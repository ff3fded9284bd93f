#include "engine/render/GlIndexBuffers.h"

#include "engine/render/GlApi.h"

namespace engine {

namespace {
std::uint64_t Hash(const std::vector<std::uint32_t>& indices) {
    std::uint64_t hash = 14695981039346656037ull ^ indices.size();
    for (std::uint32_t index : indices)
        hash = (hash ^ index) * 1099511628211ull;
    return hash;
}
} // namespace

std::uint64_t GlIndexBuffers::Acquire(const std::vector<std::uint32_t>& indices) {
    const std::uint64_t key = Hash(indices);
    Shared& shared = buffers[key];
    if (shared.users++ == 0) {
        gl::GenBuffers(1, &shared.buffer);
        gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, shared.buffer);
        gl::BufferData(GL_ELEMENT_ARRAY_BUFFER,
                       static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                       GL_STATIC_DRAW);
    } else {
        gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, shared.buffer);
    }
    return key;
}

void GlIndexBuffers::Release(std::uint64_t key) {
    const auto it = buffers.find(key);
    if (it == buffers.end() || --it->second.users > 0) return;
    gl::DeleteBuffers(1, &it->second.buffer);
    buffers.erase(it);
}

} // namespace engine
