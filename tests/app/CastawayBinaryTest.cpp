/*
 * Runs the built game as a separate process through the shell and judges it from outside, by exit
 * code, printed text and written files. RunCastaway is the common path: each test hands it
 * arguments and, where needed, a shell prefix that prepares the environment. The codes expected
 * here are 0 for success, 1 for failed expectations or saves, and 2 for bad usage, a missing
 * display or a script error. Tests that open a window bring their own Xvfb display and are skipped
 * where it is not installed.
 */
#include "engine/platform/SafeFile.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/XvfbDisplay.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// An exitCode of -1 means that the pipe could not be opened or the shell did not exit normally,
// which none of the tests expect.
struct Outcome {
    int exitCode;
    std::string output;
};

// Runs the built game with `arguments` (and stderr folded into the output).
Outcome RunCastaway(const std::string& arguments, const std::string& environment = "") {
    // The environment text comes before the quoted binary, so it can be an "env NAME=value" prefix
    // or whole shell statements ending in a semicolon. Arguments are not quoted here; callers
    // quote paths and empty values themselves.
    std::string command = environment + " '" CASTAWAY_BINARY "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, "popen failed"};
    std::string output;
    std::array<char, 4096> buffer;
    // Reads to the end before pclose, so a game that prints more than the pipe holds does not
    // block while it is being waited for.
    while (size_t read = fread(buffer.data(), 1, buffer.size(), pipe))
        output.append(buffer.data(), read);
    int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}
} // namespace

TEST(CastawayBinary, RunsTenHeadlessFramesAndExitsCleanly) {
    Outcome run = RunCastaway("--headless --frames 10");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST(CastawayBinary, VersionAndHelpListTheOptions) {
    Outcome version = RunCastaway("--version");
    EXPECT_EQ(version.exitCode, 0);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(version.output.rfind("castaway ", 0), 0u) << version.output;
    Outcome help = RunCastaway("--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option :
         {"--headless", "--frames N", "--script FILE", "--data-dir DIR", "--seed N", "--fps N", "--ads N",
          "--ad-result R", "--time-server URL", "--window WxH", "--fullscreen", "--gles"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    // A script plays in the window as well.
    EXPECT_EQ(help.output.find("with --headless"), std::string::npos) << help.output;
}

TEST(CastawayBinary, WithoutADisplaySaysSoInOneLineAndShowsTheHeadlessOptions) {
    // Both variables are removed, so a desktop session running the tests cannot lend the game its
    // X11 or Wayland display.
    Outcome run = RunCastaway("", "env -u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(run.exitCode, 2);
    std::string firstLine = run.output.substr(0, run.output.find('\n'));
    EXPECT_NE(firstLine.find("no display"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("--headless"), std::string::npos);
    EXPECT_EQ(run.output.find("--fullscreen"), std::string::npos);
}

TEST(CastawayBinary, BadOptionsAreRejectedWithAMessage) {
    // Covers a missing, a negative and a non-numeric value, a zero rate, a size without its second
    // part, an unknown option, and two options that exclude each other.
    for (const char* arguments : {"--frames", "--frames -3", "--frames ten", "--fps 0", "--window 12",
                                  "--bogus", "--headless --gles"}) {
        Outcome run = RunCastaway(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_NE(run.output.find("castaway:"), std::string::npos) << arguments << ": " << run.output;
    }
}

TEST(CastawayBinary, NonsenseValuesAreRefusedNamingTheOption) {
    struct Case {
        const char* arguments;
        const char* option;
    };
    // The pair '' reaches the game as an empty argument. In "--ad-result --headless" the message
    // must name --ad-result: the option that follows does not serve as its value.
    for (const Case& c :
         {Case{"--ads 7", "--ads"}, Case{"--ads -1", "--ads"}, Case{"--ads two", "--ads"},
          Case{"--ad-result maybe", "--ad-result"}, Case{"--ad-result", "--ad-result"},
          Case{"--ad-result --headless", "--ad-result"}, Case{"--data-dir ''", "--data-dir"},
          Case{"--script ''", "--script"}, Case{"--version X", "--version"}, Case{"--help X", "--help"},
          Case{"--headless 10", "--headless"}, Case{"--time-server example.com", "--time-server"}}) {
        Outcome run = RunCastaway(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments << ": " << run.output;
        // The space after the option keeps a longer option name with the same beginning from
        // matching.
        EXPECT_NE(run.output.find(std::string("castaway: ") + c.option + " "), std::string::npos)
            << c.arguments << ": " << run.output;
    }
}

TEST(CastawayBinary, ScriptExitCodeTellsPassFailAndError) {
    TempFolder folder;
    struct Case {
        const char* script;
        int exitCode;
        const char* lastLine;
    };
    // An object that does not exist counts as inactive, so "expect nothing inactive" holds. In the
    // second case the first line fails and the second still passes, giving 1 and 1. The third
    // stops at its second line, and the error decides the exit code.
    for (const Case& c :
         {Case{"wait 0.1\nexpect nothing inactive\n", 0, "1 passed, 0 failed"},
          Case{"expect nothing active\nexpect nothing inactive\n", 1, "1 passed, 1 failed"},
          Case{"expect nothing inactive\nfly away\n", 2, "ERROR line 2: unknown verb \"fly\""}}) {
        const auto file = folder / "script.txt";
        ASSERT_TRUE(engine::SafeFile::WriteAtomic(file, c.script));
        Outcome run = RunCastaway("--headless --data-dir '" + folder.Path().string() + "' --script '" +
                                  file.string() + "' 2>/dev/null");
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_NE(run.output.find(c.lastLine), std::string::npos) << run.output;
    }
}

TEST(CastawayBinary, AHeadlessRunWhoseSavesFailedEndsNonZeroNamingTheFolder) {
    // The limit and the ignored signal are set in the shell and inherited by the game. Without the
    // trap, SIGXFSZ would end the game before it could report anything; the report itself still
    // arrives, since a pipe has no file-size limit.
    TempFolder folder;
    // A full disk: no file may grow (the signal ignored, the write fails).
    Outcome run = RunCastaway("--headless --frames 5 --data-dir '" + folder.Path().string() + "'",
                              "trap '' XFSZ; ulimit -f 0;");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("could not save to " + folder.Path().string()), std::string::npos)
        << run.output;
}

TEST(CastawayBinary, ScreenshotRunWritesThePngOfTheLastFrameAndExits) {
    if (!XvfbDisplay::Available()) GTEST_SKIP() << "Xvfb is not installed";
    XvfbDisplay display;
    ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start";
    // The process id keeps test runs going on at the same time from sharing one file.
    const std::string path = testing::TempDir() + "castaway-shot-" + std::to_string(getpid()) + ".png";
    // The GL driver keeps allocations until exit; that is not ours to report.
    Outcome run =
        RunCastaway("--window 320x200 --frames 2 --screenshot '" + path + "'",
                    "env DISPLAY=" + display.Name() + " LIBGL_ALWAYS_SOFTWARE=1 ASAN_OPTIONS=detect_leaks=0");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::ifstream file(path, std::ios::binary);
    // Starts as eight zero bytes, so a missing or shorter file leaves some of them in place and
    // fails the comparison with the PNG signature.
    std::string header(8, '\0');
    file.read(header.data(), 8);
    EXPECT_EQ(header, std::string("\x89PNG\r\n\x1a\n", 8)) << run.output;
    std::remove(path.c_str());
}

TEST(CastawayBinary, ScreenshotNeedsAFileAndTheWindow) {
    // The first lacks the file name; the second asks for a picture of a window that a headless run
    // does not open.
    for (const char* arguments : {"--screenshot", "--headless --screenshot shot.png"}) {
        Outcome run = RunCastaway(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_NE(run.output.find("--screenshot"), std::string::npos) << arguments << ": " << run.output;
    }
}

TEST(CastawayBinary, ScriptInTheWindowWritesItsScreenshot) {
    if (!XvfbDisplay::Available()) GTEST_SKIP() << "Xvfb is not installed";
    XvfbDisplay display;
    ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start";
    TempFolder folder;
    const auto shot = folder / "shot.png";
    const auto script = folder / "script.txt";
    // The path is quoted inside the script too, so that a folder name with spaces stays one
    // argument.
    ASSERT_TRUE(engine::SafeFile::WriteAtomic(script, "wait 0.1\nscreenshot \"" + shot.string() + "\"\n"));
    Outcome run = RunCastaway(
        "--window 320x200 --data-dir '" + folder.Path().string() + "' --script '" + script.string() + "'",
        "env DISPLAY=" + display.Name() + " LIBGL_ALWAYS_SOFTWARE=1 ASAN_OPTIONS=detect_leaks=0");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Neither wait nor screenshot is an expectation, so a successful run counts nothing.
    EXPECT_NE(run.output.find("0 passed, 0 failed"), std::string::npos) << run.output;
    std::ifstream file(shot, std::ios::binary);
    std::string header(8, '\0');
    file.read(header.data(), 8);
    EXPECT_EQ(header, std::string("\x89PNG\r\n\x1a\n", 8)) << run.output;
}
