/*
 * Reads the include lines of a source tree as text and reports those that lead from a lower layer
 * to a higher one. The first two folders of a path are looked up in two ranking tables, and an
 * include points up when its target ranks above the including file. One test demands an empty
 * report for the real sources; the other plants a small tree in a temporary folder and compares
 * the exact report, which proves that the scanner notices violations at all.
 */
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The layers, lowest first: app -> content -> game -> engine, and inside game/
// core -> rules -> behaviour -> ui -> scene. A file may include its own layer and the ones below.
constexpr std::array<std::string_view, 4> kLayers = {"engine", "game", "content", "app"};

// Folders of equal rank may include each other, because only a strictly higher rank counts as
// upward.
struct Part {
    std::string_view folder;
    int rank;
};
// A new folder under game/ needs a row here, or its headers and sources are reported. Keep the
// array size equal to the number of rows: a spare element would be an empty folder name with rank
// 0 and would match files lying directly in game/.
constexpr std::array<Part, 11> kGameParts = {{{"core", 0},
                                              {"ads", 0},
                                              {"items", 1},
                                              {"missions", 1},
                                              {"rewards", 1},
                                              {"creatures", 2},
                                              {"player", 2},
                                              {"mounts", 2},
                                              {"building", 2},
                                              {"ui", 3},
                                              {"scene", 4}}};

// The first two folders of a path relative to the source root ("game/items/Prop.h" -> game, items).
std::pair<std::string, std::string> Folders(const std::string& path) {
    // A part that is not there comes back empty: "game/Prop.h" gives game and "", while "Prop.h"
    // gives the file name itself as the first part, which matches no layer.
    const auto first = path.find('/');
    if (first == std::string::npos) return {path, ""};
    const auto second = path.find('/', first + 1);
    return {path.substr(0, first),
            second == std::string::npos ? "" : path.substr(first + 1, second - first - 1)};
}

// The rank is the position in kLayers, so engine is 0 and app is 3. Other names, such as
// "nlohmann", give no rank.
std::optional<int> LayerRank(const std::string& layer) {
    const auto found = std::find(kLayers.begin(), kLayers.end(), layer);
    if (found == kLayers.end()) return std::nullopt;
    return static_cast<int>(found - kLayers.begin());
}

std::optional<int> GamePartRank(const std::string& folder) {
    for (const Part& part : kGameParts)
        if (part.folder == folder) return part.rank;
    return std::nullopt;
}

// "file: include" for every include under engine/, game/, content/ and app/ that points up the
// order, and for every game/ folder that has no place in it.
std::vector<std::string> UpwardIncludes(const fs::path& root) {
    // Blanks are allowed before and after the '#'. Only quoted names match, so includes in angle
    // brackets are passed over.
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> found;
    for (const std::string_view layer : kLayers) {
        // The iterator below throws on a folder that does not exist, and a planted tree need not
        // hold all four layers.
        if (!fs::exists(root / layer)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / layer)) {
            const auto extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
            // The generic form has forward slashes on each platform, which Folders splits at and
            // the expected reports contain.
            const std::string file = fs::relative(entry.path(), root).generic_string();
            const auto [fileLayer, filePart] = Folders(file);
            // Such a file is reported once and its includes are not read. This also ensures that
            // GamePartRank(filePart) has a value where it is dereferenced below.
            if (fileLayer == "game" && !GamePartRank(filePart)) {
                found.push_back(file + ": game/" + filePart + " has no place in the order");
                continue;
            }
            std::ifstream in(entry.path());
            std::string line;
            std::smatch match;
            while (std::getline(in, line)) {
                if (!std::regex_search(line, match, include)) continue;
                const std::string target = match[1];
                const auto [targetLayer, targetPart] = Folders(target);
                const auto targetRank = LayerRank(targetLayer);
                if (!targetRank) continue; // the layer's own tree or a library
                // Has a value because the walk started in a folder named in kLayers.
                const int fileRank = *LayerRank(fileLayer);
                bool upward = *targetRank > fileRank;
                if (fileLayer == "game" && targetLayer == "game") {
                    const auto targetPartRank = GamePartRank(targetPart);
                    // Within game/ the part decides instead of the layer, and an unranked target
                    // counts as upward: core (0) including items (1) is reported, ui (3) including
                    // items (1) is not.
                    upward = !targetPartRank || *targetPartRank > *GamePartRank(filePart);
                }
                if (upward) found.push_back(file + ": " + target);
            }
        }
    }
    // Directories are walked in no specified order; sorting makes the report comparable as one
    // text.
    std::sort(found.begin(), found.end());
    return found;
}

// The folders come first because an ofstream does not create them. The temporary stream closes at
// the end of its statement, so the text is in the file before the scan.
void Write(const TempFolder& folder, const std::string& file, const std::string& text) {
    fs::create_directories((folder / file).parent_path());
    std::ofstream(folder / file) << text;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

TEST(LayerIncludesTest, NoIncludeOfTheSourcesPointsUpTheOrder) {
    // Comparing with an empty text, rather than asking whether the list is empty, makes a failure
    // print the offending includes.
    EXPECT_EQ(Joined(UpwardIncludes(CASTAWAY_SOURCE_DIR)), "");
}

TEST(LayerIncludesTest, EveryPlantedUpwardIncludeIsNamedWithItsFile) {
    TempFolder tree;
    // Allowed: the own part, the parts below, libraries and the standard library.
    Write(tree, "game/ui/Panel.cpp",
          "#include \"game/ui/Panel.h\"\n#include \"game/items/Prop.h\"\n#include \"game/core/Data.h\"\n"
          "#include \"engine/core/Log.h\"\n#include <vector>\n#include \"nlohmann/json.hpp\"\n");
    Write(tree, "game/scene/Root.cpp", "#include \"game/ui/Panel.h\"\n#include \"game/player/Player.h\"\n");
    Write(tree, "app/Main.cpp", "#include \"content/Install.h\"\n#include \"game/scene/Root.h\"\n");
    Write(tree, "content/Install.cpp", "#include \"game/ui/Panel.h\"\n#include \"engine/ui/Text.h\"\n");
    // player and creatures share rank 2, so this include is allowed.
    Write(tree, "game/player/Player.cpp", "#include \"game/creatures/Creature.h\"\n");
    // Upward, one of each kind.
    Write(tree, "game/core/Data.cpp", "#include \"game/core/Data.h\"\n  #  include \"game/items/Prop.h\"\n");
    Write(tree, "game/items/Prop.cpp", "#include \"game/player/Player.h\"\n");
    Write(tree, "game/creatures/Creature.cpp", "#include \"game/ui/Panel.h\"\n");
    Write(tree, "game/ui/Hud.cpp", "#include \"game/scene/Root.h\"\n");
    // The target's folder has no rank, so the include is reported here and the folder once more
    // through Thing.h, which itself includes nothing.
    Write(tree, "game/rewards/Reward.h", "#include \"game/stuff/Thing.h\"\n");
    Write(tree, "game/stuff/Thing.h", "#pragma once\n");
    Write(tree, "engine/core/Log.cpp", "#include \"game/core/Data.h\"\n");
    Write(tree, "game/core/Clock.h", "#include \"content/Install.h\"\n");
    Write(tree, "content/Scenes.cpp", "#include \"app/Main.h\"\n");

    EXPECT_EQ(Joined(UpwardIncludes(tree.Path())),
              "content/Scenes.cpp: app/Main.h\n"
              "engine/core/Log.cpp: game/core/Data.h\n"
              "game/core/Clock.h: content/Install.h\n"
              "game/core/Data.cpp: game/items/Prop.h\n"
              "game/creatures/Creature.cpp: game/ui/Panel.h\n"
              "game/items/Prop.cpp: game/player/Player.h\n"
              "game/rewards/Reward.h: game/stuff/Thing.h\n"
              "game/stuff/Thing.h: game/stuff has no place in the order\n"
              "game/ui/Hud.cpp: game/scene/Root.h\n");
}

} // namespace
