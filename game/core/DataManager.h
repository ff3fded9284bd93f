#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/core/JsonMangaer.h"
#include "game/core/SaveModuleData.h"
#include "game/core/SaveSystemData.h"
#include "game/core/SaveType.h"
#include "game/core/records/KnapsackData.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Owns the two save records for the whole process and the operations on gold, the vitals and the
// creature book. Every operation that changes a record saves it before returning; inside a SaveScope
// the save waits for the end of the scope.
//
// Created with the application-lifetime objects: on waking it loads the configuration tables and
// the system record. If the configuration cannot be loaded, ConfigError() holds the message
// (naming table, row and field) and start-up must stop; nothing else is read then.
class DataManager : public engine::Behaviour {
public:
    static constexpr const char* kSaveVersion = "default1.0.6";
    // The first DataManager to wake.
    static inline engine::Handle<DataManager> instance;

    // One player action: the saves asked for while it lives only mark their record changed, and the
    // outermost scope writes each changed record once, durably, when it ends, so the files hold the
    // state before the action or after it. An outermost scope left by an exception writes nothing, so
    // a game stopped by it keeps the state from before the action (what the action changed in memory
    // reaches the file with the next save). Does nothing without an instance.
    class SaveScope {
    public:
        SaveScope();
        ~SaveScope();
        SaveScope(const SaveScope&) = delete;
        SaveScope& operator=(const SaveScope&) = delete;

    private:
        engine::Handle<DataManager> manager;
        int exceptionsAtStart;
    };

    // Writes of a record that failed since the manager woke (the data folder cannot be written); the
    // first one is told to the player on screen, the game goes on, and a headless run ends non-zero.
    // The records are written on a background thread: its failures are counted each frame and by
    // FinishSaves.
    static inline int failedSaves = 0;

    // Waits until every save made so far is on disk and counts the ones that failed.
    static void FinishSaves();

    SaveModuleData saveModuleData;
    SaveSystemData saveSystemData;
    std::string saveVersion = kSaveVersion;
    // Product lists of the crafting and forge panels; never saved.
    std::vector<std::shared_ptr<KnapsackModule::KnapsackData>> knapsackDataList;

    const std::optional<std::string>& ConfigError() const { return configError; }

    void Awake() override;
    void Update() override;

    // Version check and system-record load, at creation.
    void InitGameSystemData();
    // Start of a game: isReset true for a new game, false to continue. Continuing without usable
    // progress (no file, an unusable file, or one lacking the player containers or mission lists)
    // sets up what is missing the way a new game does.
    void InitGameModuleData(bool isReset);
    // Queues the record's write; inside a SaveScope it marks it for the scope's end. False only when the
    // configuration failed to load (nothing is written then).
    bool SaveGameData(SaveType type);
    JsonMangaer::LoadResult LoadGameData(SaveType type);

    // Adds gold, or spends it with a negative count; refuses an overdraft ("金币不足！" and, a second
    // later, the gold gift bag).
    bool UpdateGold(int count);
    bool IsGoldEnough(int count);
    // Add to a vital, kept within 0..its maximum.
    void UpdateFoodFull(int value);
    void UpdateMoisture(int value);
    void UpdatePlayerHp(int value);
    // Records the first meeting with a creature kind; false when unknown or already met.
    bool UpdateZooItemBookData(KnapsackModule::PropID propID);
    int GatZooItemBookToReceiveCount() const;
    // Fills the progress lists that depend on table sizes; true when it changed something.
    bool InitData();

private:
    void StartNewGame();
    void ShowLowVitalLine(int stored, const char* hungry, const char* urgent);

    bool WriteGameData(SaveType type);
    static void CountFailedSaves();

    std::optional<std::string> configError;
    int saveScopeDepth = 0;
    bool moduleDataChanged = false;
    bool systemDataChanged = false;
};
