#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine {

// Everything of which the running application has one. It stands in for mutable statics: when the application ends,
// its services go, newest first, and the next application starts afresh.
class Services {
public:
    Services();
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // Throws when no application is running.
    static Services& Current();

    static void* Find(const void* key);
    void Add(const void* key, std::shared_ptr<void> service);
    void* Create(const void* key, const std::type_info& type, std::shared_ptr<void> (*make)());

private:
    std::unordered_map<const void*, void*> _byKey;
    std::vector<std::shared_ptr<void>> _owned;
    std::vector<const void*> _underConstruction;
};

namespace detail {
template <class T>
inline constexpr char SERVICE_KEY = 0;

[[noreturn]] void ThrowMissingService(const std::type_info& type);
}  // namespace detail

// The service, or null when nobody has provided or used it yet.
template <class T>
T* FindService() {
    return static_cast<T*>(Services::Find(&detail::SERVICE_KEY<T>));
}

// The service, made on first use when it has a default constructor. Set-up that leads back to the service itself
// cannot run in that constructor; it belongs in a public `OnServiceCreated()`, which is called right after.
template <class T>
T& Service() {
    if (T* existing = FindService<T>()) return *existing;
    if constexpr (std::is_default_constructible_v<T>) {
        auto make = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
        T& created = *static_cast<T*>(Services::Current().Create(&detail::SERVICE_KEY<T>, typeid(T), make));
        if constexpr (requires { created.OnServiceCreated(); }) created.OnServiceCreated();
        return created;
    } else {
        detail::ThrowMissingService(typeid(T));
    }
}

// Hands in the service that `Service<T>()` answers with from now on.
template <class T>
T& Provide(std::shared_ptr<std::type_identity_t<T>> service) {
    T& provided = *service;
    Services::Current().Add(&detail::SERVICE_KEY<T>, std::move(service));
    return provided;
}

// Makes an implementation and hands it in as the service `T`: `ProvideNew<Clock, SimulatedClock>(start)`.
template <class T, class Implementation = T, class... Args>
Implementation& ProvideNew(Args&&... args) {
    auto service = std::make_shared<Implementation>(std::forward<Args>(args)...);
    Provide<T>(service);
    return *service;
}

}  // namespace engine
