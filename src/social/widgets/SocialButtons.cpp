/*
 * Handles the clicks of four separate buttons: inviting through Facebook, explaining Game Center,
 * logging out of Facebook and switching messages. They share no state of their own; each asks
 * SocialManager or Settings afresh when it is clicked or shown. The two settings rows also redraw
 * themselves when enabled, so they follow changes made elsewhere while hidden.
 */
#include "social/widgets/SocialButtons.h"

#include "common/device/DeviceUtility.h"
#include "engine/widgets/Label.h"
#include "profile/Settings.h"
#include "profile/text/Strings.h"
#include "social/SocialManager.h"
#include "social/friends/CachedLeaderboard.h"
#include "ui/navigation/UIScreenController.h"
#include "ui/widgets/buttons/UIButtonOverlayOff.h"

namespace dashmere {

ENGINE_COMPONENT(FacebookInviteButton);
ENGINE_COMPONENT(GameCenterFrontButton);
ENGINE_COMPONENT(FBLogOutButton);
ENGINE_COMPONENT(NotificationsButton);

void FacebookInviteButton::Describe(engine::Fields<FacebookInviteButton>& fields) {
    fields.Message("OnClick", &FacebookInviteButton::OnClick);
}

void FacebookInviteButton::OnClick() {
    SocialManager& social = SocialManager::Instance();
    if (social.facebookIsLoggedIn()) {
        social.RecommendAppFacebook();
    } else {
        // The result goes to the screen controller and not to this button. Nothing is recommended
        // after the login; that takes another click.
        social.FacebookLogin(engine::Bind(&UIScreenController::Instance(), &UIScreenController::FacebookLogIn));
    }
}

void GameCenterFrontButton::Describe(engine::Fields<GameCenterFrontButton>& fields) {
    fields.Message("OnClick", &GameCenterFrontButton::OnClick);
}

void GameCenterFrontButton::OnClick() {
    engine::Log::Info("Game Center button clicked");
    const SocialManager& social = SocialManager::Instance();
    // The explanation is only for a player who is logged out and has no login view to be shown.
    if (social.gamecenterIsLoggedIn() || social.hasGameCenterShowLoginView()) return;
    DeviceUtility::showNativePopup("Game Center Disabled", "Sign in with the Game Center application to enable", "Ok");
}

void FBLogOutButton::Describe(engine::Fields<FBLogOutButton>& fields) {
    fields.Required("title", &FBLogOutButton::_title);
    fields.Required("description", &FBLogOutButton::_description);
    fields.Message("OnClick", &FBLogOutButton::OnClick);
}

void FBLogOutButton::OnEnable() {
    _title->SetText(Strings::Get(StringID::SETTINGS_POPUP_FB_LOG_OUT_TITLE));
    _description->SetText(Strings::Get(StringID::SETTINGS_POPUP_FB_LOG_OUT_DESC));
    // Undoes the not-available state that OnClick leaves behind, since the same row is used again.
    GetComponent<UIButtonOverlayOff>()->GoToNormalState();
}

void FBLogOutButton::OnClick() {
    SocialManager::Instance().FacebookLogout();
    // The cache is kept apart from the login, so its Facebook friends have to be removed
    // separately.
    CachedLeaderboard::RemoveFacebookFriends();
    _title->SetText(Strings::Get(StringID::SETTINGS_POPUP_FB_LOGGED_OUT));
    _description->SetText("");
    GetComponent<UIButtonOverlayOff>()->GoToNotAvailableState();
}

void NotificationsButton::OnDisable() {
    Settings::UpdateOptionMessagesIfNeeded();
}

void NotificationsButton::Click() {
    Settings::SetOptionMessages(!Settings::optionMessages());
    SetupButton();
}

void NotificationsButton::SetupButton() {
    const bool isOn = Settings::optionMessages();
    ShowOption(isOn, Strings::Get(isOn ? StringID::SETTINGS_POPUP_MESSAGES_ON : StringID::SETTINGS_POPUP_MESSAGES_OFF));
    // Tested only when the row is enabled or clicked. A request that ends in between does not free
    // the button by itself.
    GetComponent<UIButtonOverlayOff>()->SetAvailable(
        !SocialManager::Instance().requestInvolvingDevicetokenInProgress());
}

}  // namespace dashmere
