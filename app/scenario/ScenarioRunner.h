#pragma once

#include "app/scenario/ScenarioLine.h"

#include <functional>
#include <iosfwd>
#include <string>

namespace engine {
class GameObject;
}

namespace castaway {

class GameHarness;

// Runs a scenario script against a booted game. Failed expectations print "FAIL line N: ..." and the
// run goes on; a line that cannot be carried out prints "ERROR line N: ..." and ends the run at once.
// After the game quit only the verbs that read the files and the log run. The closing line is
// "N passed, M failed".
class ScenarioRunner {
public:
    enum class Outcome { Passed = 0, Failed = 1, Error = 2 };

    ScenarioRunner(GameHarness& harness, std::ostream& out);

    Outcome Run(const std::string& script);

    int Passed() const { return passed; }
    int Failed() const { return failed; }

    // Writes the current frame as PNG; unset where there is no renderer (headless).
    static inline std::function<bool(const std::string& file)> screenshot;

private:
    // How a line with a given verb is carried out; false when it cannot be (then `error` says why).
    using Handler = bool (ScenarioRunner::*)(const ScenarioLine& line, std::string& error);
    struct Verb {
        Handler run;
        // Reads only the files and the log, so it still runs after the game quit.
        bool afterQuit = false;
    };
    // The verb table; none for an unknown verb.
    static const Verb* FindVerb(const std::string& verb);

    bool Wait(const ScenarioLine& line, std::string& error);
    bool Frames(const ScenarioLine& line, std::string& error);
    bool Pointer(const ScenarioLine& line, std::string& error);
    bool Release(const ScenarioLine& line, std::string& error);
    bool Hold(const ScenarioLine& line, std::string& error);
    bool Drag(const ScenarioLine& line, std::string& error);
    bool Stick(const ScenarioLine& line, std::string& error);
    bool Key(const ScenarioLine& line, std::string& error);
    bool Goto(const ScenarioLine& line, std::string& error);
    bool Teleport(const ScenarioLine& line, std::string& error);
    bool Expect(const ScenarioLine& line, std::string& error);
    bool ExpectToast(const ScenarioLine& line, std::string& error);
    bool ExpectLog(const ScenarioLine& line, std::string& error);
    bool ExpectSave(const ScenarioLine& line, std::string& error);
    bool Print(const ScenarioLine& line, std::string& error);
    bool PrintSave(const ScenarioLine& line, std::string& error);
    bool Screenshot(const ScenarioLine& line, std::string& error);
    bool Quit(const ScenarioLine& line, std::string& error);
    bool Tree(const ScenarioLine& line, std::string& error);

    void Check(const ScenarioLine& line, bool ok, const std::string& expectation, const std::string& found);
    // Prints the active objects below `object`, whose path is `path`.
    void PrintTree(const engine::GameObject* object, const std::string& path);

    GameHarness& harness;
    std::ostream& out;
    int passed = 0;
    int failed = 0;
    std::vector<std::string> toasts;
};

} // namespace castaway
