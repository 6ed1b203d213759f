#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// A callable that calls the owner's method, and does nothing once the owner is gone: for answers that come later.
template <class Owner, class Class, class... Params>
auto Bind(Owner* owner, void (Class::*method)(Params...)) {
    return [owner = Ref<Owner>(owner), method](Params... params) {
        if (owner) (owner.get()->*method)(std::forward<Params>(params)...);
    };
}

namespace detail {

// The subscriber list of an `Event`, whatever its arguments. It is replaced, never edited, so that a call in progress
// keeps the list that it began with.
class Subscribers {
public:
    // Whether any subscriber is still there.
    explicit operator bool() const;

    // Ends all of an owner's subscriptions.
    void RemoveAll(const Tracked* owner);
    void Clear() { _list.reset(); }

protected:
    using MethodId = std::array<char, 2 * sizeof(void*)>;

    struct Subscriber {
        AnyRef owner;
        bool hasOwner;
        MethodId method;
        std::shared_ptr<void> handler;

        bool isGone() const { return hasOwner && !owner; }
    };

    template <class Method>
    static MethodId IdOf(Method method) {
        static_assert(sizeof(Method) == sizeof(MethodId));
        MethodId id;
        std::memcpy(id.data(), &method, sizeof(method));
        return id;
    }

    void Append(const Tracked* owner, MethodId method, std::shared_ptr<void> handler);
    void RemoveLast(const Tracked* owner, MethodId method);

    std::shared_ptr<const std::vector<Subscriber>> _list;

private:
    std::vector<Subscriber> Survivors() const;
};

}  // namespace detail

// Calls a snapshot of its subscribers in the order they were added, skipping those whose owner is gone.
// Subscribing twice means being called twice.
template <class... Args>
class Event : public detail::Subscribers {
public:
    using Handler = std::function<void(Args...)>;

    // The method takes the event's arguments, or none.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method) {
        Append(owner, IdOf(method), std::make_shared<Handler>([owner, method]([[maybe_unused]] Args... args) {
                   if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
                       (owner->*method)(args...);
                   } else {
                       (owner->*method)();
                   }
               }));
    }

    // A handler that lasts as long as its owner, or until `RemoveAll(owner)`.
    void Add(const Tracked* owner, Handler handler) {
        Append(owner, {}, std::make_shared<Handler>(std::move(handler)));
    }

    // A handler that lasts as long as the event.
    void Add(Handler handler) { Add(nullptr, std::move(handler)); }

    // Ends the latest subscription of that method, if there is one.
    template <class Method>
    void Remove(const Tracked* owner, Method method) {
        RemoveLast(owner, IdOf(method));
    }

    void operator()(Args... args) const {
        const auto snapshot = _list;
        if (!snapshot) return;
        for (const Subscriber& subscriber : *snapshot) {
            if (!subscriber.isGone()) (*static_cast<Handler*>(subscriber.handler.get()))(args...);
        }
    }
};

}  // namespace engine
