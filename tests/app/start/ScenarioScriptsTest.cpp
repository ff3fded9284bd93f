#include "engine/platform/SafeFile.h"
#include "tests/app/start/StartFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <utility>
#include <vector>

namespace {

struct ScriptRun {
    int exitCode;
    std::string output;
};

// Plays a script with the built game in its own data folder, against the test's web clock.
ScriptRun PlayScript(const std::filesystem::path& script, const std::filesystem::path& dataDir,
                     const std::string& timeServer, const std::string& extraOptions = "") {
    // Headless even when the test runs under a display.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY '" CASTAWAY_BINARY
                                "' --headless --seed 5 " +
                                extraOptions + " --data-dir '" + dataDir.string() + "' --time-server '" +
                                timeServer + "' --script '" + script.string() + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, "popen failed"};
    std::string output;
    std::array<char, 4096> buffer;
    while (size_t read = fread(buffer.data(), 1, buffer.size(), pipe))
        output.append(buffer.data(), read);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

std::vector<std::filesystem::path> Scripts() {
    std::vector<std::filesystem::path> scripts{std::filesystem::path(CASTAWAY_SOURCE_DIR) / "examples" /
                                               "first-steps.txt"};
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(CASTAWAY_SOURCE_DIR) /
                                                                 "tests" / "scenarios"))
        if (entry.path().extension() == ".txt") scripts.push_back(entry.path());
    return scripts;
}

TEST(ScenarioScripts, TheExampleAndTheScenariosAreShipped) {
    EXPECT_GE(Scripts().size(), 4u);
}

// Every shipped script passes, each in a test of its own (so they run side by side). A script's data
// folder starts with NAME.progress.json as the saved game, NAME.system.json as the settings record and
// NAME.prefs.json as the preferences, each when that file lies beside it.
class ShippedScript : public ::testing::TestWithParam<std::filesystem::path> {};

TEST_P(ShippedScript, PassesOnTheBuiltGame) {
    const auto timeServer = StartTimeServer();
    const auto& script = GetParam();
    TempFolder data;
    for (const auto& [extension, file] :
         {std::pair{".progress.json", "json_saveModuleData.json"},
          std::pair{".system.json", "json_saveSystemData.json"}, std::pair{".prefs.json", "prefs.json"}}) {
        auto prepared = script;
        prepared.replace_extension(extension);
        if (std::filesystem::exists(prepared)) std::filesystem::copy_file(prepared, data / file);
    }
    const ScriptRun run = PlayScript(script, data.Path(), timeServer->Url("/"));
    EXPECT_EQ(run.exitCode, 0) << script << "\n" << run.output;
    EXPECT_NE(run.output.find(" passed, 0 failed\n"), std::string::npos) << script << "\n" << run.output;
}

INSTANTIATE_TEST_SUITE_P(ScenarioScripts, ShippedScript, ::testing::ValuesIn(Scripts()),
                         [](const ::testing::TestParamInfo<std::filesystem::path>& info) {
                             std::string name = info.param.stem().string();
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST(ScenarioScripts, FirstStepsLeavesBothSaveFilesAndAWalkedPlayer) {
    const auto timeServer = StartTimeServer();
    TempFolder data;
    const ScriptRun run =
        PlayScript(std::filesystem::path(CASTAWAY_SOURCE_DIR) / "examples" / "first-steps.txt", data.Path(),
                   timeServer->Url("/"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(data / "json_saveModuleData.json"));
    EXPECT_TRUE(std::filesystem::exists(data / "json_saveSystemData.json"));
    // The print line shows the player away from the camp's start at (533, 32.2, 508).
    const auto at = run.output.find("Player: Player active at (");
    ASSERT_NE(at, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("(533, 32.2, 508)"), std::string::npos) << run.output;
}

} // namespace

// A rewarded video closed early, end to end: the failure path pays nothing, and the events the run
// caused are in the desktop ad service's analytics log.
TEST(ScenarioScripts, AVideoClosedEarlyPaysNothingAndIsLogged) {
    const auto timeServer = StartTimeServer();
    const auto script =
        std::filesystem::path(CASTAWAY_SOURCE_DIR) / "tests" / "scenarios" / "ads" / "video-closed-early.txt";
    TempFolder data;
    auto prepared = script;
    std::filesystem::copy_file(prepared.replace_extension(".progress.json"),
                               data / "json_saveModuleData.json");
    const ScriptRun run = PlayScript(script, data.Path(), timeServer->Url("/"), "--ads 1 --ad-result close");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const auto analytics = engine::SafeFile::Read(data / "analytics.jsonl");
    ASSERT_TRUE(analytics) << "no analytics log";
    EXPECT_NE(analytics->find("\"name\":\"loading\""), std::string::npos) << *analytics;
    EXPECT_NE(analytics->find("\"name\":\"startGame\""), std::string::npos) << *analytics;
}

// The camp scripts played one after the other on one data folder: the game quit after the workbench
// went down, and the continued game finds it where it was.
TEST(ScenarioScripts, TheWorkbenchPutDownStandsInTheContinuedGame) {
    const auto timeServer = StartTimeServer();
    const auto scenarios = std::filesystem::path(CASTAWAY_SOURCE_DIR) / "tests" / "scenarios";
    TempFolder data;
    std::filesystem::copy_file(scenarios / "build-camp-workbench.progress.json",
                               data / "json_saveModuleData.json");
    const ScriptRun placed =
        PlayScript(scenarios / "build-camp-workbench.txt", data.Path(), timeServer->Url("/"));
    ASSERT_EQ(placed.exitCode, 0) << placed.output;
    const ScriptRun continued =
        PlayScript(scenarios / "build-camp-free.txt", data.Path(), timeServer->Url("/"));
    EXPECT_EQ(continued.exitCode, 0) << continued.output;
}
