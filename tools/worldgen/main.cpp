// Writes the island layout for the shipped seed: worldgen content/world/island.json
#include "content/world/IslandGenerator.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <string>

// Returns 2 for wrong usage, 1 when the file cannot be written and 0 on success.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output island.json>\n", argv[0]);
        return 2;
    }
    const castaway::IslandLayout layout = castaway::IslandGenerator::Generate();
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << layout.ToJson();
    // Closing first flushes the buffer, so a late write error such as a full disk still shows in
    // the check below.
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    // The map sorts by kind, which keeps the printed summary in a stable order.
    std::map<std::string, int> counts;
    for (const castaway::PropPlacement& p : layout.props)
        ++counts[p.kind];
    for (const auto& [kind, count] : counts)
        std::printf("%-16s %d\n", kind.c_str(), count);
    std::printf("%zu props, %zu spawn areas\n", layout.props.size(), layout.spawnAreas.size());
    return 0;
}
