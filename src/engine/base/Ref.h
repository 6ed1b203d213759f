#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace engine {

class Tracked;

namespace detail {
// What a `Tracked` and its references share. It lives as long as any of them.
struct Tether {
    Tracked* target;
    int holders;
};
}  // namespace detail

// Something that a `Ref` can point at and that can own subscriptions to events.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

private:
    friend class AnyRef;
    detail::Tether* _tether = nullptr;
};

// The part of `Ref` that does not depend on its type.
class AnyRef {
public:
    AnyRef() = default;
    explicit AnyRef(const Tracked* target);
    AnyRef(const AnyRef& other) noexcept;
    AnyRef(AnyRef&& other) noexcept : _tether(std::exchange(other._tether, nullptr)) {}
    ~AnyRef();

    AnyRef& operator=(AnyRef other) noexcept {
        std::swap(_tether, other._tether);
        return *this;
    }

    Tracked* target() const { return _tether ? _tether->target : nullptr; }
    explicit operator bool() const { return target() != nullptr; }

protected:
    Tracked* CheckedTarget() const;

private:
    detail::Tether* _tether = nullptr;
};

// A reference that reads as empty once its target is destroyed, and throws when an empty one is used.
// `T` may be declared forward wherever the reference is only stored, tested or copied.
template <class T>
class Ref : public AnyRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* target) : AnyRef(target) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U& target) : AnyRef(&target) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : AnyRef(other) {}

    // Null when empty. The pointer must not be kept beyond the call that asked for it.
    T* get() const { return Cast(target()); }
    T* operator->() const { return Cast(CheckedTarget()); }
    T& operator*() const { return *Cast(CheckedTarget()); }

    // The same target as a `U`, or empty when it is none.
    template <class U>
    Ref<U> As() const {
        Ref<U> cast;
        if (dynamic_cast<U*>(target())) static_cast<AnyRef&>(cast) = *this;
        return cast;
    }

    friend bool operator==(const Ref& left, const Ref& right) { return left.target() == right.target(); }

private:
    static T* Cast(Tracked* tracked) {
        if constexpr (std::is_base_of_v<Tracked, T>) {
            return static_cast<T*>(tracked);
        } else {
            return dynamic_cast<T*>(tracked);
        }
    }
};

}  // namespace engine
