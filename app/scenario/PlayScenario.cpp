/*
 * Boots a harness from the settings already parsed, plays one script on it and returns the exit
 * code; the harness shuts the game down as the function returns.
 */
#include "app/scenario/PlayScenario.h"

#include "app/scenario/GameHarness.h"
#include "app/scenario/ScenarioRunner.h"

#include <cstdio>
#include <iostream>

namespace castaway {

int PlayScenario(const std::string& script) {
    GameHarness harness;
    if (!harness.BootError().empty()) {
        std::fprintf(stderr, "castaway: %s\n", harness.BootError().c_str());
        return 2;
    }
    ScenarioRunner runner(harness, std::cout);
    return static_cast<int>(runner.Run(script));
}

} // namespace castaway
