/*
 * Reaches the running application's services through a pointer that each thread has for itself.
 * Lookups go by key through the map, while the list holds ownership in order of arrival. Borrowing
 * sets the same pointer on a thread that has none, and owns nothing.
 */
#include "engine/base/Services.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/BorrowedServices.h"
#include "engine/base/TypeName.h"

namespace engine {
namespace {

// The one mutable static: the way to all the others.
thread_local Services* current = nullptr;

}  // namespace

Services::Services() {
    if (current) throw std::logic_error("An application is already running.");
    current = this;
}

Services::~Services() {
    while (!_owned.empty()) {
        const std::shared_ptr<void> newest = std::move(_owned.back());
        _owned.pop_back();
        // The key goes while the service still lives, so a destructor run by this loop finds older
        // services but not its own.
        std::erase_if(_byKey, [&](const auto& entry) { return entry.second == newest.get(); });
    }
    current = nullptr;
}

Services& Services::Current() {
    if (!current) throw std::logic_error("No application is running.");
    return *current;
}

void* Services::Find(const void* key) {
    if (!current) return nullptr;
    const auto found = current->_byKey.find(key);
    return found == current->_byKey.end() ? nullptr : found->second;
}

void Services::Add(const void* key, std::shared_ptr<void> service) {
    // A second service under the same key takes over the lookup, but the first stays owned, so
    // references to it last until the application ends.
    _byKey[key] = service.get();
    _owned.push_back(std::move(service));
}

void* Services::Create(const void* key, const std::type_info& type, std::shared_ptr<void> (*make)()) {
    if (std::ranges::count(_underConstruction, key) > 0) {
        throw std::logic_error("The service " + TypeName(type) + " was asked for by its own constructor.");
    }
    _underConstruction.push_back(key);
    try {
        // Services that the constructor asks for are added before this one, and so outlive it.
        Add(key, make());
    } catch (...) {
        _underConstruction.pop_back();
        throw;
    }
    _underConstruction.pop_back();
    return _byKey[key];
}

BorrowedServices::BorrowedServices(Services& services) {
    if (current) throw std::logic_error("This thread already has an application.");
    current = &services;
}

BorrowedServices::~BorrowedServices() {
    current = nullptr;
}

void detail::ThrowMissingService(const std::type_info& type) {
    throw std::logic_error("Nobody has provided the service " + TypeName(type) + ".");
}

}  // namespace engine
