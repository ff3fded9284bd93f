/*
 * Registers the start menu's scene, whose builder sets up the lifetime objects, sound and canvas
 * before it opens the menu panel.
 */
#include "content/scenes/MenuSceneBuilder.h"

#include "content/audio/GameClips.h"
#include "content/scenes/LifetimeObjects.h"
#include "content/scenes/SceneCanvas.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/PathData.h"
#include "game/core/SoundManager.h"
#include "game/ui/UIManager.h"

void RegisterMenuScene() {
    engine::SceneManager::RegisterScene("MenuScene", [] {
        // Goes first: UIManager, used below to show the panel, is a component of "GameManager".
        LifetimeObjects::Ensure();
        engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>(GameClips::All());
        SceneCanvas::Create();
        UIManager::ShowUIPanel(PathData::UIPanel_MenuPanel);
    });
}
