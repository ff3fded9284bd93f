#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <memory>

namespace engine {
class Camera;
class RenderTexture;
} // namespace engine

// A RawImage showing what a camera draws: the camera draws into a texture the picture's size, so the
// picture also shows on opaque screens that hide the world.
class CameraPicture : public engine::Behaviour {
public:
    // The texture's pixels per unit of the picture's size, for a sharp picture.
    static constexpr float kSharpness = 1.5f;

    // Points the camera at this picture (none: the picture keeps its last texture).
    void Show(engine::Camera* camera);
    engine::Camera* Shown() const { return shown.Get(); }

private:
    std::shared_ptr<engine::RenderTexture> texture;
    engine::Handle<engine::Camera> shown;
};
