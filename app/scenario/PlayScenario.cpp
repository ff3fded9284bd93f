#include "app/scenario/PlayScenario.h"

#include "app/Boot.h"
#include "app/scenario/GameHarness.h"
#include "app/scenario/ScenarioRunner.h"

#include <cstdio>
#include <iostream>

namespace castaway {

int PlayScenario(const std::string& script) {
    int result = 0;
    {
        GameHarness harness;
        if (!harness.BootError().empty()) {
            std::fprintf(stderr, "castaway: %s\n", harness.BootError().c_str());
            return 2;
        }
        ScenarioRunner runner(harness, std::cout);
        result = static_cast<int>(runner.Run(script));
    }
    // The harness writes what the game writes on quit as it goes.
    return ExitCode(result);
}

} // namespace castaway
