#pragma once

namespace engine {
class GameObject;
}

// "UIPanel/TameZooPanel": the taming window, the pocket on the left and the creature on the right.
engine::GameObject* BuildTameZooPanel();
