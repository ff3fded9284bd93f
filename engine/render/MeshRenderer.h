#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/EnabledList.h"
#include "engine/ui/Material.h"

#include <memory>
#include <vector>

namespace engine {

class Mesh;
class MeshFilter;

// Draws the MeshFilter's mesh on the same object with its first material (the standard shader when it
// has none). Materials are shared until GetMaterial/GetMaterials is called, which gives this renderer
// copies of its own, so that tints and fades touch one object only.
class MeshRenderer : public Behaviour {
public:
    std::vector<std::shared_ptr<Material>> sharedMaterials;
    bool castShadows = true;
    bool receiveShadows = true;

    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own first material (copied from the shared one on first use).
    std::shared_ptr<Material> GetMaterial();
    // This renderer's own copies of all its materials.
    const std::vector<std::shared_ptr<Material>>& GetMaterials();

    const Mesh* DrawnMesh() const;
    // The mesh's bounds in world space (a point at the object's position when there is no mesh).
    Bounds WorldBounds() const;
    Bounds WorldBounds(const Matrix4x4& localToWorld) const;
    // The box around a local box carried into world space.
    static Bounds BoundsIn(const Matrix4x4& localToWorld, const Bounds& local);

    static const std::vector<MeshRenderer*>& AllEnabled();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class EnabledList<MeshRenderer>;
    int enabledSlot = -1;
    bool ownsMaterials = false;
    mutable Handle<MeshFilter> filter;
};

// Skinned models are drawn like rigid ones; the type lets code find a creature's body renderers.
class SkinnedMeshRenderer : public MeshRenderer {};

} // namespace engine
