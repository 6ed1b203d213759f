/*
 * Counts game overs and answers yes for one slot in each cycle of them, with the cycle length, the
 * slot and the reset gap taken from online settings.
 */
#include "runui/gameover/GameOverAdverts.h"

#include "common/analytics/Flurry.h"
#include "profile/OnlineSettings.h"

namespace dashmere {

namespace {

constexpr const char* INTERSTITIAL_GAMEOVER_COUNTER_EXPIRE_TIME = "interstitial_game_over_counter_expire_time";
constexpr const char* INTERSTITIAL_GAMEOVER_TOTAL_SHOW_SLOTS = "interstitial_game_over_total_show_slots";
constexpr const char* INTERSTITIAL_GAMEOVER_ACTIVE_SHOW_SLOT = "interstitial_game_over_active_show_slot";

// In seconds.
constexpr std::uint32_t DEFAULT_COUNTER_EXPIRE_TIME = 72'000;
constexpr std::uint32_t DEFAULT_TOTAL_SHOW_SLOTS = 5;
constexpr std::uint32_t DEFAULT_ACTIVE_SHOW_SLOT = 1;

}  // namespace

bool GameOverAdverts::IsAllowedToShowInterstitial() {
    const OnlineSettings& settings = OnlineSettings::Instance();
    const engine::DateTime now = engine::DateTime::Now();
    const std::uint32_t expire =
        settings.GetValue(INTERSTITIAL_GAMEOVER_COUNTER_EXPIRE_TIME, DEFAULT_COUNTER_EXPIRE_TIME);
    // The gap is measured from the previous call, not from the first, so the count goes on while
    // calls keep coming within it. The default is 20 hours.
    if (now > _lastCountUpTimeStamp.AddSeconds(expire)) _counter = 0;
    Flurry::LogEventWithAParameter(Flurry::EVENT_INTERSTITIAL_GAME_OVER_COUNTER, Flurry::EVENT_ARGKEY_VALUE,
                                   std::to_string(_counter));

    const std::uint32_t total = settings.GetValue(INTERSTITIAL_GAMEOVER_TOTAL_SHOW_SLOTS, DEFAULT_TOTAL_SHOW_SLOTS);
    const std::uint32_t active = settings.GetValue(INTERSTITIAL_GAMEOVER_ACTIVE_SHOW_SLOT, DEFAULT_ACTIVE_SHOW_SLOT);
    // With the defaults, counts 0 to 6 give slots 0, 1, 2, 3, 4, 0, 1, so the second and the
    // seventh call pass. A total of 0 cannot be a divisor, so the plain count is used and only
    // count 1 passes.
    const std::uint32_t slot = total == 0 ? _counter : _counter % total;
    ++_counter;
    _lastCountUpTimeStamp = now;
    return slot == (active > 0 && active < total ? active : DEFAULT_ACTIVE_SHOW_SLOT);
}

}  // namespace dashmere
