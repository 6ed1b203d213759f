#pragma once

#include "monetisation/interstitials/InterstitialLocations.h"

namespace dashmere {

// How often a player may be shown an interstitial.
class InterstitialLimits {
public:
    static constexpr const char* HAS_SEEN_FIRST_INTERSTITIAL_KEY = "seen_first_interstitial";
    static constexpr const char* ALLOWNEXT_TICKS_KEY = "cb_alwnxt_ticks";

    static constexpr int FIRSTTIME_DELAY_SECONDS = 72000;
    static constexpr std::uint32_t DEFAULT_DELAY_SECONDS = 10;
    static constexpr std::uint32_t DEFAULT_LIMIT_PER_HOUR = 5;
    static constexpr std::uint32_t DEFAULT_LIMIT_PER_DAY = 20;

    // In local time. An installation's long wait for its first advert begins when this is first asked.
    static engine::DateTime NextAllowedShowTime(const Location& location);

    // Whether the hour's and the day's caps leave room. It renews the windows that have run out.
    static bool DidNotExceedNumberOfInterstitials();

    static void CountShow();
};

}  // namespace dashmere
