/*
 * Counts the finished runs and, after every fifth, picks at most one guideline popup for the
 * player. The guides are tried in a fixed order, and the first that returns true ends the round.
 * They only set saved flags: `shouldShow` asks for a popup, and `hasShown` retires it, also when
 * the player turns out not to need it.
 */
#include "engine/base/text/Numbers.h"
#include "profile/PlayerInfo.h"
#include "profile/ports/MissionProgress.h"
#include "profile/ports/SocialStatus.h"

namespace dashmere {
namespace {

constexpr int RUNS_BEFORE_REVIVE_OFFER = 4;
constexpr int RUNS_PER_GUIDELINE = 5;

// A player with a higher multiplier has found the missions without help.
constexpr int HIGHEST_MULTIPLIER_FOR_MISSION_GUIDELINE = 4;

}  // namespace

void PlayerInfo::RunCompleted() {
    Increase(_saved.numberOfRuns);
    Increase(_saved.runsSinceLastGuideline);
    if (numberOfRuns() >= RUNS_BEFORE_REVIVE_OFFER) _saved.isSaveMePopupEnabled = true;
    if (_saved.runsSinceLastGuideline < RUNS_PER_GUIDELINE) return;

    // Reset before the guides are tried, so a round in which none applies still waits five more
    // runs.
    _saved.runsSinceLastGuideline = 0;
    if (!GuideToHoverboards() && !GuideToSocialLogin() && !GuideToMissions()) GuideToFriends();
}

bool PlayerInfo::GuideToHoverboards() {
    if (_saved.hasShownHoverboardPopup) return false;
    // A popup that is still waiting keeps its turn and holds back the guides after it.
    if (_saved.shouldShowHoverboardPopup) return true;

    const int used = MissionProgress::Instance().GetNumberOfHoverboardsUsed();
    const int leftOfTheFirst = engine::SaturatingSubtract(ProfileRecord::HOVERBOARDS_OF_A_NEW_PLAYER, used);
    // If a new player starts with 3 boards and has used 1, then 2 left means none were gained, and
    // the popup is due. Any other number means the player already knows how to get boards.
    if (used != 0 && GetUpgradeAmount(PowerupType::hoverboard) != leftOfTheFirst) {
        _saved.hasShownHoverboardPopup = true;
        return false;
    }
    _saved.shouldShowHoverboardPopup = true;
    _saved.shouldShowFacebookPopup = false;
    _saved.shouldShowCollectPopup = false;
    _saved.shouldShowMission1Popup = false;
    _saved.shouldShowMission2Popup = false;
    return true;
}

bool PlayerInfo::GuideToSocialLogin() {
    if (hasShownFacebookPopup() || hasPayedOutFacebook() || SocialStatus::Instance().facebookIsLoggedIn()) return false;
    _saved.shouldShowFacebookPopup = true;
    return true;
}

bool PlayerInfo::GuideToMissions() {
    if (_saved.hasShownMission1Popup) return false;
    const bool isNeeded = rawMultiplier() <= HIGHEST_MULTIPLIER_FOR_MISSION_GUIDELINE;
    _saved.shouldShowMission1Popup = isNeeded;
    // With the multiplier above the limit the guide is retired for good, even if its popup was
    // still waiting.
    _saved.hasShownMission1Popup = !isNeeded;
    return isNeeded;
}

void PlayerInfo::GuideToFriends() {
    if (_saved.hasShownCollectPopup) return;
    if (_saved.hasCollectedFromFriends) {
        _saved.hasShownCollectPopup = true;
        _saved.shouldShowCollectPopup = false;
        // While offline nothing is changed, so a later round tries again.
        _saved.dummyFriendShouldShow = false;
    } else if (Globals::GetLoginState() != Globals::LogInState::Offline) {
        _saved.shouldShowCollectPopup = true;
    }
}

bool PlayerInfo::ShouldShowStickersForCharacterThemes() const {
    return hasShownHoverboardPopup() && hasShownFacebookPopup() && hasShownMission1Popup();
}

bool PlayerInfo::ShouldShowStickersForHoverboars() const {
    return hasShownHoverboardPopup() || hasShownCollectPopup() || hasShownFacebookPopup() || hasShownMission1Popup();
}

void PlayerInfo::BreadCrumbShownOnFrontPage() {
    Increase(_saved.numberOfBreadCrumbsShownOnFrontPage);
}

}  // namespace dashmere
