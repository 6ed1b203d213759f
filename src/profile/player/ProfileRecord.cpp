/*
 * Builds a new player's record from the defaults, then adds three hoverboards and switches on two
 * duel hints.
 */
#include "profile/player/ProfileRecord.h"

namespace dashmere {

ProfileRecord ProfileRecord::ForNewPlayer() {
    ProfileRecord record;
    record.upgradeAmounts[PowerupType::hoverboard] = HOVERBOARDS_OF_A_NEW_PLAYER;
    record.shouldShowDuelIntroductionPopup = true;
    record.shouldShowDuelsBreadcrumb = true;
    return record;
}

}  // namespace dashmere
