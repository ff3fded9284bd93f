/*
 * Builds a playable inventory for UI tests: real managers and screens over a copy of the shipped
 * tables, with saves going to a temporary folder. SetUp prepares folders and tables first, then
 * the managers that read them, then the player and the shortcuts to the two containers. Tests
 * usually fill slots with Put, open the screen, act through Tap or Drag, run frames, and compare
 * memory with OnDisk(). TearDown puts back the process-wide state that would otherwise leak into
 * the next test.
 */
#pragma once

#include "content/ui/UIContent.h"
#include "engine/audio/Audio.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SafeFile.h"
#include "engine/platform/TempFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystems.h"
#include "engine/ui/UITestDriver.h"
#include "game/core/DataManager.h"
#include "game/core/EventListener.h"
#include "game/core/JsonMangaer.h"
#include "game/core/JsonMapping.h"
#include "game/core/PathData.h"
#include "game/core/SoundManager.h"
#include "game/core/TimeManager.h"
#include "game/creatures/AssetsManager.h"
#include "game/items/KnapsackManager.h"
#include "game/player/PlayerCtrl.h"
#include "game/player/WeaponCtrl.h"
#include "game/ui/ItemGrid.h"
#include "game/ui/KnapsackList.h"
#include "game/ui/KnapsackPanel.h"
#include "game/ui/UIManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

// A new game over the shipped tables (a test may tweak them) in a temporary data folder, with the
// canvas, the panel manager, the icon cache, a sound service on the recording backend, the screen
// builders and a player carrying a weapon controller.
class InventoryFixture : public ::testing::Test {
protected:
    using PropID = KnapsackModule::PropID;
    using ItemGridData = KnapsackModule::ItemGridData;
    using KnapsackManager = KnapsackModule::KnapsackManager;

    void SetUp() override {
        engine::Engine::Reset();
        engine::InstallUI();
        engine::Screen::width = 1920;
        engine::Screen::height = 1080;
        // Saves and preferences are redirected before any manager exists, so nothing is read from
        // or written to the real data folder.
        engine::DataFolder::SetCurrent(data.Path());
        engine::Preferences::Open(data.Path());
        // Remembered because the content root is process-wide and TearDown has to restore it.
        previousContentRoot = engine::Resources::ContentRoot();
        std::ifstream shipped(std::string(CASTAWAY_SOURCE_DIR) + "/content/data/configs.json");
        nlohmann::json configs = nlohmann::json::parse(shipped);
        // The override edits the parsed tables before they are written out, and the content root
        // changes before DataManager is added. In another order the manager would load unchanged
        // tables.
        Tweak(configs);
        std::filesystem::create_directories(content / "data");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before anything loads it.
        std::ofstream(content / "data/configs.json") << configs.dump();
        engine::Resources::SetContentRoot(content.Path().string());
        canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* manager = engine::GameObject::Create("GameManager");
        manager->AddComponent<TimeManager>();
        dataManager = manager->AddComponent<DataManager>();
        // A fatal failure here ends SetUp, and googletest then skips the test body, so no test
        // runs on tables that did not load.
        ASSERT_FALSE(dataManager->ConfigError()) << *dataManager->ConfigError();
        manager->AddComponent<UIManager>();
        dataManager->InitGameModuleData(true);
        InstallUIContent();
        engine::GameObject::Create("AssetsManager")->AddComponent<AssetsManager>();
        std::vector<engine::AudioClipPtr> clips;
        for (const char* name : {"eat", "drink", "gridDown"})
            clips.push_back(engine::ClipSynth::Make(name, engine::ClipKind::Effect));
        engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>(clips);
        engine::GameObject* player = engine::GameObject::Create("Player");
        playerCtrl = player->AddComponent<PlayerCtrl>();
        weapons = player->AddComponent<WeaponCtrl>();
        // Taken only after InitGameModuleData has set up the containers. These are plain pointers
        // out of shared ones and do not keep the containers alive.
        pocket = KnapsackManager::Knapsack_Pocket.get();
        column = KnapsackManager::Knapsack_EquipmentColumn.get();
        // Sounds and log lines from the set-up are dropped, so Played and log searches count only
        // what the test causes.
        engine::Audio::Null()->Clear();
        engine::Log::ClearCapture();
    }

    void TearDown() override {
        engine::Engine::Reset();
        // The listeners and the current list are static and are cleared here explicitly, so the
        // next test does not meet references to this one's objects.
        EventListener::RemoveOverallListener();
        UIManager::currentKnapsackList.Reset();
        engine::Resources::SetContentRoot(previousContentRoot);
    }

    // Changes to the shipped tables for one test.
    virtual void Tweak(nlohmann::json&) {}

    // Overwrites one slot in memory, giving the entry the same value for its shown and its raw
    // position. It neither saves nor redraws, so tests call it before opening the screen. The
    // index must lie within the unlocked slots, because the vector access is unchecked.
    static void Put(KnapsackModule::KnapsackData& knapsack, int index, PropID id, int count, int hp = 0) {
        knapsack.propDataList[static_cast<std::size_t>(index)] = ItemGridData(id, count, index, hp, index);
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine::Engine::Frame();
    }
    // Runs whole frames until engine time has advanced by the given seconds. The small tolerance
    // stops float rounding in the summed frame times from costing an extra frame; the end may
    // still overshoot by part of a frame.
    static void RunFor(float seconds) {
        const float end = engine::Time::time + seconds;
        while (engine::Time::time < end - 1e-4f)
            engine::Engine::Frame();
    }

    // The inventory screen, hosted in the system frame, laid out.
    KnapsackPanel* OpenKnapsack() {
        engine::GameObject* screen = UIManager::ShowCoreSystemPanel(PathData::UIPanel_KnapsackPanel, "");
        Frames(2);
        return screen ? screen->GetComponent<KnapsackPanel>() : nullptr;
    }

    // The at() call throws for an index beyond the built slots, so a wrong index fails the test
    // instead of reading stray memory.
    static ItemGrid* SlotOf(KnapsackList* list, int index) {
        return list->ItemGrids().at(static_cast<std::size_t>(index));
    }

    static bool Tap(const engine::Component* component) {
        return engine::UITestDriver::Tap(component->GetGameObject());
    }
    static bool Tap(const std::string& name) { return engine::UITestDriver::Tap(name); }

    // Works on centre positions, so both objects must already be laid out; OpenKnapsack runs
    // frames for that.
    static void Drag(const engine::Component* from, const engine::Component* to) {
        engine::UITestDriver::Drag(engine::UITestDriver::CenterOf(from->GetGameObject()),
                                   engine::UITestDriver::CenterOf(to->GetGameObject()), 8);
    }

    // How many times this process has written the progress file.
    static int ProgressWrites() { return JsonMangaer::WriteCount(PathData::json_saveModuleData); }

    // The progress record as the file on disk holds it.
    SaveModuleData OnDisk() {
        // Parsed from the file on each call, so it shows what was really saved, whatever
        // DataManager holds in memory.
        SaveModuleData saved;
        JsonMapping::FromJson(
            nlohmann::json::parse(
                engine::SafeFile::Read(data / (PathData::json_saveModuleData + ".json")).value_or("")),
            saved);
        return saved;
    }
    // Returns a reference to a container held by the record. Used directly on OnDisk() it is valid
    // only until the end of that expression; keep the record in a local to use it longer. An
    // unknown name throws, which fails the test.
    static const KnapsackModule::KnapsackData& Named(const SaveModuleData& saved, const std::string& name) {
        for (const auto& knapsack : saved.saveKnapsackDataList)
            if (knapsack->name == name) return *knapsack;
        throw std::runtime_error("no container " + name);
    }

    // Counts plays since the last Clear, which SetUp does at its end.
    static int Played(const std::string& clip) {
        return static_cast<int>(engine::Audio::Null()->PlayedClip(clip).size());
    }

    // Saves live here and the tables in a second folder, so the two cannot mix.
    TempFolder data;
    TempFolder content;
    std::string previousContentRoot;
    engine::GameObject* canvas = nullptr;
    DataManager* dataManager = nullptr;
    PlayerCtrl* playerCtrl = nullptr;
    WeaponCtrl* weapons = nullptr;
    // Shortcuts to the pocket and the equipment column, owned by KnapsackManager.
    KnapsackModule::KnapsackData* pocket = nullptr;
    KnapsackModule::KnapsackData* column = nullptr;
};
