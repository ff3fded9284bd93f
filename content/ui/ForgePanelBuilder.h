#pragma once

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// "UIPanel/ForgePanel": a workstation's recipes, the selected recipe's details and materials with the
// forge button, and the four production slot rows.
namespace ForgePanelBuilder {

void Install();
engine::GameObject* BuildForgePanel();

} // namespace ForgePanelBuilder
