#pragma once

#include "engine/core/Handle.h"
#include "game/ui/UI_Ctrl.h"

#include <string>

namespace engine {
class GameObject;
}

// The start menu: new game, continue (only with a saved game), settings, inventory, sign-in, help,
// more games, privacy and quit. Every button calls OnButtonClick with its own object name.
class MenuPanel : public UI_Ctrl {
public:
    engine::Handle<engine::GameObject> continueBt;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // Asked before a new game replaces a saved one.
    static constexpr const char* kOverwriteQuestion = "开始新游戏将覆盖当前存档，确定吗？";

    void OnButtonClick(const std::string& buttonName);

    // Starts a new game, after asking when a saved game would be replaced.
    static void StartNewGame();
    // Run when a new game's loading bar is full: the debug build starts rich.
    static void NewGameFinished();
};
