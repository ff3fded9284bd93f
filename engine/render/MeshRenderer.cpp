/*
 * Keeps a renderer's materials, finds the mesh it draws and works out its world bounds. Materials
 * stay shared until GetMaterial or GetMaterials is called, which swaps in private copies once.
 * Enabled renderers enter a common registry that AllEnabled exposes.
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
    // The new material is shared again, so the next GetMaterials copies every slot, even ones
    // copied before.
    ownsMaterials = false;
}

std::shared_ptr<Material> MeshRenderer::GetMaterial() {
    if (sharedMaterials.empty()) sharedMaterials.push_back(StandardShader::CreateMaterial());
    return GetMaterials().front();
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::GetMaterials() {
    if (!ownsMaterials) {
        for (auto& material : sharedMaterials) {
            // An empty slot gets a copy of a fresh standard material, so no entry is null
            // afterwards.
            auto copy = std::make_shared<Material>(material ? *material : *StandardShader::CreateMaterial());
            copy->name += " (Instance)";
            material = std::move(copy);
        }
        ownsMaterials = true;
    }
    return sharedMaterials;
}

const Mesh* MeshRenderer::DrawnMesh() const {
    // Looked up on first use and kept; while no filter is found, each call searches again.
    if (!filter) filter = Handle<MeshFilter>(GetComponent<MeshFilter>());
    return filter ? filter->mesh.get() : nullptr;
}

Bounds MeshRenderer::WorldBounds() const {
    return WorldBounds(GetTransform()->LocalToWorldMatrix());
}

Bounds MeshRenderer::WorldBounds(const Matrix4x4& m) const {
    const Mesh* mesh = DrawnMesh();
    // Without a mesh the bounds shrink to a point at the object's origin.
    if (!mesh) return Bounds(m.MultiplyPoint3x4(Vector3::zero()), Vector3::zero());
    return BoundsIn(m, mesh->bounds);
}

Bounds MeshRenderer::BoundsIn(const Matrix4x4& m, const Bounds& local) {
    // The centre moves, the extents spread by the absolute axes.
    const Vector3 e = local.extents;
    Bounds bounds;
    bounds.center = m.MultiplyPoint3x4(local.center);
    // Absolute values stop opposite signs from cancelling, so the box still encloses the rotated
    // one. For extents (1, 2, 3) and a quarter turn about y, the first row is (0, 0, ±1) and the x
    // extent becomes 3.
    bounds.extents = {std::abs(m(0, 0)) * e.x + std::abs(m(0, 1)) * e.y + std::abs(m(0, 2)) * e.z,
                      std::abs(m(1, 0)) * e.x + std::abs(m(1, 1)) * e.y + std::abs(m(1, 2)) * e.z,
                      std::abs(m(2, 0)) * e.x + std::abs(m(2, 1)) * e.y + std::abs(m(2, 2)) * e.z};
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
