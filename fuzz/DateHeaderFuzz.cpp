// The web clock's Date-header parsers on arbitrary text.
#include "game/core/DateText.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    DateText::ParseGmt(text);
    DateText::ParseWithOffset(text);
    DateText::ParseGeneral(text);
    return 0;
}
