/*
 * Logs the toast text, then passes it to the single process-wide handler if a non-empty one is
 * set.
 */
#include "engine/platform/NativeToast.h"

#include "engine/core/Log.h"

#include <utility>

namespace engine {
namespace {
NativeToast::Handler& CurrentHandler() {
    static NativeToast::Handler handler;
    return handler;
}
} // namespace

void NativeToast::SetHandler(Handler handler) {
    CurrentHandler() = std::move(handler);
}

void NativeToast::Show(const std::string& text) {
    Log::Info("Toast: " + text);
    if (CurrentHandler()) CurrentHandler()(text);
}

} // namespace engine
