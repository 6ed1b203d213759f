#pragma once

#include <fmt/core.h>

#include "engine/base/text/Text.h"
#include "monetisation/adverts/AdvertPlugin.h"

namespace dashmere {

// A network that counts what it is asked, and has what the test says it has.
struct FakeAdvertPlugin final : AdvertPlugin {
    static FakeAdvertPlugin& Behind(AdNetwork network) {
        if (!dynamic_cast<FakeAdvertPlugin*>(&Of(network))) Install(network, std::make_unique<FakeAdvertPlugin>());
        return static_cast<FakeAdvertPlugin&>(Of(network));
    }

    void StartSession(const std::vector<std::string>& arguments) override {
        ++sessions;
        told.push_back("session " + engine::Join(arguments, ","));
    }
    void SetSwitch(std::string_view name, bool isOn) override { told.push_back(fmt::format("{} {}", name, isOn)); }
    bool HasSession() const override { return hasSession; }
    void Cache(std::string_view) override { ++fetches; }
    bool HasAdvert(std::string_view) const override { return hasAdvert; }
    void Show(std::string_view) override { ++shows; }

    bool hasSession = false;
    bool hasAdvert = false;
    int sessions = 0;
    int fetches = 0;
    int shows = 0;

    // The sessions and switches, in order.
    std::vector<std::string> told;
};

}  // namespace dashmere
