/*
 * Turns each primitive type into vertices and indices and caches the results. Get looks in a
 * per-type slot and on a miss calls BuildAt, which names the mesh, lets BuildInto choose the
 * MeshBuilder calls for the shape, and computes the bounds last, once all vertices are in. Round
 * sides come from Lathe, which turns a profile about the y axis, with Disc closing flat ends; flat
 * faces come from Grid. All of them end in Triangle, which settles the winding from the vertex
 * normals, so callers need not care about it.
 */
#include "engine/render/PrimitiveMesh.h"

#include "engine/math/Mathf.h"

#include <array>
#include <cmath>

namespace engine {

namespace {

// Segments around the y axis and rings from pole to pole of the round shapes, finest first; the
// sphere and the capsule get a lighter mesh for each further row.
struct Detail {
    int segments;
    int rings;
};
// AddHemisphere halves the rings by integer division, so an odd count loses one and a count below
// 2 would divide by zero. For the sphere the rows give 720, 168 and 80 triangles: 24 x 16 x 2 is
// 768, less the 48 that collapse at the poles.
constexpr std::array<Detail, 3> kDetails{{{24, 16}, {12, 8}, {8, 6}}};

// A point of a surface of revolution: distance from the y axis, height, and the normal in that plane.
struct ProfilePoint {
    float radius;
    float y;
    float normalRadial;
    float normalY;
};

class MeshBuilder {
public:
    MeshBuilder(Mesh& mesh, Detail detail) : detail(detail), mesh(mesh) {}

    const Detail detail;

    std::uint32_t Vertex(Vector3 position, Vector3 normal, Vector2 uv) {
        mesh.vertices.push_back({position, normal, uv});
        return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
    }

    // Winds the triangle so that it faces along its vertex normals; degenerate ones are dropped.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto& v = mesh.vertices;
        const Vector3 face = Vector3::Cross(v[b].position - v[a].position, v[c].position - v[a].position);
        // Where a profile reaches the axis, two corners of a quad fall on one spot; one of its
        // triangles then has next to no area and is dropped here.
        if (face.SqrMagnitude() < 1e-12f) return;
        if (Vector3::Dot(face, v[a].normal + v[b].normal + v[c].normal) < 0) std::swap(b, c);
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
    }

    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    // Rotates the profile about the y axis.
    void Lathe(const ProfilePoint* profile, size_t count) {
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (size_t k = 0; k < count; ++k) {
            const ProfilePoint& p = profile[k];
            // Runs one past the last segment: that column lies on the first one but has u = 1
            // instead of 0, so the texture does not run backwards across the seam.
            for (int j = 0; j <= detail.segments; ++j) {
                const float angle = 2 * Mathf::PI * static_cast<float>(j) / detail.segments;
                const float c = std::cos(angle), s = std::sin(angle);
                Vertex({p.radius * c, p.y, p.radius * s},
                       Vector3{p.normalRadial * c, p.normalY, p.normalRadial * s}.Normalized(),
                       {static_cast<float>(j) / detail.segments, static_cast<float>(k) / (count - 1)});
            }
        }
        // Each profile point made segments + 1 vertices, so the same column one ring on is stride
        // further. With 24 segments the first quad joins first + 0, 1, 26 and 25.
        const auto stride = static_cast<std::uint32_t>(detail.segments + 1);
        for (std::uint32_t k = 0; k + 1 < count; ++k)
            for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(detail.segments); ++j) {
                const std::uint32_t a = first + k * stride + j;
                Quad(a, a + 1, a + 1 + stride, a + stride);
            }
    }

    void Disc(float y, float radius, float facing) {
        // The rim gets its own vertices even where a Lathe side has some in the same places: the
        // flat normal must differ from the side's to keep the edge hard.
        const Vector3 normal{0, facing, 0};
        const std::uint32_t centre = Vertex({0, y, 0}, normal, {0.5f, 0.5f});
        for (int j = 0; j <= detail.segments; ++j) {
            const float angle = 2 * Mathf::PI * static_cast<float>(j) / detail.segments;
            const float c = std::cos(angle), s = std::sin(angle);
            Vertex({radius * c, y, radius * s}, normal, {0.5f + 0.5f * c, 0.5f + 0.5f * s});
        }
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(detail.segments); ++j)
            Triangle(centre, centre + 1 + j, centre + 2 + j);
    }

    // A flat grid on the plane spanned by u and v around centre, `cells` squares a side.
    void Grid(Vector3 centre, Vector3 u, Vector3 v, Vector3 normal, int cells) {
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (int i = 0; i <= cells; ++i)
            for (int j = 0; j <= cells; ++j) {
                const float s = static_cast<float>(i) / cells, t = static_cast<float>(j) / cells;
                Vertex(centre + u * (s - 0.5f) + v * (t - 0.5f), normal, {s, t});
            }
        const auto stride = static_cast<std::uint32_t>(cells + 1);
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(cells); ++i)
            for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(cells); ++j) {
                const std::uint32_t a = first + i * stride + j;
                Quad(a, a + stride, a + stride + 1, a + 1);
            }
    }

private:
    Mesh& mesh;
};

// Appends rings / 2 + 1 points of an arc of radius 0.5, both end angles included. At -90 degrees
// the point is on the axis, 0.5 below centreY; at 0 it is at full radius.
void AddHemisphere(std::vector<ProfilePoint>& out, int rings, float centreY, float fromDegrees,
                   float toDegrees) {
    for (int k = 0; k <= rings / 2; ++k) {
        const float phi =
            (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(k) / (rings / 2)) * Mathf::Deg2Rad;
        out.push_back({0.5f * std::cos(phi), centreY + 0.5f * std::sin(phi), std::cos(phi), std::sin(phi)});
    }
}

void BuildInto(PrimitiveType type, MeshBuilder& b) {
    switch (type) {
    case PrimitiveType::Sphere: {
        std::vector<ProfilePoint> profile;
        AddHemisphere(profile, b.detail.rings, 0, -90, 0);
        // Both halves contain the equator. Dropping one copy leaves 8 + 9 = 17 points for 16
        // rings, evenly spaced in v.
        profile.pop_back();
        AddHemisphere(profile, b.detail.rings, 0, 0, 90);
        b.Lathe(profile.data(), profile.size());
        break;
    }
    case PrimitiveType::Capsule: {
        std::vector<ProfilePoint> profile;
        AddHemisphere(profile, b.detail.rings, -0.5f, -90, 0);
        // Nothing is dropped here: the two equators lie at y = -0.5 and 0.5, and the strip Lathe
        // puts between them is the straight wall.
        AddHemisphere(profile, b.detail.rings, 0.5f, 0, 90);
        b.Lathe(profile.data(), profile.size());
        break;
    }
    case PrimitiveType::Cylinder: {
        const std::array<ProfilePoint, 2> side{{{0.5f, -1, 1, 0}, {0.5f, 1, 1, 0}}};
        b.Lathe(side.data(), side.size());
        b.Disc(1, 0.5f, 1);
        b.Disc(-1, 0.5f, -1);
        break;
    }
    case PrimitiveType::Cone: {
        // The side runs by (-0.5, 1) in radius and height, and (1, 0.5) is perpendicular to that:
        // -0.5 + 0.5 = 0. Lathe brings it to unit length.
        const std::array<ProfilePoint, 2> side{{{0.5f, -0.5f, 1, 0.5f}, {0, 0.5f, 1, 0.5f}}};
        b.Lathe(side.data(), side.size());
        b.Disc(-0.5f, 0.5f, -1);
        break;
    }
    case PrimitiveType::Cube: {
        const std::array<Vector3, 3> axes{Vector3::right(), Vector3::up(), Vector3::forward()};
        for (int axis = 0; axis < 3; ++axis)
            for (float sign : {-1.0f, 1.0f}) {
                const Vector3 n = axes[axis] * sign;
                // Each face has four vertices of its own, 24 in all, so that normals stay flat up
                // to the edges.
                b.Grid(n * 0.5f, axes[(axis + 1) % 3], axes[(axis + 2) % 3], n, 1);
            }
        break;
    }
    case PrimitiveType::Plane:
        b.Grid(Vector3::zero(), Vector3::right() * 10, Vector3::forward() * 10, Vector3::up(), 10);
        break;
    case PrimitiveType::Quad:
        b.Grid(Vector3::zero(), Vector3::right(), Vector3::up(), Vector3::back(), 1);
        break;
    }
}

// Indexed by PrimitiveType, so the order must match the enum's; the count also sizes the cache in
// Get.
constexpr std::array kNames = {"Sphere", "Capsule", "Cylinder", "Cube", "Plane", "Quad", "Cone"};

Mesh BuildAt(PrimitiveType type, Detail detail) {
    Mesh mesh;
    mesh.name = kNames[static_cast<size_t>(type)];
    MeshBuilder builder(mesh, detail);
    BuildInto(type, builder);
    mesh.RecalculateBounds();
    return mesh;
}

} // namespace

Mesh PrimitiveMesh::Build(PrimitiveType type) {
    return BuildAt(type, kDetails.front());
}

std::shared_ptr<Mesh> PrimitiveMesh::Get(PrimitiveType type) {
    static std::array<std::shared_ptr<Mesh>, kNames.size()> meshes;
    auto& mesh = meshes[static_cast<size_t>(type)];
    if (mesh) return mesh;
    mesh = std::make_shared<Mesh>(Build(type));
    if (type == PrimitiveType::Sphere || type == PrimitiveType::Capsule) {
        Mesh* finer = mesh.get();
        for (size_t level = 1; level < kDetails.size(); ++level) {
            auto coarser = std::make_shared<Mesh>(BuildAt(type, kDetails[level]));
            coarser->bounds = mesh->bounds; // culled and sized like the shape it stands for
            // Each mesh holds the next lighter one, so the chain lives as long as the cached mesh
            // and the raw pointer stays valid.
            finer->coarser = coarser;
            finer = coarser.get();
        }
    }
    return mesh;
}

} // namespace engine
