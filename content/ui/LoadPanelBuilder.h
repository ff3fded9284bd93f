#pragma once

namespace engine {
class GameObject;
}

// "UIPanel/LoadPanel": the loading bar with its percentage and rotating tips.
engine::GameObject* BuildLoadPanel();
