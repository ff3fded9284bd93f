#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/render/EnabledList.h"

#include <vector>

namespace engine {

// Marks the MeshRenderer on its object for an outline. Outlines are drawn by cameras that carry an
// enabled OutlineEffect, `width` pixels wide around the object's silhouette, over everything else.
class Outline : public Behaviour {
public:
    Color color{1.0f, 0.86f, 0.25f, 1};
    float width = 3;

    static const std::vector<Outline*>& AllEnabled();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class EnabledList<Outline>;
    int enabledSlot = -1;
};

// On a camera: switches the drawing of outlines on for that camera.
class OutlineEffect : public Behaviour {};

} // namespace engine
