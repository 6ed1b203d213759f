#pragma once

#include <optional>
#include <vector>

#include "engine/base/Event.h"
#include "social/friends/SocialProfiles.h"

namespace dashmere {

// A friend as the game server knows them, with the identity through which the player does. Each consolidation makes
// new ones; whoever shows the old ones keeps them until the friends have changed.
class Friend {
public:
    static constexpr int RELATION_FACEBOOK_MASK = 1;
    static constexpr int RELATION_GAMECENTER_MASK = 2;

    // What is saved of a friend. The times are UTC, and the minimum date means never.
    struct Status {
        engine::DateTime lastPokeTime;
        engine::DateTime lastDuelPokeTime;

        // Their `games` at the last cash-in.
        int gamesCashedIn = 0;
    };

    // These go by the social network's profile if there is one, and else by the game service's. A name is its owner's
    // choice: show it with the label's markup off.
    std::string name() const;
    SocialPicture image() const;
    std::string id() const;

    // Only names a friend who has neither profile.
    void SetName(std::string name);

    // The masks of the services through which they are known.
    int relation() const;

    int gamesToCashIn() const;

    // A day has passed. A friend whose ordinary poke clock has not been started is due for neither.
    bool shouldBePoked() const { return IsDayOverSince(status->lastPokeTime); }
    bool shouldBeDuelPoked() const { return IsDayOverSince(status->lastDuelPokeTime); }

    // Their picture has arrived.
    void AddUpdatedHandler(auto* owner, auto method) { _updatedHandler.Add(owner, method); }
    void RemoveUpdatedHandler(auto* owner, auto method) { _updatedHandler.Remove(owner, method); }
    void InvokeUpdatedHandler() const { _updatedHandler(); }

    int userid = 0;
    int score = 0;
    int meters = 0;
    int games = 0;
    int rank = 0;
    std::shared_ptr<GameCenterProfile> gcProfile;
    std::shared_ptr<FacebookProfile> fbProfile;
    std::optional<OfflineProfile> offlineProfile;
    std::shared_ptr<Status> status = std::make_shared<Status>();

private:
    bool IsDayOverSince(engine::DateTime time) const;

    engine::Event<> _updatedHandler;
};

using FriendPtr = std::shared_ptr<Friend>;
using Friends = std::vector<FriendPtr>;

}  // namespace dashmere
