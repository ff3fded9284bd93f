#include "game/core/DataManagerFixture.h"
#include "game/core/LateGameRecord.h"

#include <csignal>
#include <random>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

int CountTemporaryFiles(const TempFolder& folder) {
    int count = 0;
    for (const auto& name : folder.FileNames())
        count += name.starts_with(".") && name.find(".tmp-") != std::string::npos;
    return count;
}

} // namespace

class DataManagerCrashTest : public DataManagerFixture {
protected:
    // Polls the progress file until its gold passes `gold` (at most ten seconds).
    void WaitForGoldAbove(int gold) {
        for (int tries = 0; tries < 10000; ++tries) {
            const auto parsed = nlohmann::json::parse(ReadSave("json_saveModuleData"), nullptr, false);
            if (parsed.is_object() && parsed.value("gold", gold) > gold) return;
            ::usleep(1000);
        }
    }
};

// A game process continues the saved game and earns gold, one write-through save per coin, and is
// killed at random moments. After every kill the progress file is exactly one of the records it
// saved, never older than the one seen before; the next process continues from it.
TEST_F(DataManagerCrashTest, ProgressFileSurvivesTheGameBeingKilledMidSave) {
    engine::Preferences::SetString("saveVersion", DataManager::kSaveVersion);
    const SaveModuleData start = LateGameRecord();
    // Written plainly: the children inherit this process's state, and the safe writer tidies each
    // file's leftovers once per process.
    WriteSave("json_saveModuleData", JsonMapping::ToText(start));
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> delayMicros(0, 4000);
    int lastGold = start.gold;
    int killsMidSave = 0;
    for (int kill = 0; kill < 120; ++kill) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            engine::Log::SetEcho(false);
            DataManager* manager = Create();
            manager->InitGameModuleData(false);
            // Started: from here on the game saves as fast as it can.
            if (::write(ready[1], "r", 1) != 1) ::_exit(2);
            while (manager->UpdateGold(1)) {
            }
            ::_exit(1);
        }
        ::close(ready[1]);
        char signal = 0;
        ASSERT_EQ(::read(ready[0], &signal, 1), 1) << "the game did not start";
        ::close(ready[0]);
        ::usleep(static_cast<useconds_t>(delayMicros(random)));
        // Every eighth game runs until it has saved at least once more, so the record moves on even
        // where a durable write takes longer than the random delays (a slow disk, sanitizer builds).
        if (kill % 8 == 7) WaitForGoldAbove(lastGold);
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the game stopped on its own";

        const std::string text = ReadSave("json_saveModuleData");
        const auto parsed = nlohmann::json::parse(text, nullptr, false);
        ASSERT_TRUE(parsed.is_object()) << "unparsable progress file after kill " << kill;
        SaveModuleData expected = start;
        expected.gold = parsed.at("gold").get<int>();
        ASSERT_EQ(text, JsonMapping::ToText(expected)) << "not a saved record after kill " << kill;
        ASSERT_GE(expected.gold, lastGold) << "progress went back after kill " << kill;
        lastGold = expected.gold;
        const int temporaries = CountTemporaryFiles(data);
        ASSERT_LE(temporaries, 1) << "temporary files pile up";
        killsMidSave += temporaries;
    }
    EXPECT_GT(lastGold, start.gold);
    EXPECT_GT(killsMidSave, 0) << "no kill landed inside a save; the test proves nothing";
}
