#pragma once

#include "engine/base/Services.h"
#include "profile/records/CelebrationReward.h"

namespace dashmere {

// Where the profile and the run hand in what the player has earned. Until it is provided, nothing comes of it.
class Rewards {
public:
    virtual ~Rewards() = default;

    static Rewards& Instance() { return engine::Service<Rewards>(); }

    // Rolls a mystery box and queues its prize.
    virtual void AddRewardToUnlock(CelebrationRewardOrigin /*origin*/) {}

    // The banners for a finished daily word, whose reward has been given already.
    virtual void AnnounceDailyWordCoins(int /*coins*/) {}
    virtual void AnnounceDailyWordMysteryBox() {}
};

}  // namespace dashmere
