// The picture decoder on arbitrary bytes: a decoded picture has exactly its width x height pixels.
#include "engine/core/Log.h"
#include "engine/platform/ImageDecoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto image =
        engine::ImageDecoder::Decode(std::string_view(reinterpret_cast<const char*>(data), size));
    if (image && image->rgba.size() != static_cast<std::size_t>(image->width) * image->height * 4)
        std::abort();
    engine::Log::ClearCapture(); // the capture would grow over millions of inputs
    return 0;
}
