/*
 * Holds the bus's single handler table and the helpers its templates share: a total over all
 * events and the filling of error texts.
 */
#include "game/core/EventListener.h"

EventListener::EventTable& EventListener::Table() {
    // Built on first use, so it is ready however early a subscription comes.
    static EventTable table;
    return table;
}

size_t EventListener::ListenerCount() {
    size_t count = 0;
    for (const auto& [name, entry] : Table())
        count += entry.count;
    return count;
}

std::string EventListener::Format(std::string_view pattern, std::string_view a, std::string_view b,
                                  std::string_view c) {
    const std::string_view values[] = {a, b, c};
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // "{1}" becomes b; other braces are copied unchanged, and inserted values are not scanned
        // again.
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' && pattern[i + 1] >= '0' &&
            pattern[i + 1] <= '2') {
            text += values[pattern[i + 1] - '0'];
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}
