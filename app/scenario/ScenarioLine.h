#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace castaway {

// One command of a scenario script: its line number, verb and arguments (quotes removed).
struct ScenarioLine {
    int number = 0;
    std::string verb;
    std::vector<std::string> args;
    // Whether each argument was written in double quotes.
    std::vector<bool> quoted;
};

struct ScenarioParseResult {
    std::vector<ScenarioLine> lines;
    // Set for a line that cannot be split (an unterminated quote); `errorLine` names it.
    std::string error;
    int errorLine = 0;
};

// Splits a script into commands: blank lines and lines starting with '#' are skipped; arguments are
// separated by spaces, and an argument with spaces is written in double quotes (\" and \\ escape).
ScenarioParseResult ParseScenario(std::string_view script);

} // namespace castaway
