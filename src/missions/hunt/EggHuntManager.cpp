/*
 * Keeps a count of seasonal eggs in the player's profile and unlocks the hoverboard once that
 * count reaches the board's catalogue price. The count lives in PlayerInfo, and the class itself
 * owns only the event for listeners. A pickup stores the new count, then tries the unlock, then
 * raises the event, so listeners find both results in place.
 */
#include "missions/hunt/EggHuntManager.h"

#include "common/analytics/Flurry.h"
#include "engine/base/Services.h"
#include "engine/base/text/Numbers.h"
#include "engine/base/text/Text.h"
#include "profile/PlayerInfo.h"
#include "profile/text/Strings.h"

namespace dashmere {
namespace {

struct EggListeners {
    engine::Event<> countUpdated;
};

}  // namespace

bool EggHuntManager::HasEggHuntExpired() {
    return !PlayerInfo::Instance().isBoardActive(HOVERBOARDTYPE);
}

int EggHuntManager::GetCurrentNumberOfEggs() {
    return PlayerInfo::Instance().amountOfSeasonalEggs();
}

int EggHuntManager::GetMaximumNumberOfEggs() {
    return Hoverboards::boardData.at(HOVERBOARDTYPE).price;
}

void EggHuntManager::EggPickedUp() {
    PlayerInfo::Instance().SetAmountOfSeasonalEggs(engine::SaturatingAdd(GetCurrentNumberOfEggs(), 1));
    // True only for the pickup that unlocks the board. Later eggs still raise the count, but the
    // purchase is not logged again.
    if (TryToUnlockEggBoard()) {
        std::string name = Strings::Get(Hoverboards::boardData.at(HOVERBOARDTYPE).name);
        name.replace(0, 1, engine::ToUpper(name.substr(0, 1)));
        Flurry::LogEventWithAParameter(Flurry::EVENT_HOVERBOARD_BOUGHT, Flurry::EVENT_ARGKEY_ID, name);
    }
    EggCountUpdated()();
}

engine::Event<>& EggHuntManager::EggCountUpdated() {
    return engine::Service<EggListeners>().countUpdated;
}

bool EggHuntManager::CanUnlockEgg() {
    return GetCurrentNumberOfEggs() >= GetMaximumNumberOfEggs() &&
           !PlayerInfo::Instance().isHoverboardUnlocked(HOVERBOARDTYPE);
}

bool EggHuntManager::TryToUnlockEggBoard() {
    if (!CanUnlockEgg()) return false;
    PlayerInfo::Instance().UnlockHoverboard(HOVERBOARDTYPE);
    return true;
}

}  // namespace dashmere
