/*
 * Listens to the duel manager's badge number while enabled, and shows it as an icon with a label
 * when it is positive and the current screen leaves room for it. The screen and the login state
 * are looked at only when a number arrives or the component is enabled.
 */
#include "duels/widgets/DuelsNotificationHelper.h"

#include "duels/service/DuelManager.h"
#include "engine/widgets/Label.h"
#include "profile/Globals.h"
#include "profile/PlayerInfo.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {
namespace {

// On the front screen a guidance icon may have the badge's place.
bool IsBadgeWelcome() {
    const std::string screen = UIScreenController::Instance().GetTopScreenName();
    // A search within the name, so a screen whose name merely contains that of the duels screen is
    // ruled out too.
    if (screen.find(UIScreens::DUELS_SCREEN) != std::string::npos) return false;
    if (Globals::GetLoginState() == Globals::LogInState::Offline) return false;
    const PlayerInfo& player = PlayerInfo::Instance();
    return screen != UIScreens::FRONT_SCREEN ||
           !(player.shouldShowCollectPopup() || player.shouldShowFacebookPopup() || player.shouldShowDuelsBreadcrumb());
}

}  // namespace

ENGINE_COMPONENT(DuelsNotificationHelper);

void DuelsNotificationHelper::Describe(engine::Fields<DuelsNotificationHelper>& fields) {
    fields.Required("notificationIcon", &DuelsNotificationHelper::notificationIcon);
    fields.Required("notificationLabel", &DuelsNotificationHelper::notificationLabel);
}

void DuelsNotificationHelper::OnEnable() {
    DuelManager::Instance().onBadgeNumberChanged.Add(this, &DuelsNotificationHelper::ShowNumber);
    // Changes made while the badge was disabled were not heard, so the current number is fetched
    // here.
    ShowNumber(DuelManager::Instance().GetBadgeNumber());
}

void DuelsNotificationHelper::OnDisable() {
    DuelManager::Instance().onBadgeNumberChanged.RemoveAll(this);
}

void DuelsNotificationHelper::ShowNumber(int number) {
    const bool isShown = number > 0 && IsBadgeWelcome();
    notificationIcon->SetActive(isShown);
    notificationLabel->object().SetActive(isShown);
    notificationLabel->SetText(std::to_string(number));
}

}  // namespace dashmere
