#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Ref.h"

namespace dashmere {

// Three networks of rewarded videos and four of interstitials, by the ids that the online settings use.
ENGINE_ENUM(AdNetwork, adcolony, vungleclips, flurryvideoads, inmobi, nativex, chartboost, millennial);

// The native half of one network's bridge. It answers in later frames, with messages to the bridge's receiver object.
// This one has no network behind it: it takes every request and never has an advert.
class AdvertPlugin : public engine::Tracked {
public:
    static AdvertPlugin& Of(AdNetwork network);
    static void Install(AdNetwork network, std::unique_ptr<AdvertPlugin> plugin);

    virtual void StartSession([[maybe_unused]] const std::vector<std::string>& arguments) {}
    virtual bool HasSession() const { return false; }

    // The placement is the network's name for the place in the game; empty where it knows only one.
    virtual void Cache([[maybe_unused]] std::string_view placement) {}
    virtual bool HasAdvert([[maybe_unused]] std::string_view placement) const { return false; }
    virtual void Show([[maybe_unused]] std::string_view placement) {}

    // The switches and facts that only some networks have, by name.
    virtual void SetSwitch([[maybe_unused]] std::string_view name, [[maybe_unused]] bool isOn) {}
    virtual std::string Fact([[maybe_unused]] std::string_view name) const { return {}; }
};

}  // namespace dashmere
