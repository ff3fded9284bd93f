#pragma once

#include <functional>
#include <string>

namespace engine {

// Where a toast asked for by the native side appears. The game installs its own toast; until then a
// toast is only logged.
class NativeToast {
public:
    using Handler = std::function<void(const std::string& text)>;

    // An empty handler goes back to logging.
    static void SetHandler(Handler handler);
    static void Show(const std::string& text);
};

} // namespace engine
