/*
 * Springs the front screen's button groups in and holds popups and interstitial adverts back until
 * that is done. Show starts triggerTween, and the end of the first group's spring calls
 * TweensHaveFinishedAnimating, which tells the listeners, offers the popups and then opens the
 * advert location. Later calls of Show skip the springs and go straight to the popups, with the
 * adverts a frame behind. Disabling the screen closes the location again. The small components at
 * the end open a menu and fill in the high score and version labels.
 */
#include "ui/screens/FrontScreen.h"

#include <algorithm>

#include "common/device/DeviceUtility.h"
#include "engine/base/text/TextFormat.h"
#include "engine/device/Device.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/motion/Spring.h"
#include "engine/widgets/touch/TouchArea.h"
#include "missions/events/DZEventsManager.h"
#include "missions/events/DZEventsPopup.h"
#include "missions/hunt/WeeklyHuntManager.h"
#include "monetisation/interstitials/ScreenAdsManager.h"
#include "monetisation/shop/discounts/DiscountButton.h"
#include "profile/PlayerInfo.h"
#include "profile/ports/SpecialEvents.h"
#include "runui/rewards/RewardManager.h"
#include "ui/navigation/UIScreenController.h"
#include "ui/screens/Prompts.h"
#include "ui/widgets/GlobalColors.h"

namespace dashmere {
namespace {

constexpr float SPRING_IN_DELAY = 0.5f;
constexpr float SPRING_STRENGTH = 5;

// Held by engine::Service and not by the screen, so that the static HaveButtonsTweened and
// tweensHaveFinishedAnimating work without a screen at hand. The flag is raised at the end of the
// springs and is not lowered here again.
struct SpringIn {
    bool buttonsHaveTweened = false;
    engine::Event<> tweensHaveFinishedAnimating;
};

void AllowInterstitial(bool allowed) {
    const Location location = InterstitialLocations::GetLocation(LocationID::front_screen_after_tweens);
    ScreenAdsManager::Instance().EnableShowLocation(location, allowed);
}

// An advert would cover the popup and leave only its own buttons within reach.
void AllowInterstitialUnlessAPopupShows() {
    if (!UIScreenController::Instance().isShowingPopup()) AllowInterstitial(true);
}

bool IsOnTop() {
    return UIScreenController::Instance().GetTopScreenName() == UIScreens::FRONT_SCREEN;
}

}  // namespace

ENGINE_COMPONENT(FrontScreen);
ENGINE_COMPONENT(FrontscreenMenuButton);
ENGINE_COMPONENT(FrontHighscoreLabel);
ENGINE_COMPONENT(UIVersionLabel);

void FrontScreen::Describe(engine::Fields<FrontScreen>& fields) {
    fields.Inherit<UIScreen>();
    fields.Required("corners", &FrontScreen::corners);
    fields.Required("gameobjectsToTween", &FrontScreen::gameobjectsToTween);
    fields.Required("startButtonCollider", &FrontScreen::startButtonCollider);
    fields.Required("discountSticker", &FrontScreen::discountSticker);
    fields.Required("showEventsPopupBtn", &FrontScreen::_showEventsPopupBtn);
    fields.Optional("huntAmountLabel", &FrontScreen::_huntAmountLabel);
    fields.Optional("huntButtonOutline", &FrontScreen::_huntButtonOutlineTrans);
    fields.Optional("gameServiceButton", &FrontScreen::gameServiceButton);
}

bool FrontScreen::HaveButtonsTweened() {
    return engine::Service<SpringIn>().buttonsHaveTweened;
}

engine::Event<>& FrontScreen::tweensHaveFinishedAnimating() {
    return engine::Service<SpringIn>().tweensHaveFinishedAnimating;
}

void FrontScreen::OnCreate() {
    // The groups stay hidden until triggerTween brings them in.
    for (const auto& group : gameobjectsToTween) group->SetActive(false);
}

void FrontScreen::OnEnable() {
    DZEventsManager::AddOnEventStartedHandler(this, &FrontScreen::CheckTheEventsButtonState);
    DZEventsManager::AddOnEventFinishedHandler(this, &FrontScreen::CheckTheEventsButtonState);
    UIScreenController& screens = UIScreenController::Instance();
    screens.OnApplicationResumed.Add(this, &FrontScreen::HideEventsPopupButton);
    screens.OnLastPopupClosed.Add(this, &FrontScreen::ReEnableInterstitialShowLocation);
    screens.OnPopupShown.Add(this, &FrontScreen::DisableInterstitialShowLocation);
    UpdateHuntLabel();
    // Asked again at each enable, so the corners turn up on the first one after the tutorial is
    // completed.
    for (const auto& corner : corners) corner->SetActive(PlayerInfo::Instance().tutorialCompleted());
}

void FrontScreen::OnDisable() {
    DZEventsManager::RemoveOnEventStartedHandler(this, &FrontScreen::CheckTheEventsButtonState);
    DZEventsManager::RemoveOnEventFinishedHandler(this, &FrontScreen::CheckTheEventsButtonState);
    // The event handlers above come off in any case; the rest needs the controller and is skipped
    // when there is none.
    if (!UIScreenController::isInstanced()) return;
    UIScreenController& screens = UIScreenController::Instance();
    screens.OnApplicationResumed.RemoveAll(this);
    screens.OnLastPopupClosed.RemoveAll(this);
    screens.OnPopupShown.RemoveAll(this);
    // Otherwise the location would stay open to adverts while another screen shows.
    AllowInterstitial(false);
}

void FrontScreen::OnApplicationPause(bool paused) {
    // Only the return from the background matters: events, sales and the hunt may have moved on
    // meanwhile.
    if (paused) return;
    UpdateHuntLabel();
    CheckTheEventsButtonState();
    HandlePopups();
    CheckForDiscountButton();
}

// A spring-in that was cut short before it began, by a celebration or another screen, is begun again.
void FrontScreen::Show() {
    UIScreen::Show();
    // True only once triggerTween has run to its end. A Show during its half-second delay
    // therefore starts no second routine and offers no popups; they come from
    // TweensHaveFinishedAnimating instead.
    if (_hasTriggeredTweens) {
        HandlePopups();
        Start(AllowInterstitialAfterTheScreenChange());
    } else if (!_springIn.isRunning()) {
        _springIn = Start(triggerTween());
    }
    CheckForDiscountButton();
    RewardManager::PayoutNonMysteryBoxRewards();
    CheckTheEventsButtonState();
    if (gameServiceButton)
        gameServiceButton->SetActive(engine::Device::Instance().platform == engine::Platform::IPhone);
}

engine::Routine FrontScreen::triggerTween() {
    co_await engine::Seconds(SPRING_IN_DELAY);
    CheckTheEventsButtonState();
    for (const auto& group : gameobjectsToTween) {
        group->SetActive(true);
        const auto spring = engine::Spring::Begin(*group, engine::Vec3(0), SPRING_STRENGTH);
        // Only the first group reports its end, so that the listeners and popups are not set off
        // once for each group. The list must not be empty, or buttonsHaveTweened would stay false
        // and adverts would wait for a later Show.
        if (group == gameobjectsToTween.front())
            spring->onFinished.Add(this, &FrontScreen::TweensHaveFinishedAnimating);
    }
    CheckForDiscountButton();
    co_await engine::NextFrame();
    startButtonCollider->SetEnabled(true);
    // Set last, so that a routine stopped before this point leaves it false and the next Show
    // starts over.
    _hasTriggeredTweens = true;
}

// The screen change that shows this screen goes on to queue popups of its own, such as a login bonus or the missions
// tutorial, and the advert would cover them.
engine::Routine FrontScreen::AllowInterstitialAfterTheScreenChange() {
    co_await engine::NextFrame();
    AllowInterstitialUnlessAPopupShows();
}

void FrontScreen::TweensHaveFinishedAnimating() {
    // The flag goes up before the event, so that a listener that asks HaveButtonsTweened gets
    // true. The popups come before the advert check, which has to see one that they have just
    // opened.
    engine::Service<SpringIn>().buttonsHaveTweened = true;
    tweensHaveFinishedAnimating()();
    HandlePopups();
    AllowInterstitialUnlessAPopupShows();
}

void FrontScreen::HandlePopups() {
    UpdateApp::ShowIfNeeded();
    DZEventsPopup::ShowIfNeeded();
}

// The jackpot event's badge takes the sticker's place.
void FrontScreen::CheckForDiscountButton() {
    // Either discount is enough for the sticker.
    const bool isOnSale = DiscountButton::DiscountDoubleCoins() || DiscountButton::DiscountInCoinShop();
    discountSticker->SetActive(isOnSale && SpecialEvents::Instance().ActiveEventType() != DZEventType::BiggerJackpot);
    discountSticker->GetComponentInChildren<engine::Sprite>()->SetColor(GlobalColors::DISCOUNT_STICKER_COLOR);
    for (const auto& label : discountSticker->GetComponentsInChildren<engine::Label>()) {
        label->SetColor(GlobalColors::DISCOUNT_STICKER_LABEL_COLOR);
    }
}

void FrontScreen::CheckTheEventsButtonState() {
    _showEventsPopupBtn->SetActive(SpecialEvents::Instance().ActiveEventType() != DZEventType::None);
}

void FrontScreen::HideEventsPopupButton() {
    // Looks again only at a button that is showing, so this can take it away but not bring it
    // back.
    if (_showEventsPopupBtn->activeSelf()) CheckTheEventsButtonState();
}

void FrontScreen::UpdateHuntLabel() {
    // The label is optional, but with one the outline has to be set as well, since the label is
    // placed by it below.
    if (!_huntAmountLabel) return;
    const auto prize = WeeklyHuntManager::GetPrizeDataForPeriod(WeeklyHuntManager::GetActivePeriode());
    _huntAmountLabel->SetEnabled(WeeklyHuntManager::IsHuntStillActive());
    // Finds beyond the goal do not show: 12 of 10 reads 10/10. The goal must not be negative, as
    // std::clamp needs its bounds in order.
    const int collected = std::clamp(prize.itemsCollected, 0, prize.itemsToColect);
    _huntAmountLabel->SetText(engine::FormatText("{0}/{1}", collected, prize.itemsToColect));
    engine::Object& label = _huntAmountLabel->object();
    // Takes x and y from the outline but keeps the label's own z, and with it its depth.
    label.SetLocalPosition({engine::Vec2(_huntButtonOutlineTrans->localPosition()), label.localPosition().z});
}

void FrontScreen::DisableInterstitialShowLocation() {
    // A popup over some other screen leaves this screen's advert location alone.
    if (IsOnTop()) AllowInterstitial(false);
}

void FrontScreen::ReEnableInterstitialShowLocation() {
    if (IsOnTop()) AllowInterstitial(true);
}

void FrontscreenMenuButton::Describe(engine::Fields<FrontscreenMenuButton>& fields) {
    fields.Required("relevantmenu", &FrontscreenMenuButton::relevantmenu);
    fields.Message("OnClick", &FrontscreenMenuButton::OnClick);
}

void FrontscreenMenuButton::OnClick() {
    const UIScreens::LastScreens last = UIScreens::Last();
    // Each menu opens at the screen last recorded for it. There is no default case, so that
    // compilers can warn about a new MenuType left out here.
    switch (relevantmenu) {
        case MenuType::FriendMenu: return UIScreenController::Instance().PushScreen(last.friendsMenu_lastScreen);
        case MenuType::MeMenu: return UIScreenController::Instance().PushScreen(last.meMenu_lastScreen);
        case MenuType::ShopMenu: return UIScreenController::Instance().PushScreen(last.shopMenu_lastScreen);
        case MenuType::_notset: return;
    }
}

void FrontHighscoreLabel::OnEnable() {
    PlayerInfo::Instance().onHighScoreChanged.Add(this, &FrontHighscoreLabel::UpdateHighScore);
    // The score may have changed while the label was disabled and not listening.
    UpdateHighScore();
}

void FrontHighscoreLabel::OnDisable() {
    PlayerInfo::Instance().onHighScoreChanged.RemoveAll(this);
}

void FrontHighscoreLabel::UpdateHighScore() {
    // Pads to four digits: 42 reads 0042, while 12345 stays as it is.
    GetComponent<engine::Label>()->SetText(engine::FormatText("{0:0000}", PlayerInfo::Instance().highestScore()));
}

void UIVersionLabel::OnStart() {
    GetComponent<engine::Label>()->SetText("v" + DeviceUtility::GetBundleVersion());
}

}  // namespace dashmere
