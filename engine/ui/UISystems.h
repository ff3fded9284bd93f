#pragma once

namespace engine {

// Plugs the UI into the engine loop (once; later calls do nothing): Input::Update and the event system
// first in each frame, tweens after the updates, the layout rebuild before anything is drawn (call this
// before the renderer registers its own render system), and a reset of all UI state on Engine::Reset.
void InstallUI();

} // namespace engine
