#pragma once

#include <vector>

namespace engine {

// The enabled components of one kind, for the renderer to walk each frame. T keeps its slot in a
// field `enabledSlot` (-1 when absent) so that removal is constant time; order is not kept.
template <class T> class EnabledList {
public:
    void Add(T* item) {
        if (item->enabledSlot >= 0) return;
        item->enabledSlot = static_cast<int>(items.size());
        items.push_back(item);
    }
    void Remove(T* item) {
        const int slot = item->enabledSlot;
        if (slot < 0) return;
        items[slot] = items.back();
        items[slot]->enabledSlot = slot;
        items.pop_back();
        item->enabledSlot = -1;
    }
    const std::vector<T*>& Items() const { return items; }

private:
    std::vector<T*> items;
};

} // namespace engine
