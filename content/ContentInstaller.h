#pragma once

namespace castaway {

// Registers every builder the game loads by resource path or scene name. Called once at start-up;
// registering again replaces the builders with identical ones.
void InstallContent();

} // namespace castaway
