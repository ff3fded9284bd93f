#pragma once
// Starting the game headless for a benchmark, the way a player's launch does.
#include "app/Boot.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Settings.h"
#include "game/core/DataManager.h"
#include "game/scene/GameScene.h"

#include <filesystem>
#include <string>
#include <vector>

namespace bench {

// Boots to the menu with its data in folder; false when the boot failed.
inline bool BootHeadless(const std::filesystem::path& folder) {
    const std::string dir = folder.string();
    std::vector<const char*> argv{"castaway", "--headless", "--data-dir", dir.c_str()};
    if (!engine::Settings::Current().Parse(static_cast<int>(argv.size()), argv.data()).empty()) return false;
    engine::Log::SetEcho(false);
    return castaway::Boot().empty();
}

// Boots and opens a new game on the island, 30 frames in; false when there is no game scene.
inline bool BootIntoNewGame(const std::filesystem::path& folder) {
    if (!BootHeadless(folder)) return false;
    DataManager::instance->InitGameModuleData(true);
    engine::SceneManager::LoadScene("GameScene");
    engine::Engine::RunFrames(30);
    return GameScene::instance != nullptr;
}

} // namespace bench
