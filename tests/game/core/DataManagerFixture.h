/*
 * Gives a test a freshly reset engine, a temporary folder for saves and preferences and another
 * for the configuration. DataManager reads the configuration and the system record as soon as
 * Create adds it, so a test writes its files and preferences first, then calls Create, and reads
 * the results back with ReadSave.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SafeFile.h"
#include "engine/platform/TempFolder.h"
#include "game/core/ConfigFixture.h"
#include "game/core/DataManager.h"
#include "game/core/EventListener.h"
#include "game/core/JsonMangaer.h"
#include "game/core/TimeManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

// A data manager created as at start-up, over a temporary data folder and a small configuration
// with three creatures in a temporary content folder.
class DataManagerFixture : public testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::DataFolder::SetCurrent(data.Path());
        engine::Preferences::Open(data.Path());
        // The content root outlives a test, so it is remembered here and put back in TearDown.
        previousContentRoot = engine::Resources::ContentRoot();
        engine::Resources::SetContentRoot(content.Path().string());
        auto configs = MinimalConfigs();
        // Row order matters: the creature book is indexed by it, so 6004 is entry 1.
        configs["MapAssetsZooConfigs"] = {{{"id", 0}, {"prop", 6011}, {"name", "渡渡鸟"}},
                                          {{"id", 1}, {"prop", 6004}, {"name", "霸王龙"}},
                                          {{"id", 2}, {"prop", 6015}, {"name", "兔子"}}};
        WriteConfigs(configs);
        // Cleared last, so that tests search only what is logged after the set-up.
        engine::Log::ClearCapture();
    }

    void TearDown() override {
        engine::Engine::Reset();
        // Listeners may hold references to a test's local counters, which are gone by now, so none
        // may be left for the next test.
        EventListener::RemoveOverallListener();
        engine::Resources::SetContentRoot(previousContentRoot);
    }

    void WriteConfigs(const nlohmann::json& configs) {
        std::filesystem::create_directories(content / "data");
        // Replaces an earlier file, and the temporary stream closes at the end of the statement,
        // so the text is complete before a manager reads it.
        std::ofstream(content / "data/configs.json") << configs.dump();
    }

    void WriteSave(const std::string& baseName, const std::string& text) {
        std::ofstream(data / (baseName + ".json")) << text;
    }

    std::string ReadSave(const std::string& baseName) {
        // A file that is missing or cannot be read gives empty text.
        return engine::SafeFile::Read(data / (baseName + ".json")).value_or("");
    }

    // The application-lifetime object with the services the data manager calls.
    DataManager* Create() {
        // TimeManager is added first, so it is already there when DataManager starts. Calling this
        // again makes a second manager, which does not become the instance.
        auto* gameManager = engine::GameObject::Create("GameManager");
        gameManager->AddComponent<TimeManager>();
        return gameManager->AddComponent<DataManager>();
    }

    TempFolder data;
    TempFolder content;
    std::string previousContentRoot;
};
