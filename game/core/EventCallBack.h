#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

// A callable returning nothing that can be compared, so that a handler handed to the event bus can be
// handed again to take it off. Two callbacks are equal when they are copies of one another or when both
// were made from the same object and member function (or the same free function).
template <class... Args> class EventCallBackOf {
public:
    EventCallBackOf() = default;

    // Any other callable (usually a lambda): equal only to its own copies.
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, EventCallBackOf> && std::is_invocable_r_v<void, F&, Args...>)
        EventCallBackOf(F&& f)
        : call(std::forward<F>(f)), serial(NextSerial()) {}

    EventCallBackOf(void (*function)(Args...)) : call(function) {
        std::memcpy(key.data(), &function, sizeof function);
    }

    template <class T>
    EventCallBackOf(T* target, void (T::*method)(Args...))
        : call([target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); }),
          target(target) {
        static_assert(sizeof method <= sizeof key);
        std::memcpy(key.data(), &method, sizeof method);
    }

    void operator()(Args... args) const {
        if (call) call(std::forward<Args>(args)...);
    }
    explicit operator bool() const { return static_cast<bool>(call); }

    // The signature as it reads in messages, e.g. "EventCallBack<bool, float>".
    static std::string Name() {
        std::string name = "EventCallBack";
        if constexpr (sizeof...(Args) > 0) {
            std::string separator = "<";
            ((name += separator + ArgumentName<Args>(), separator = ", "), ...);
            name += ">";
        }
        return name;
    }

    friend bool operator==(const EventCallBackOf& a, const EventCallBackOf& b) {
        return a.serial == b.serial && a.target == b.target && a.key == b.key;
    }

private:
    template <class T> static std::string ArgumentName() {
        if constexpr (std::is_same_v<T, std::string>) {
            return "string";
        } else {
            int status = 0;
            std::unique_ptr<char, void (*)(void*)> demangled(
                abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
            return status == 0 ? demangled.get() : typeid(T).name();
        }
    }

    static std::uint64_t NextSerial() {
        static std::uint64_t last = 0;
        return ++last;
    }

    std::function<void(Args...)> call;
    std::uint64_t serial = 0;
    const void* target = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> key{};
};

// The no-argument callback used by the event bus, panels, timers and the ad service.
using EventCallBack = EventCallBackOf<>;
