/*
 * Measures a model by merging the world boxes of its drawn meshes and dividing the result by its
 * parent's scale.
 */
#include "game/creatures/ModelBounds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/render/MeshRenderer.h"

float ModelBounds::Height(const engine::Transform* model) {
    return Size(model).y;
}

engine::Vector3 ModelBounds::Size(const engine::Transform* model) {
    if (!model) return engine::Vector3::zero();
    bool any = false;
    engine::Bounds box;
    for (const engine::MeshRenderer* renderer :
         model->GetGameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (!renderer->DrawnMesh()) continue;
        const engine::Bounds part = renderer->WorldBounds();
        // The first part replaces the box instead of being merged, so the contents of a fresh
        // Bounds never count.
        if (any) {
            box.Encapsulate(part);
        } else {
            box = part;
            any = true;
        }
    }
    if (!any) return engine::Vector3::zero();
    const engine::Transform* parent = model->Parent();
    // The vertical scale serves for all three axes, which presumes an evenly scaled parent: a
    // world height of 6 under scale 2 gives 3.
    const float parentScale = parent ? parent->LossyScale().y : 1;
    return parentScale > 0 ? box.Size() / parentScale : engine::Vector3::zero();
}
