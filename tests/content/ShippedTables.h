/*
 * Reads configs.json from the source tree into PropData; a failed assert leaves only this helper,
 * so the calling function runs on.
 */
#pragma once

#include "game/core/PropData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

// Loads the tables the game ships with.
inline void LoadShippedTables() {
    std::ifstream in(std::string(CASTAWAY_SOURCE_DIR) + "/content/data/configs.json");
    std::stringstream text;
    text << in.rdbuf();
    ASSERT_EQ(PropData::InitDataConfigs(text.str()), std::nullopt);
}
