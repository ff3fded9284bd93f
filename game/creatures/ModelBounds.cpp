/*
 * Measures how tall a model is by merging the world boxes of its mesh renderers and dividing out
 * the scale of its parent.
 */
#include "game/creatures/ModelBounds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/render/MeshRenderer.h"

float ModelBounds::Height(const engine::Transform* model) {
    if (!model) return 0;
    bool any = false;
    engine::Bounds box;
    for (const engine::MeshRenderer* renderer :
         model->GetGameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (!renderer->DrawnMesh()) continue;
        const engine::Bounds part = renderer->WorldBounds();
        // The first part replaces the default box, which would otherwise be merged into the
        // result.
        if (any) {
            box.Encapsulate(part);
        } else {
            box = part;
            any = true;
        }
    }
    if (!any) return 0;
    const engine::Transform* parent = model->Parent();
    const float parentScale = parent ? parent->LossyScale().y : 1;
    // A world height of 3 under a parent scaled by 1.5 gives 2; a zero or negative parent scale
    // gives 0 instead of being divided by.
    return parentScale > 0 ? box.Size().y / parentScale : 0;
}
