/*
 * Offers the login button, with or without word of the bonus, and waits for a change in Game
 * Center. The handler is registered only while the component is enabled. When the state is
 * anything but logged out, the online page that matches the top screen is pushed.
 */
#include "social/screens/OfflineScreen.h"

#include "profile/PlayerInfo.h"
#include "social/gamecenter/SocialManagerIOS.h"
#include "social/widgets/LoginButton.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {

ENGINE_COMPONENT(OfflineScreen);

void OfflineScreen::Describe(engine::Fields<OfflineScreen>& fields) {
    fields.Inherit<UIScreen>();
    fields.Required("facebookButton", &OfflineScreen::facebookButton);
    fields.Required("FacebookBonus", &OfflineScreen::FacebookBonus);
    fields.Required("FacebookNoBonus", &OfflineScreen::FacebookNoBonus);
}

void OfflineScreen::OnEnable() {
    SocialManagerIOS::Instance().AddGameCenterStateChangedHandler(this, &OfflineScreen::GameCenterStateChanged);
}

void OfflineScreen::OnDisable() {
    // On the way out the manager may be gone already, and with it the registration.
    if (!SocialManagerIOS::isInstanced()) return;
    SocialManagerIOS::Instance().RemoveGameCenterStateChangedHandler(this, &OfflineScreen::GameCenterStateChanged);
}

void OfflineScreen::Show() {
    UIScreen::Show();
    const bool isBonusPaid = PlayerInfo::Instance().hasPayedOutFacebook();
    FacebookBonus->SetActive(!isBonusPaid);
    FacebookNoBonus->SetActive(isBonusPaid);
    facebookButton->Init(false);
}

void OfflineScreen::GameCenterStateChanged() {
    if (isLive() && SocialManagerIOS::Instance().gameCenterState() != SocialManagerIOS::GCState::LoggedOut) {
        PushOnlineVersionOfThisScreen();
    }
}

void OfflineScreen::PushOnlineVersionOfThisScreen() {
    UIScreenController& screens = UIScreenController::Instance();
    const std::string top = screens.GetTopScreenName();
    for (const std::string page : {UIScreens::FRIENDS_SCREEN, UIScreens::LEADERBOARD_SCREEN}) {
        // The prefix finds which of the two pages is on top; the second test keeps its online page
        // from being pushed again.
        if (top.starts_with(page) && top != page + "_online") screens.PushScreen(page + "_online");
    }
}

}  // namespace dashmere
