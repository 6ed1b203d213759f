#pragma once

#include <deque>

#include "engine/scene/Component.h"
#include "social/friends/Friend.h"

namespace dashmere {

class FriendGhostHelper;

// Shows the next score to beat during a run: the friends' bests and the player's own, the lowest first. A duel has
// none.
class FriendGhostHandler final : public engine::Component {
public:
    static void Describe(engine::Fields<FriendGhostHandler>& fields);

private:
    struct Target {
        int score;

        // Empty for the player's own best.
        FriendPtr owner;
    };

    void OnCreate() override;
    void Update() override;
    void OnGameStarted();
    void DropPassedTargets(int score);
    void SetNewFriend();

    engine::Ref<FriendGhostHelper> helper;
    engine::Color localPlayerColor = engine::Color::Bytes(255, 219, 0);
    engine::Color friendColor = engine::WHITE;

    // Those that are still ahead.
    std::deque<Target> _targets;
    int _currentThreshold = 0;
};

}  // namespace dashmere
