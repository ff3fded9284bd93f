#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class MeshRenderer;
}

// A model turntable: the model turns slowly on its own, and while the pointer (mouse or first finger)
// that pressed on it, or on a picture of it, is held, it follows the pointer's horizontal motion
// instead. It turns about the centre of its mesh.
class ModelRoteteCtrl : public engine::Behaviour {
public:
    // Degrees per pixel of horizontal pointer motion while held.
    static constexpr float kDragDegreesPerPixel = 1;
    static constexpr float kIdleFactor = -0.3f;

    bool isClick = false;
    float speed = 2;
    engine::Handle<engine::MeshRenderer> liverMesh;

    void Awake() override;
    void Update() override;

private:
    // Whether a camera that draws this model sees it under the pointer.
    bool PointerOnModel() const;

    float lastPointerX = 0;
};
