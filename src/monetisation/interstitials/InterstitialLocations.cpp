/*
 * Keeps one shared table of locations and gives out copies of its entries. A caller's Location is
 * therefore a snapshot, and a new show time must go through SetLocationLastShownAdTimeStamp to
 * reach the table. The enabled state and the time limit are looked up in the online settings at
 * each call.
 */
#include "monetisation/interstitials/InterstitialLocations.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Services.h"
#include "profile/OnlineSettings.h"

namespace dashmere {
namespace {

struct ShowLocations {
    // Entry uses an id's number as its place here, so the order must be that of LocationID.
    std::array<Location, 3> byId{{
        {LocationID::DisableShow, {}, 0, false},
        {LocationID::front_screen_after_tweens, {}, 0, true},
        {LocationID::gameover_after_countup, {}, 300, false},
    }};
};

Location& Entry(LocationID id) {
    return engine::Service<ShowLocations>().byId.at(static_cast<std::size_t>(id));
}

std::string KeyOf(LocationID id, std::string_view ending) {
    // An example is "interstitial_location_gameover_after_countup_time_limit".
    return fmt::format("interstitial_location_{}_{}", engine::NameOf(id), ending);
}

}  // namespace

bool Location::GetLocationEnabledState() const {
    return OnlineSettings::Instance().GetValue(KeyOf(id, "enabled"), defaultEnabled);
}

std::uint32_t Location::GetLocationTimeLimitToNextShow() const {
    return OnlineSettings::Instance().GetValue(KeyOf(id, "time_limit"), defaultTimeLimitToNextShow);
}

bool InterstitialLocations::AllowsCaching(std::string_view screenName) {
    return std::ranges::count(ALLOWED_CACHE_SCREENS, screenName) > 0;
}

Location InterstitialLocations::GetLocation(LocationID id) {
    return Entry(id);
}

Location InterstitialLocations::SetLocationLastShownAdTimeStamp(const Location& location, engine::DateTime timeStamp) {
    // Only the id of the caller's copy is used.
    Entry(location.id).lastShownAdTimeStamp = timeStamp;
    return Entry(location.id);
}

}  // namespace dashmere
