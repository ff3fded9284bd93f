/*
 * Numbers pointers 0, 1, 2 and so on in the order they are first seen in a frame, by linear
 * probing in a power-of-two table. Entries from earlier frames stay until Number restamps them or
 * Grow drops them.
 */
#include "engine/render/PointerSlots.h"

namespace engine {

namespace {
size_t Hash(const void* key, size_t mask) {
    auto bits = reinterpret_cast<std::uintptr_t>(key);
    bits ^= bits >> 17;
    bits *= 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(bits >> 20) & mask;
}
} // namespace

std::uint32_t PointerSlots::Number(const void* key, bool& isNew) {
    // Keeps half the table empty, so a probe always ends. With 256 entries, growth starts once 128
    // are used.
    if ((used + 1) * 2 > entries.size()) Grow();
    const size_t mask = entries.size() - 1;
    for (size_t i = Hash(key, mask);; i = (i + 1) & mask) {
        Entry& e = entries[i];
        if (e.key == key || !e.key) {
            if (!e.key) ++used;
            e.key = key;
            isNew = e.stamp != stamp;
            if (isNew) {
                e.stamp = stamp;
                e.value = count++;
            }
            return e.value;
        }
    }
}

void PointerSlots::Grow() {
    // Stale keys are dropped on the way, so the table only grows with the live set.
    std::vector<Entry> old = std::move(entries);
    const size_t live = count;
    size_t size = 256;
    // Leaves the live keys under a quarter of the table: 128 of them give 1024 entries.
    while (size < (live + 1) * 4)
        size *= 2;
    entries.assign(size, Entry{});
    used = 0;
    const size_t mask = size - 1;
    for (const Entry& e : old) {
        if (!e.key || e.stamp != stamp) continue;
        size_t i = Hash(e.key, mask);
        while (entries[i].key)
            i = (i + 1) & mask;
        entries[i] = e;
        ++used;
    }
}

} // namespace engine
