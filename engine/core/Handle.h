#pragma once

#include "engine/core/Object.h"

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

// Weak reference to an engine object. Reads as none (nullptr, false) once the object is destroyed.
// Keep handles across frames; keep raw pointers only within one call.
template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : object(object) {
        if (object) liveness = static_cast<const Object*>(object)->liveness;
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : object(other.object), liveness(other.liveness) {}

    T* Get() const { return liveness && liveness->alive ? object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Reset() { *this = Handle(); }

    template <class U> bool operator==(const Handle<U>& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    template <class U> friend class Handle;

    T* object = nullptr;
    std::shared_ptr<const detail::Liveness> liveness;
};

} // namespace engine
