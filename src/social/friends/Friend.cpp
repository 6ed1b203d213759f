/*
 * Answers from whichever profiles are set, the network's before the game service's, and works out
 * from the shared status what is left to cash in and whether a poke is due.
 */
#include "social/friends/Friend.h"

#include "engine/base/Log.h"
#include "engine/base/text/Numbers.h"

namespace dashmere {

std::string Friend::name() const {
    if (fbProfile) return fbProfile->name;
    if (gcProfile) return gcProfile->alias;
    if (offlineProfile) return offlineProfile->name;
    engine::Log::Error("Friend not initialized");
    return {};
}

SocialPicture Friend::image() const {
    return fbProfile ? fbProfile->image : gcProfile ? gcProfile->image : nullptr;
}

std::string Friend::id() const {
    return fbProfile ? fbProfile->id : gcProfile ? gcProfile->id : std::string();
}

void Friend::SetName(std::string name) {
    if (relation() != 0) return;
    if (!offlineProfile) offlineProfile.emplace();
    offlineProfile->name = std::move(name);
}

int Friend::relation() const {
    return (fbProfile ? RELATION_FACEBOOK_MASK : 0) | (gcProfile ? RELATION_GAMECENTER_MASK : 0);
}

int Friend::gamesToCashIn() const {
    // The status is shared, so lowering the count here changes it for every holder: with 12 cashed
    // in but only 9 games it becomes 9, and the result is 0.
    if (status->gamesCashedIn > games) {
        engine::Log::Warning("CashedIn more runs that games run. {} <-GAMES,gamesToCashIn-> {}", games,
                             status->gamesCashedIn);
        status->gamesCashedIn = games;
    }
    return engine::SaturatingSubtract(games, status->gamesCashedIn);
}

bool Friend::IsDayOverSince(engine::DateTime time) const {
    // Only whole days count, so 23 hours give 0. A duel time still at the minimum is long past,
    // hence due once the ordinary clock runs.
    return status->lastPokeTime != engine::DateTime::Min() && (engine::DateTime::UtcNow() - time).days() >= 1;
}

}  // namespace dashmere
