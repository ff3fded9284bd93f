#pragma once

namespace engine {
class GameObject;
}

namespace SceneCanvas {

// The scene's UI root "Canvas", scaled from the 1920 x 1080 reference screen.
engine::GameObject* Create();

} // namespace SceneCanvas
