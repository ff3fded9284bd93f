// The configuration loader on arbitrary text: every outcome is a load or a message.
#include "engine/core/Log.h"
#include "game/core/PropData.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PropData::InitDataConfigs(std::string_view(reinterpret_cast<const char*>(data), size));
    engine::Log::ClearCapture(); // the capture would grow over millions of inputs
    return 0;
}
