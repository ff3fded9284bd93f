#pragma once

namespace engine {
class GameObject;
}

// "UIPanel/TaskPanel": the task board with its two lists, and its row "UI/task_item".
namespace TaskPanelBuilder {

void Install();
engine::GameObject* BuildTaskPanel();
engine::GameObject* BuildTaskRow();

} // namespace TaskPanelBuilder
