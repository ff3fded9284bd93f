#include "content/ContentInstaller.h"

#include "content/scenes/GameSceneBuilder.h"
#include "content/scenes/LifetimeObjects.h"
#include "content/scenes/MenuSceneBuilder.h"
#include "content/ui/GamePanelBuilder.h"
#include "content/ui/LoadPanelBuilder.h"
#include "content/ui/MenuPanelBuilder.h"
#include "content/ui/UIContent.h"
#include "engine/core/Resources.h"
#include "game/ads/ADManager.h"

namespace castaway {

void InstallContent() {
    InstallUIContent();
    ADManager::RegisterResource();
    LifetimeObjects::Register();
    engine::Resources::Register("UIPanel/MenuPanel", BuildMenuPanel);
    engine::Resources::Register("UIPanel/LoadPanel", BuildLoadPanel);
    engine::Resources::Register("UIPanel/GamePanel", BuildGamePanel);
    RegisterMenuScene();
    RegisterGameScene();
}

} // namespace castaway
