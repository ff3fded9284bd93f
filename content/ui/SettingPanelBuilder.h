#pragma once

namespace engine {
class GameObject;
}

// "UIPanel/SettingPanel": the settings window over a dimmed backdrop.
namespace SettingPanelBuilder {

void Install();
engine::GameObject* BuildSettingPanel();

} // namespace SettingPanelBuilder
