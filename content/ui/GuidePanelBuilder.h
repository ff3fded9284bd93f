#pragma once

namespace engine {
class Transform;
}

namespace GuidePanelBuilder {

// The tutorial overlay over the whole canvas: the dark image with its hole, the finger, the text
// bubble and the mission bubble, with the thirteen tutorial steps.
void Create(engine::Transform* canvas);

} // namespace GuidePanelBuilder
