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

    void OnButtonClick(const std::string& buttonName);

    // Run when a new game's loading bar is full: the debug build starts rich.
    static void NewGameFinished();
};
