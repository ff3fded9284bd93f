/*
 * Manages a renderer's materials, finds its mesh and world box, and registers it while enabled.
 * Materials stay shared until GetMaterial or GetMaterials replaces each slot with a copy. The
 * ownsMaterials flag records that this was done, and SetSharedMaterial clears it so that the next
 * request copies again.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/StandardShader.h"

#include <cmath>

namespace engine {

namespace {
EnabledList<MeshRenderer>& Registry() {
    static EnabledList<MeshRenderer> list;
    return list;
}
} // namespace

std::shared_ptr<Material> MeshRenderer::SharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (sharedMaterials.empty())
        sharedMaterials.push_back(std::move(material));
    else
        sharedMaterials.front() = std::move(material);
    ownsMaterials = false;
}

std::shared_ptr<Material> MeshRenderer::GetMaterial() {
    // GetMaterials leaves an empty list empty, so one material is put in first for front() to
    // return.
    if (sharedMaterials.empty()) sharedMaterials.push_back(StandardShader::CreateMaterial());
    return GetMaterials().front();
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::GetMaterials() {
    if (!ownsMaterials) {
        for (auto& material : sharedMaterials) {
            // A null slot becomes a standard material here, so callers get something they can
            // tint.
            auto copy = std::make_shared<Material>(material ? *material : *StandardShader::CreateMaterial());
            copy->name += " (Instance)";
            material = std::move(copy);
        }
        ownsMaterials = true;
    }
    return sharedMaterials;
}

const Mesh* MeshRenderer::DrawnMesh() const {
    // The lookup is repeated only while the handle is empty; the field is mutable so that this
    // const method can fill it.
    if (!filter) filter = Handle<MeshFilter>(GetComponent<MeshFilter>());
    return filter ? filter->mesh.get() : nullptr;
}

Bounds MeshRenderer::WorldBounds() const {
    return WorldBounds(GetTransform()->LocalToWorldMatrix());
}

Bounds MeshRenderer::WorldBounds(const Matrix4x4& m) const {
    const Mesh* mesh = DrawnMesh();
    if (!mesh) return Bounds(m.MultiplyPoint3x4(Vector3::zero()), Vector3::zero());
    // The box around the transformed box: centre moves, extents spread by the absolute axes.
    const Vector3 c = m.MultiplyPoint3x4(mesh->bounds.center);
    const Vector3 e = mesh->bounds.extents;
    Vector3 extents;
    // Absolute values stop negative axes from cancelling positive ones. Extents (1, 2, 3) turned
    // 90 degrees about y become (3, 2, 1), since the x row then picks up only e.z.
    for (int row = 0; row < 3; ++row) {
        const float spread =
            std::abs(m(row, 0)) * e.x + std::abs(m(row, 1)) * e.y + std::abs(m(row, 2)) * e.z;
        (row == 0 ? extents.x : row == 1 ? extents.y : extents.z) = spread;
    }
    Bounds bounds;
    bounds.center = c;
    bounds.extents = extents;
    return bounds;
}

const std::vector<MeshRenderer*>& MeshRenderer::AllEnabled() {
    return Registry().Items();
}

void MeshRenderer::OnEnable() {
    Registry().Add(this);
}

void MeshRenderer::OnDisable() {
    Registry().Remove(this);
}

} // namespace engine
