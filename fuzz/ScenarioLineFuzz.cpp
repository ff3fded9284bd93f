// The scenario-line splitter on arbitrary text: every command it returns has a quote mark per argument.
#include "app/scenario/ScenarioLine.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parsed = castaway::ParseScenario(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const auto& line : parsed.lines)
        if (line.args.size() != line.quoted.size()) std::abort();
    return 0;
}
