#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Services.h"
#include "engine/base/Value.h"

namespace engine {

// The running application's assets of one kind, by name.
template <class T>
struct AssetCache {
    static AssetCache& Instance() { return Service<AssetCache>(); }

    // The asset of that name, which `make` is asked for the first time only.
    template <class Make>
    const std::shared_ptr<T>& Get(std::string_view name, Make make) {
        auto found = byName.find(name);
        if (found == byName.end()) found = byName.emplace(name, make()).first;
        return found->second;
    }

    std::map<std::string, std::shared_ptr<T>, std::less<>> byName;
};

// Loads the asset that content names, so that a failure says where the name stands.
template <class Load>
decltype(auto) LoadNamed(const Value& name, Load load) {
    const std::string& text = name.AsText();
    try {
        return load(text);
    } catch (const ContentError& failure) {
        name.Fail(failure.what());
    }
}

}  // namespace engine
