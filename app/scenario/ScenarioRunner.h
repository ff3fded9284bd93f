#pragma once

#include "app/scenario/ScenarioLine.h"

#include <functional>
#include <iosfwd>
#include <string>

namespace castaway {

class GameHarness;

// Runs a scenario script against a booted game. Failed expectations print "FAIL line N: ..." and the
// run goes on; a line that cannot be carried out prints "ERROR line N: ..." and ends the run at once.
// The closing line is "N passed, M failed".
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
    // Carries out one line; false when it cannot be carried out (then `error` says why).
    bool Execute(const ScenarioLine& line, std::string& error);
    bool Expect(const ScenarioLine& line, std::string& error);
    bool ExpectSave(const ScenarioLine& line, std::string& error);
    bool Print(const ScenarioLine& line, std::string& error);
    void Check(const ScenarioLine& line, bool ok, const std::string& expectation, const std::string& found);

    GameHarness& harness;
    std::ostream& out;
    int passed = 0;
    int failed = 0;
    std::vector<std::string> toasts;
};

} // namespace castaway
