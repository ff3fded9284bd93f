#include "app/Boot.h"

#include "content/ContentInstaller.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Random.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Network.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "engine/ui/UISystems.h"
#include "game/core/DataManager.h"
#include "game/core/EventListener.h"

#include <algorithm>
#include <cstdio>

namespace castaway {

namespace {
constexpr const char* kFirstScene = "MenuScene";
}

std::string Boot() {
    const auto& settings = engine::Settings::Current();
    const auto folder = engine::DataFolder::Open(settings.GetString("data-dir", ""));
    if (!folder)
        return "cannot open the data folder " +
               engine::DataFolder::Resolve(settings.GetString("data-dir", "")).string();
    engine::Application::persistentDataPath = folder->string();
    engine::Preferences::Open(*folder);
    if (settings.Has("seed"))
        engine::Random::InitState(static_cast<std::uint32_t>(settings.GetInt("seed", 0)));

    engine::Application::streamingAssetsPath = engine::Resources::ContentRoot();
    // Nothing is known of the network until this run's first request.
    engine::Network::Reset();

    static bool systemsInstalled = false;
    if (!systemsInstalled) {
        // The network watch reads reachability from the outcome of the game's recent requests; with
        // the device's clock (no --time-server) the game needs no network and counts as reachable.
        engine::Engine::AddSystem(engine::EnginePhase::Input, [] {
            engine::Application::internetReachability =
                !engine::Settings::Current().Has("time-server") || engine::Network::InternetReachable()
                    ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                    : engine::NetworkReachability::NotReachable;
        });
        engine::InstallUI();
        InstallContent();
        systemsInstalled = true;
    }
    if (engine::SceneManager::HasScene(kFirstScene)) engine::SceneManager::LoadScene(kFirstScene);
    return {};
}

void Shutdown() {
    if (!engine::Application::isQuitting) engine::Application::Quit();
    DataManager::FinishSaves();
    engine::Engine::Reset();
    // The objects that listened are gone with the engine.
    EventListener::RemoveOverallListener();
}

int ExitCode(int result) {
    if (DataManager::failedSaves == 0) return result;
    std::fprintf(stderr, "castaway: the game could not save to %s (%d failed writes)\n",
                 engine::DataFolder::Current().c_str(), DataManager::failedSaves);
    return std::max(result, 1);
}

} // namespace castaway
