#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Color32 color{255, 255, 255, 255}; // multiplied into the material colour
};

// Triangles over shared vertices. Front faces wind so that Cross(b - a, c - a) points outwards.
// After editing vertices or indices call MarkChanged so that the GPU copy follows.
class Mesh {
public:
    Mesh() : serial(NextSerial()) {}
    Mesh(const Mesh& other) : Mesh() { *this = other; }
    Mesh& operator=(const Mesh& other) {
        name = other.name;
        vertices = other.vertices;
        indices = other.indices;
        bounds = other.bounds;
        ++version;
        return *this;
    }

    std::string name;
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds; // local space
    // A lighter shape drawn instead while this one looks small (SceneDrawList); it may have one too.
    std::shared_ptr<const Mesh> coarser;

    void RecalculateBounds();
    void RecalculateNormals();
    void MarkChanged() { ++version; }
    // Frees the vertices and indices once the GPU holds them and nothing reads them again.
    void ReleaseCpuCopy();
    bool CpuCopyReleased() const { return releasedTriangles >= 0; }
    int TriangleCount() const {
        return CpuCopyReleased() ? releasedTriangles : static_cast<int>(indices.size() / 3);
    }
    unsigned Version() const { return version; }
    // Unique for every mesh ever made (copies get their own), to key GPU copies by.
    std::uint64_t Serial() const { return serial; }

private:
    static std::uint64_t NextSerial() {
        static std::uint64_t next = 1;
        return next++;
    }

    std::uint64_t serial;
    unsigned version = 0;
    int releasedTriangles = -1;
};

} // namespace engine
