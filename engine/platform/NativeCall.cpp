/*
 * Forwards calls by name to the installed NativeSide and carries its messages back through a
 * queue. CallStatic and CallOnActivity run at once on the caller's thread, while SendMessage only
 * stores the message under a lock. The first SetSide registers DeliverMessages in the engine's
 * input phase, which empties the queue and passes each message to the object it names. Messages
 * sent before that wait in the queue.
 */
#include "engine/platform/NativeCall.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <mutex>
#include <utility>

namespace engine {
namespace {

struct Message {
    std::string objectName;
    std::string method;
    std::string argument;
};

// queueMutex guards only queue; side and installed have no lock and belong to the main thread.
struct State {
    std::unique_ptr<NativeSide> side;
    std::mutex queueMutex;
    std::vector<Message> queue;
    bool installed = false;
};

State& GetState() {
    static State state;
    return state;
}

// Runs its body once per process, so replacing the side later does not add a second delivery per
// frame.
void Install(State& state) {
    if (state.installed) return;
    state.installed = true;
    Engine::AddSystem(EnginePhase::Input, [] { NativeCall::DeliverMessages(); });
    Engine::AddResetHook([] {
        std::lock_guard lock(GetState().queueMutex);
        GetState().queue.clear();
    });
}

// Numbers use std::to_string, so the float 1.5 appears as 1.500000; texts are quoted to tell "1"
// from 1.
std::string Describe(const NativeValue& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(int v) const { return std::to_string(v); }
        std::string operator()(float v) const { return std::to_string(v); }
        std::string operator()(const std::string& v) const { return "\"" + v + "\""; }
    };
    return std::visit(Visitor{}, value);
}

} // namespace

std::string DescribeNativeCall(std::string_view method, const NativeArgs& args) {
    std::string text(method);
    text += "(";
    for (std::size_t i = 0; i < args.size(); ++i)
        text += (i ? ", " : "") + Describe(args[i]);
    return text + ")";
}

void NativeCall::SetSide(std::unique_ptr<NativeSide> side) {
    auto& state = GetState();
    Install(state);
    // Destroys the side installed before, so a pointer obtained from Side() must not be kept
    // across this call.
    state.side = std::move(side);
}

NativeSide* NativeCall::Side() {
    return GetState().side.get();
}

NativeValue NativeCall::CallStatic(std::string_view className, std::string_view method,
                                   const NativeArgs& args) {
    NativeSide* side = Side();
    if (!side) {
        Log::Warning("No native side for " + std::string(className) + "." + DescribeNativeCall(method, args));
        return {};
    }
    return side->CallStatic(className, method, args);
}

NativeValue NativeCall::CallOnActivity(std::string_view method, const NativeArgs& args) {
    NativeSide* side = Side();
    if (!side) {
        Log::Warning("No native side for activity." + DescribeNativeCall(method, args));
        return {};
    }
    return side->CallOnActivity(method, args);
}

void NativeCall::SendMessage(std::string objectName, std::string method, std::string argument) {
    auto& state = GetState();
    std::lock_guard lock(state.queueMutex);
    state.queue.push_back({std::move(objectName), std::move(method), std::move(argument)});
}

void NativeCall::DeliverMessages() {
    auto& state = GetState();
    std::vector<Message> batch;
    {
        std::lock_guard lock(state.queueMutex);
        // Swapping keeps the lock short and lets a receiving method call SendMessage itself
        // without deadlock; its message lands in the emptied queue.
        batch.swap(state.queue);
    }
    for (const Message& message : batch) {
        // Looked up for each message, as handling an earlier one may have created or removed the
        // object.
        GameObject* target = GameObject::Find(message.objectName);
        if (!target) {
            Log::Warning("Native message " + message.method + " dropped: no object \"" + message.objectName +
                         "\"");
            continue;
        }
        if (!target->SendMessage(message.method, message.argument))
            Log::Warning("Native message " + message.method + " dropped: \"" + message.objectName +
                         "\" has no such method");
    }
}

std::size_t NativeCall::PendingMessages() {
    auto& state = GetState();
    std::lock_guard lock(state.queueMutex);
    return state.queue.size();
}

} // namespace engine
