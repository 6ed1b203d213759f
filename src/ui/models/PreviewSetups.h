/*
 * Keeps a copy of each setup under its name, so that a factory fills it once and then looks setups
 * up by `std::string_view`.
 */
#pragma once

#include <fmt/core.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Value.h"

namespace dashmere {

// A preview factory's setups by model name.
template <class Setup>
class PreviewSetups {
public:
    // Throws `ContentError` for a name that comes twice.
    void Fill(const std::vector<Setup>& setups) {
        for (const Setup& setup : setups) {
            if (!_byName.emplace(setup.name, setup).second) {
                throw engine::ContentError(fmt::format("the previews list \"{}\" twice", setup.name));
            }
        }
    }

    // The pointer leads into the map, whose nodes stay put, and is null for an unknown name.
    const Setup* Find(std::string_view name) const {
        const auto found = _byName.find(name);
        return found == _byName.end() ? nullptr : &found->second;
    }

    const Setup* FindOrReport(std::string_view name) const {
        const Setup* setup = Find(name);
        if (!setup) engine::Log::Error("could not find preview character model for '{}'.", name);
        return setup;
    }

private:
    // `std::less<>` lets `find` compare a `std::string_view` directly, with no temporary string.
    std::map<std::string, Setup, std::less<>> _byName;
};

}  // namespace dashmere
