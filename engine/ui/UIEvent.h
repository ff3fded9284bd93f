#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of callbacks run in the order they were added. A callback may add or remove listeners while
// the event runs; those changes take effect from the next Invoke.
template <class... Args> class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener) {
        listeners.push_back({++lastId, std::move(listener)});
        return lastId;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners, [id](const auto& l) { return l.first == id; });
    }
    void RemoveAllListeners() { listeners.clear(); }
    size_t ListenerCount() const { return listeners.size(); }

    void Invoke(Args... args) const {
        const auto snapshot = listeners;
        for (const auto& [id, listener] : snapshot)
            listener(args...);
    }

private:
    std::vector<std::pair<int, Listener>> listeners;
    int lastId = 0;
};

} // namespace engine
