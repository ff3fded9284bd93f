// The native ad answer parser on arbitrary text: a parsed answer always names its picture.
#include "game/ads/NativeAdAnswer.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const auto answer =
            NativeAdAnswer::Parse(std::string_view(reinterpret_cast<const char*>(data), size)))
        static_cast<void>(answer->Picture().size());
    return 0;
}
