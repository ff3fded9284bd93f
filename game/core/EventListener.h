#pragma once

#include "game/core/EventCallBack.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <vector>

// Raised when an event is used with two different handler signatures (a programming error).
class EventListenerError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The process-wide event bus: event name -> the handlers subscribed to it, all of one signature.
// Handlers run synchronously inside Dispatch, in subscription order, over the list as it stood when the
// dispatch began (subscriptions and removals made by a handler take effect from the next dispatch).
class EventListener {
public:
    template <class... Args>
    static void On(std::string_view eventType, std::type_identity_t<EventCallBackOf<Args...>> callBack) {
        auto& table = Table();
        auto found = table.find(eventType);
        if (found == table.end()) {
            found = table
                        .emplace(std::string(eventType),
                                 Entry{typeid(List<Args...>), EventCallBackOf<Args...>::Name(),
                                       std::make_shared<List<Args...>>()})
                        .first;
        } else if (found->second.signature != typeid(List<Args...>)) {
            throw EventListenerError(
                Format("尝试为事件{0}添加不同类型的委托，当前事件所对应的委托是{1}，要添加的委托是{2}",
                       eventType, found->second.signatureName, EventCallBackOf<Args...>::Name()));
        }
        auto handlers = std::make_shared<List<Args...>>(Handlers<Args...>(found->second));
        handlers->push_back(std::move(callBack));
        found->second.handlers = std::move(handlers);
        ++found->second.count;
    }

    template <class... Args>
    static void Off(std::string_view eventType, std::type_identity_t<EventCallBackOf<Args...>> callBack) {
        auto& table = Table();
        auto found = table.find(eventType);
        if (found == table.end()) throw EventListenerError(Format("移除监听错误：没有事件码{0}", eventType));
        if (found->second.signature != typeid(List<Args...>)) {
            throw EventListenerError(Format(
                "移除监听错误：尝试为事件{0}移除不同的类型的委托，当前委托类型为{1}，要移除的对象为{2}",
                eventType, found->second.signatureName, EventCallBackOf<Args...>::Name()));
        }
        const auto& current = Handlers<Args...>(found->second);
        auto last = std::find(current.rbegin(), current.rend(), callBack);
        if (last == current.rend()) return;
        auto handlers = std::make_shared<List<Args...>>(current);
        handlers->erase(handlers->begin() + (std::distance(last, current.rend()) - 1));
        if (handlers->empty()) {
            table.erase(found);
        } else {
            found->second.handlers = std::move(handlers);
            --found->second.count;
        }
    }

    // Arguments are matched to the subscribed signature after decay; text literals count as std::string.
    template <class... Args> static void Dispatch(std::string_view eventType, Args&&... args) {
        DispatchAs<DispatchType<Args>...>(eventType, std::forward<Args>(args)...);
    }

    static void RemoveOverallListener() { Table().clear(); }
    // The number of handlers subscribed, over all events.
    static size_t ListenerCount();

private:
    template <class... Args> using List = std::vector<EventCallBackOf<Args...>>;

    struct Entry {
        std::type_index signature;
        std::string signatureName;
        std::shared_ptr<const void> handlers;
        size_t count = 0;
    };

    template <class T>
    using DispatchType = std::conditional_t<std::is_same_v<std::decay_t<T>, const char*> ||
                                                std::is_same_v<std::decay_t<T>, char*> ||
                                                std::is_same_v<std::decay_t<T>, std::string_view>,
                                            std::string, std::decay_t<T>>;

    template <class... Args> static const List<Args...>& Handlers(const Entry& entry) {
        return *static_cast<const List<Args...>*>(entry.handlers.get());
    }

    template <class... Args, class... Given>
    static void DispatchAs(std::string_view eventType, Given&&... args) {
        auto& table = Table();
        auto found = table.find(eventType);
        if (found == table.end()) return;
        if (found->second.signature != typeid(List<Args...>)) {
            throw EventListenerError(Format("广播事件错误：事件{0}对应委托具有不同的类型", eventType));
        }
        // Keeps the list alive and unchanged even if a handler subscribes, removes or clears the table.
        auto snapshot = std::static_pointer_cast<const List<Args...>>(found->second.handlers);
        const std::tuple<Args...> values{Args(std::forward<Given>(args))...};
        for (const auto& handler : *snapshot)
            std::apply(handler, values);
    }

    using EventTable = std::map<std::string, Entry, std::less<>>;
    static EventTable& Table();
    static std::string Format(std::string_view pattern, std::string_view a, std::string_view b = {},
                              std::string_view c = {});
};
