#pragma once

#include <string>

namespace castaway {

// Brings the game up the way a player's launch does, from the parsed engine::Settings: the data folder
// (--data-dir), the random seed, preferences, the engine's subsystems, the content builders, then the
// menu scene. Returns an error message for the player, or an empty string. Safe to call again after
// Shutdown (the test harness boots once per test).
std::string Boot();

// Ends a run: quitting behaviours hear OnApplicationQuit, then every object is destroyed.
void Shutdown();

// The exit code of a finished run: `result`, or at least 1 when saves could not be written (said on
// stderr with the data folder).
int ExitCode(int result);

} // namespace castaway
