/*
 * Sets up the game's content at start: it calls each content module's installer in turn, then
 * registers the menu and game scenes, and finally routes toast requests from the native side to
 * UIManager.
 */
#include "content/ContentInstaller.h"

#include "content/buildings/BuildingContent.h"
#include "content/creatures/CreatureContent.h"
#include "content/effects/EffectContent.h"
#include "content/lottery/LotteryContent.h"
#include "content/player/PlayerContent.h"
#include "content/scenes/GameSceneBuilder.h"
#include "content/scenes/LifetimeObjects.h"
#include "content/scenes/MenuSceneBuilder.h"
#include "content/ui/GamePanelBuilder.h"
#include "content/ui/LoadPanelBuilder.h"
#include "content/ui/MenuPanelBuilder.h"
#include "content/ui/UIContent.h"
#include "engine/core/Resources.h"
#include "engine/platform/NativeToast.h"
#include "game/ads/ADManager.h"
#include "game/ui/UIManager.h"

namespace castaway {

void InstallContent() {
    InstallPlayerContent();
    InstallCreatureContent();
    InstallUIContent();
    InstallEffectContent();
    InstallBuildingContent();
    LotteryContent::Install();
    ADManager::RegisterResource();
    LifetimeObjects::Register();
    InstallMenuPanelContent();
    // The load panel is registered here directly under its resource path. BuildLoadPanel is handed
    // over as a function, not called, so no panel is built at this point.
    engine::Resources::Register("UIPanel/LoadPanel", BuildLoadPanel);
    InstallGamePanelContent();
    RegisterMenuScene();
    RegisterGameScene();
    // Toasts the native side asks for appear as the game's own.
    engine::NativeToast::SetHandler([](const std::string& text) { UIManager::ShowToast(text, false); });
}

} // namespace castaway
