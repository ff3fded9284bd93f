#pragma once

namespace engine {
class GameObject;
}

// Builders of the generic panels, laid out for a 1920 x 1080 landscape screen.
namespace UIPrefabs {

engine::GameObject* BuildToast();
engine::GameObject* BuildPopUpPanel();
engine::GameObject* BuildDescriptionPanel();
engine::GameObject* BuildDialogPanel();
engine::GameObject* BuildKeepOutPanel();
engine::GameObject* BuildNotNetworkPanel();
engine::GameObject* BuildCoreSystemPanel();

} // namespace UIPrefabs
