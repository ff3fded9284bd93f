#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// A value passed to or returned by the native side: nothing, a whole number, a real or a text.
using NativeValue = std::variant<std::monostate, int, float, std::string>;
using NativeArgs = std::vector<NativeValue>;

// The app's native code: the phone's activity, or a stand-in of our own on the desktop.
class NativeSide {
public:
    virtual ~NativeSide() = default;
    // A static method of a native class.
    virtual NativeValue CallStatic(std::string_view className, std::string_view method,
                                   const NativeArgs& args) = 0;
    // An instance method of the app's current activity.
    virtual NativeValue CallOnActivity(std::string_view method, const NativeArgs& args) = 0;
};

// Calls into the native side by name, and messages back from it. The native side answers by naming an
// object and a method with one text argument (SendMessage); the answer is queued, whatever thread it
// comes from, and delivered on the main thread at the start of the next frame.
class NativeCall {
public:
    // Installs the native side (main thread) and hooks the message delivery into the loop. The side stays
    // installed across Engine::Reset; queued messages do not.
    static void SetSide(std::unique_ptr<NativeSide> side);
    static NativeSide* Side();

    // Without a native side these log a warning and give nothing.
    static NativeValue CallStatic(std::string_view className, std::string_view method,
                                  const NativeArgs& args = {});
    static NativeValue CallOnActivity(std::string_view method, const NativeArgs& args = {});

    // Safe from any thread.
    static void SendMessage(std::string objectName, std::string method, std::string argument);
    // Delivers the messages queued so far (those queued meanwhile wait for the next call) to the active
    // object of that name; a message for a missing object is dropped with a warning.
    static void DeliverMessages();
    static std::size_t PendingMessages();
};

// A short text for a call in logs: method(arg, arg).
std::string DescribeNativeCall(std::string_view method, const NativeArgs& args);

} // namespace engine
