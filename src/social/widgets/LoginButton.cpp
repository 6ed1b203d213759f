/*
 * Turns the state of Facebook or Game Center into what a login button shows and whether it can be
 * touched. Changes reach it through handlers, which Facebook's button adds when created and Game
 * Center's whenever enabled; each then reads the present state once, to catch up. Everything
 * visible goes through Show, which picks one state object and sets touch to match. A touch runs
 * OnClick and then the service's own Click, whose outcome comes back through those handlers, a
 * login callback or the delayed retry.
 */
#include "social/widgets/LoginButton.h"

#include "common/device/DeviceUtility.h"
#include "duels/service/DuelManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/touch/TouchArea.h"
#include "profile/Globals.h"
#include "profile/text/Strings.h"
#include "social/SocialManager.h"
#include "social/gamecenter/SocialManagerIOS.h"
#include "ui/navigation/UIScreenController.h"
#include "ui/widgets/buttons/UIButtonOverlayOff.h"

namespace dashmere {
namespace {

// Long enough for the player to see that it has tried.
constexpr float RETRY_DELAY = 2;

SocialManager& Social() {
    return SocialManager::Instance();
}

}  // namespace

ENGINE_COMPONENT(FacebookLoginButtonOnline);
ENGINE_COMPONENT(GameCenterButton);

// The state objects and the bonus label are tested before use because they are optional. The look
// is required, so Show uses it untested.
void LoginButton::Describe(engine::Fields<LoginButton>& fields) {
    fields.Optional("loginState", &LoginButton::loginState);
    fields.Optional("connectingState", &LoginButton::connectingState);
    fields.Optional("downloadingDuelsState", &LoginButton::downloadingDuelsState);
    fields.Optional("couldNotConnectState", &LoginButton::couldNotConnectState);
    fields.Optional("tryAgainState", &LoginButton::tryAgainState);
    fields.Optional("bonusLabel", &LoginButton::bonusLabel);
    fields.Required("look", &LoginButton::look);
    fields.Message("OnClick", &LoginButton::OnClick);
}

void LoginButton::Init(bool isLoggedIn) {
    Show(isLoggedIn ? State::TryAgain : State::LogIn);
}

void LoginButton::ShowBonus(int coins) {
    if (bonusLabel) bonusLabel->SetText(Strings::Format(StringID::SOCIAL_BUTTON_FEEDBACK_LOGIN_3, coins));
}

void LoginButton::Show(State state) {
    using ButtonType = UIButtonOverlayOff::ButtonType;
    // The order must be that of State, whose value is the index: CouldNotConnect is 3 and so finds
    // couldNotConnectState. A new state needs its place in both.
    const std::array objects{loginState, connectingState, downloadingDuelsState, couldNotConnectState, tryAgainState};
    // If the object for a state is missing, the last one shown stays, with its look, rather than
    // leaving the button blank. Touch is still set for the new state below.
    if (const auto& shown = objects[static_cast<std::size_t>(state)]) {
        for (const auto& stateObject : objects) {
            if (stateObject) stateObject->SetActive(stateObject == shown);
        }
        look->SetButtonType(state == State::LogIn ? ButtonType::Secondary : ButtonType::SocialGrey);
    }
    SetTouchable(state == State::LogIn || state == State::TryAgain);
}

// The grey look is already that of a button that cannot be used.
void LoginButton::SetTouchable(bool isTouchable) {
    // The flag and the touch area change together. OnClick tests the flag as well, since it is
    // reached as a message.
    _isTouchable = isTouchable;
    GetComponent<engine::TouchArea>()->SetEnabled(isTouchable);
}

void LoginButton::OnClick() {
    if (_isTouchable) Click();
}

// Nothing looks at the state again after the wait, so try-again replaces whatever was shown during
// those two seconds.
engine::Routine LoginButton::OfferRetry() {
    co_await engine::RealSeconds(RETRY_DELAY);
    Show(State::TryAgain);
}

void FacebookLoginButtonOnline::Describe(engine::Fields<FacebookLoginButtonOnline>& fields) {
    fields.Inherit<LoginButton>();
    fields.Optional("shouldWaitForDuels", &FacebookLoginButtonOnline::shouldWaitForDuels);
}

void FacebookLoginButtonOnline::OnCreate() {
    ShowBonus(Globals::BONUS_FACEBOOK);
    Social().AddFacebookStateChangedHandler(this, &FacebookLoginButtonOnline::OnFacebookStateChanged);
    Social().AddFriendsConsolidatedHandler(this, &FacebookLoginButtonOnline::OnFriendsConsolidated);
    if (shouldWaitForDuels) {
        // The manager's state is read when the refresh ends, not when the handler is added.
        DuelManager::Instance().onDuelRefreshCompleted.Add(
            this, [this] { OnDuelRefreshCompleted(DuelManager::Instance().state() == DuelManagerState::Error); });
    }
    OnFacebookStateChanged();
}

// A login that is under way already cannot be joined, so the player may ask again when it should have ended.
void FacebookLoginButtonOnline::Click() {
    // Shown before the login is asked for, so that a state set during that call is not
    // overwritten. When the call gives false, only the delay brings the button back.
    Show(State::Connecting);
    if (!Social().FacebookLogin(engine::Bind(this, &FacebookLoginButtonOnline::OnLoginCompleted))) OfferRetrySoon();
}

// Other states change nothing here: the end of a login is handled by OnLoginCompleted and
// OnFriendsConsolidated.
void FacebookLoginButtonOnline::OnFacebookStateChanged() {
    const SocialManager::FacebookState state = Social().facebookState();
    if (state == SocialManager::FacebookState::Error) {
        Show(State::TryAgain);
    } else if (state == SocialManager::FacebookState::LoggingIn) {
        Show(shouldWaitForDuels ? State::DownloadingDuels : State::Connecting);
    }
}

void FacebookLoginButtonOnline::OnLoginCompleted(bool success) {
    if (success) {
        UIScreenController::Instance().FacebookLogIn(true);
    } else {
        OfferRetrySoon();
    }
}

void FacebookLoginButtonOnline::OnFriendsConsolidated() {
    if (Social().facebookIsLoggedIn() && !Social().hasFacebookFriends()) Show(State::CouldNotConnect);
}

void FacebookLoginButtonOnline::OnDuelRefreshCompleted(bool hasFailed) {
    if (hasFailed) {
        Show(State::CouldNotConnect);
    } else {
        // Only touch comes back; the state object and the look stay as they were last shown.
        SetTouchable(true);
    }
}

void GameCenterButton::OnCreate() {
    ShowBonus(Globals::BONUS_GAMECENTER);
}

void GameCenterButton::OnEnable() {
    Social().AddFriendsConsolidatedHandler(this, &GameCenterButton::OnFriendsConsolidated);
    SocialManagerIOS::Instance().AddGameCenterStateChangedHandler(this, &GameCenterButton::OnGameCenterStateChanged);
    // Changes made while the button was disabled were not heard, so the present state is read now.
    OnGameCenterStateChanged();
}

void GameCenterButton::OnDisable() {
    // This one test guards both removals: once the iOS manager is gone, neither manager is asked
    // for.
    if (!SocialManagerIOS::isInstanced()) return;
    SocialManagerIOS::Instance().RemoveGameCenterStateChangedHandler(this, &GameCenterButton::OnGameCenterStateChanged);
    Social().RemoveFriendsConsolidatedHandler(this, &GameCenterButton::OnFriendsConsolidated);
}

void GameCenterButton::Click() {
    // A player who is already logged in starts no new login. The button shows that it is
    // connecting and offers another try two seconds later.
    if (Social().gamecenterIsLoggedIn()) {
        Show(State::Connecting);
        OfferRetrySoon();
    } else if (Social().hasGameCenterShowLoginView()) {
        Social().ShowGameCenterLoginView();
    } else {
        DeviceUtility::showNativePopup(Strings::Get(StringID::GAME_CENTER_BUTTON_NATIVE_POPUP_TITILE),
                                       Strings::Get(StringID::GAME_CENTER_BUTTON_NATIVE_POPUP_MESSAGE),
                                       Strings::Get(StringID::GAME_CENTER_BUTTON_NATIVE_POPUP_OK));
    }
}

void GameCenterButton::OnGameCenterStateChanged() {
    // Asked first, so that the log-in state is not offered while authentication may still succeed.
    // Once it is done and the player is logged in, the button stays as it is.
    if (!SocialManagerIOS::Instance().IsDoneAuthenticating()) {
        Show(State::Connecting);
    } else if (Social().gamecenterIsLoggedOut()) {
        Show(State::LogIn);
    }
}

void GameCenterButton::OnFriendsConsolidated() {
    if (Social().gamecenterIsLoggedIn() && !Social().hasGameCenterFriends()) Show(State::CouldNotConnect);
}

}  // namespace dashmere
