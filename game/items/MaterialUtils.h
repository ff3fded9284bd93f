#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

// Puts the outline highlight on world objects and takes it off. The outline is drawn by the main
// camera's outline effect; taking any outline off switches that effect off for the whole view, so at
// most the most recently outlined object shows one. The first created is `instance`.
class MaterialUtils : public engine::Behaviour {
public:
    static inline engine::Handle<MaterialUtils> instance;

    void Awake() override;
    void OnDestroy() override;

    // Outlines go and its direct children that have a mesh renderer.
    void Add3DOutline(engine::GameObject* go);
    void Remove3DOutline(engine::GameObject* go);
};
