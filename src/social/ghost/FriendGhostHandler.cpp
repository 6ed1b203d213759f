/*
 * Keeps a queue of scores to beat and shows the front one through the helper. The start of a run
 * fills the queue; from then on each frame first drops what the score has passed, then brings in
 * the next target once the plate is off the screen. The threshold on show is a copy, so the plate
 * can finish sliding out after its target has left the queue.
 */
#include "social/ghost/FriendGhostHandler.h"

#include <algorithm>

#include "core/Game.h"
#include "core/GameStats.h"
#include "engine/widgets/Label.h"
#include "profile/PlayerInfo.h"
#include "profile/ports/MissionProgress.h"
#include "social/SocialManager.h"
#include "social/ghost/FriendGhostHelper.h"
#include "social/widgets/FriendPortrait.h"

namespace dashmere {

using AnimatingState = FriendGhostHelper::AnimatingState;

ENGINE_COMPONENT(FriendGhostHandler);

void FriendGhostHandler::Describe(engine::Fields<FriendGhostHandler>& fields) {
    fields.Required("helper", &FriendGhostHandler::helper);
}

// The HUD is loaded for the first run, which may have started already.
void FriendGhostHandler::OnCreate() {
    Game::Instance().OnGameStarted.Add(this, &FriendGhostHandler::OnGameStarted);
    OnGameStarted();
}

void FriendGhostHandler::OnGameStarted() {
    // The last run's score would pass targets before the intro has reset it.
    GameStats::Instance().Reset();
    helper->Hide();
    _targets.clear();
    if (Game::Instance().isDuel) return;

    _targets.push_back({PlayerInfo::Instance().highestScore(), nullptr});
    for (const FriendPtr& someone : SocialManager::Instance().FriendsSortedByScore()) {
        _targets.push_back({someone->score, someone});
    }
    // Without this, a best of 0 would be shown at the start and passed with the first point.
    std::erase_if(_targets, [](const Target& target) { return target.score <= 0; });
    // Stable, so on a tie the player's own best, pushed first, stays ahead of the friend's.
    std::ranges::stable_sort(_targets, {}, &Target::score);
}

void FriendGhostHandler::Update() {
    const int score = GameStats::Instance().score();
    DropPassedTargets(score);
    if (helper->currentAnimationState() == AnimatingState::OffScreen) {
        if (_targets.empty()) return;
        SetNewFriend();
    }
    helper->ShowPoints(std::max(0, _currentThreshold - score));
    // A target must be exceeded, not just reached: with a threshold of 500, a score of 500 shows 0
    // and stays, and 501 sends the plate away.
    if (helper->currentAnimationState() == AnimatingState::OnScreen && score > _currentThreshold) helper->AnimateOut();
}

// A friend counts as beaten even when there was no time to show them.
void FriendGhostHandler::DropPassedTargets(int score) {
    for (; !_targets.empty() && score > _targets.front().score; _targets.pop_front()) {
        if (_targets.front().owner) MissionProgress::Instance().PlayerDidThis(MissionTarget::BeatFriends, 1);
    }
}

void FriendGhostHandler::SetNewFriend() {
    const Target& target = _targets.front();
    _currentThreshold = target.score;
    helper->picture->ShowFriend(target.owner);
    helper->points->SetColor(target.owner ? friendColor : localPlayerColor);
    helper->AnimateIn();
}

}  // namespace dashmere
