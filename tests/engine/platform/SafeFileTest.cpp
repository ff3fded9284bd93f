/*
 * Checks that a save file is replaced as a whole or not at all, even when the disk fills up or the
 * writing process is killed. The tests work on real files in a TempFolder and read results back
 * through SafeFile::Read, while WriteRaw plants contents without using the code under test.
 * Leftover temporary files are recognised by the ".tmp-" in their names. Conditions that would
 * restrict or end the test process itself are staged in forked children, and the parent then
 * examines their exit status or what they left on disk.
 */
#include "engine/platform/SafeFile.h"

#include "engine/core/Log.h"
#include "tests/engine/platform/TempFolder.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <random>
#include <regex>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using engine::Log;
using engine::SafeFile;

namespace {

void WriteRaw(const std::filesystem::path& path, const std::string& text) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // next step sees the full text.
    std::ofstream(path, std::ios::binary) << text;
}

int CountTemps(const TempFolder& folder) {
    int temps = 0;
    for (const auto& name : folder.FileNames())
        if (name.find(".tmp-") != std::string::npos) ++temps;
    return temps;
}

// Runs body in a child process and returns its exit status.
int RunInChild(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    // _exit ends the child on the spot, without running the exit handlers it inherited from the
    // test process.
    if (pid == 0) ::_exit(body());
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Exit codes lie in 0..255, so -1 tells a child ended by a signal apart from one that returned
    // a result.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Save number n of a growing game state; the parent recomputes it from "n" to compare byte for byte.
std::string State(int n) {
    nlohmann::json state = {{"n", n}, {"gold", n * 7}, {"slots", nlohmann::json::array()}};
    // The size rises and then drops: n = 399 gives 399 + 99 = 498 slots, n = 400 only 0 + 100. A
    // short save therefore also follows a long one, where leftover bytes of the old file would
    // show.
    for (int i = 0; i < n % 400 + n / 4; ++i)
        state["slots"].push_back({{"propID", i}, {"count", n - i}});
    return state.dump();
}

} // namespace

TEST(SafeFile, ReplacesContentsWholeAndLeavesNoTemporaryFile) {
    TempFolder folder;
    const auto path = folder / "json_saveModuleData.json";
    ASSERT_TRUE(SafeFile::WriteAtomic(path, "{\"gold\":1}"));
    // The explicit length of 15 keeps the zero byte and the text after it (10 + 1 + 4), which a
    // plain C string would cut off.
    ASSERT_TRUE(SafeFile::WriteAtomic(path, std::string("{\"gold\":2}\0tail", 15)));
    EXPECT_EQ(SafeFile::Read(path), std::string("{\"gold\":2}\0tail", 15));
    EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"json_saveModuleData.json"});
}

TEST(SafeFile, ReadOfAMissingFileIsEmptyAndQuiet) {
    TempFolder folder;
    // Messages captured by earlier tests would otherwise break the emptiness check below.
    Log::ClearCapture();
    EXPECT_EQ(SafeFile::Read(folder / "absent.json"), std::nullopt);
    EXPECT_TRUE(Log::Captured().empty());
}

TEST(SafeFile, FailedReplaceKeepsTheTargetAndRemovesTheTemporaryFile) {
    TempFolder folder;
    const auto target = folder / "save.json"; // a non-empty folder cannot be replaced by a file
    std::filesystem::create_directory(target);
    WriteRaw(target / "inside", "keep");
    Log::ClearCapture();
    EXPECT_FALSE(SafeFile::WriteAtomic(target, "{}"));
    EXPECT_TRUE(Log::Contains("Could not save"));
    EXPECT_EQ(SafeFile::Read(target / "inside"), "keep");
    EXPECT_EQ(CountTemps(folder), 0);
}

TEST(SafeFile, WriteIntoAMissingFolderFailsWithAReason) {
    TempFolder folder;
    Log::ClearCapture();
    EXPECT_FALSE(SafeFile::WriteAtomic(folder / "no" / "such.json", "{}"));
    EXPECT_TRUE(Log::Contains("No such file or directory"));
}

// The limit is set in a child because it would stay in force for the rest of the test process.
TEST(SafeFile, DiskFullMidWriteKeepsTheOldFile) {
    TempFolder folder;
    const auto path = folder / "save.json";
    ASSERT_TRUE(SafeFile::WriteAtomic(path, "{\"old\":true}"));
    // The child may only write 100 bytes per file, so the new 5000-byte save fails halfway.
    const int result = RunInChild([&] {
        // Going over the file size limit raises SIGXFSZ, which ends the process by default.
        // Ignored, it turns into an ordinary write error that WriteAtomic has to handle.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        Log::SetEcho(false);
        return SafeFile::WriteAtomic(path, std::string(5000, 'x')) ? 1 : 0;
    });
    // 0 means WriteAtomic reported the failure itself; 1 would be a false success and -1 a child
    // ended by a signal.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(SafeFile::Read(path), "{\"old\":true}");
    EXPECT_EQ(CountTemps(folder), 0);
}

TEST(SafeFile, RemovesTemporaryFilesOfDeadProcessesOnly) {
    TempFolder folder;
    // Once this child has exited and been waited for, its process id belongs to nobody. Without
    // the wait it would linger as a zombie and still count as an existing process.
    const pid_t dead = ::fork();
    if (dead == 0) ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    WriteRaw(folder / (".save.json.tmp-" + std::to_string(dead) + "-0"), "half");
    WriteRaw(folder / ".save.json.tmp-1-0", "a live writer's"); // pid 1 is always alive
    // Same dead process but a different target, so saving save.json has to leave it alone.
    WriteRaw(folder / (".other.json.tmp-" + std::to_string(dead) + "-0"), "another file's");

    ASSERT_TRUE(SafeFile::WriteAtomic(folder / "save.json", "{}"));
    auto names = folder.FileNames();
    // Folder listing order is unspecified. After sorting, the names with a leading dot come before
    // "save.json".
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".other.json.tmp-" + std::to_string(dead) + "-0",
                                               ".save.json.tmp-1-0", "save.json"}));
}

TEST(SafeFile, SetAsideNeverReplacesAnEarlierCopy) {
    TempFolder folder;
    const auto path = folder / "json_saveModuleData.json";
    WriteRaw(path, "first {");
    const auto first = SafeFile::SetAside(path);
    // The first call moved the file away, so this creates it anew under the same name.
    WriteRaw(path, "second {");
    const auto second = SafeFile::SetAside(path);
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(SafeFile::Read(*first), "first {");
    EXPECT_EQ(SafeFile::Read(*second), "second {");
    // Both calls can fall within the same second and get the same digits; the optional "-N" before
    // the extension allows for the name that tells them apart.
    const std::regex pattern(R"(json_saveModuleData\.corrupt-\d{8}-\d{6}(-\d+)?\.json)");
    EXPECT_TRUE(std::regex_match(first->filename().string(), pattern)) << *first;
    EXPECT_TRUE(std::regex_match(second->filename().string(), pattern)) << *second;
}

TEST(SafeFile, SetAsideOfAMissingFileFails) {
    TempFolder folder;
    EXPECT_EQ(SafeFile::SetAside(folder / "absent.json"), std::nullopt);
}

// A writer process is killed at random moments in the middle of a stream of saves. After every kill the
// file on disk is one complete save, never older than what was seen before, and temporary files of dead
// writers do not pile up.
TEST(SafeFile, SurvivesTheWriterBeingKilledAtAnyMoment) {
    TempFolder folder;
    const auto path = folder / "json_saveModuleData.json";
    // A fixed seed repeats the same series of delays in every run, though where each kill lands
    // still depends on scheduling.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayMicros(0, 3000);
    int lastSeen = -1;
    int killsMidWrite = 0;
    for (int kill = 0; kill < 200; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child inherits lastSeen from the moment of the fork and continues with the next
        // number. If the test process dies, the kernel kills the writer too, so no endless stream
        // of saves is left running.
        if (child == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            Log::SetEcho(false);
            for (int n = lastSeen + 1; n < lastSeen + 100000; ++n)
                SafeFile::WriteAtomic(path, State(n));
            ::_exit(0);
        }
        ::usleep(static_cast<useconds_t>(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A normal exit would mean the writer ran out of saves before the kill, so nothing was
        // interrupted.
        ASSERT_TRUE(WIFSIGNALED(status));

        const auto text = SafeFile::Read(path);
        // No file is acceptable only while no save has been seen, when a kill can come before the
        // first replace finishes.
        if (!text) {
            ASSERT_EQ(lastSeen, -1) << "the save vanished after kill " << kill;
            continue;
        }
        // With exceptions turned off, broken text gives a discarded value, which is not an object
        // and fails the next check.
        const auto parsed = nlohmann::json::parse(*text, nullptr, false);
        ASSERT_TRUE(parsed.is_object()) << "unparsable save after kill " << kill;
        const int n = parsed.at("n").get<int>();
        ASSERT_EQ(*text, State(n)) << "save " << n << " is not what was written";
        // Equal is allowed: the writer may die before it completes a single new save.
        ASSERT_GE(n, lastSeen);
        lastSeen = n;
        const int temps = CountTemps(folder);
        ASSERT_LE(temps, 1) << "temporary files pile up";
        // A temporary file found here shows that a kill landed between creating it and putting it
        // in place.
        killsMidWrite += temps;
    }
    EXPECT_GT(lastSeen, 0);
    EXPECT_GT(killsMidWrite, 0) << "no kill landed inside a write; the test proves nothing";
    // One more save, this time from a living process, has to clear what the last killed writer
    // left.
    ASSERT_TRUE(SafeFile::WriteAtomic(path, State(lastSeen + 1)));
    EXPECT_EQ(CountTemps(folder), 0);
}
