#pragma once

#include <string>

namespace castaway {

// Boots the game from the parsed command line and plays the script on it, writing the results to
// standard output; the runner's exit code (0 passed, 1 failed, 2 error).
int PlayScenario(const std::string& script);

} // namespace castaway
