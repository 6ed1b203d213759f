/*
 * Fills the lesson popups when they are shown and carries out their buttons. The base class shows
 * the character and gives both buttons the same course: report the press, then close. The derived
 * popups put their own action before that course or replace it altogether. Show has to come before
 * a button press, since the hoverboard popup chooses there the name under which the press is
 * reported.
 */
#include "missions/tutorial/TutorialPopups.h"

#include "common/analytics/Flurry.h"
#include "missions/sets/Achievements.h"
#include "missions/tutorial/TutorialButton.h"
#include "monetisation/shop/coins/DoubleCoinUpgradeHelper.h"
#include "profile/PlayerInfo.h"
#include "social/SocialManager.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {
namespace {

// One set of texts for the hoverboard popup, with the name that its button presses are reported
// under.
struct HoverboardLesson {
    const char* topTitle;
    const char* bottomTitle;
    const char* subTitle;
    const char* line2Big;
    const char* line2Small;
    const char* screenType;
};

// The 3 in these texts is typed in by hand. It has to agree with
// TutorialButton::NUMBER_OF_FREE_HOVERBOARDS, which sets how many are really given.
constexpr HoverboardLesson OUT_OF_BOARDS = {"Out of",
                                            "Boards?",
                                            "Here's 3 to\nget you going!",
                                            "Have another GO!",
                                            "Get a flying start with 3 FREE Boards",
                                            "GuidelineHoverboardNeverBought"};
constexpr HoverboardLesson NEVER_RIDDEN = {"Need",
                                           "Help?",
                                           "Use the\nHOVERBOARDS!",
                                           "How to ACTIVATE?",
                                           "DOUBLE TAP while running",
                                           "GuidelineHoverboardNeverUsed"};

}  // namespace

ENGINE_COMPONENT(TutorialCollectFromFriendsPopup);
ENGINE_COMPONENT(TutorialMissionPopup);
ENGINE_COMPONENT(TutorialEndGameMissionPopup);
ENGINE_COMPONENT(TutorialHoverboardPopup);
ENGINE_COMPONENT(TutorialFaceBookPopup);
ENGINE_COMPONENT(TutorialDoubleCoinsPopup);

void TutorialPopup::Describe(engine::Fields<TutorialPopup>& fields) {
    fields.Inherit<UIScreen>();
    fields.Required("character", &TutorialPopup::character);
    fields.Message("OkClicked", &TutorialPopup::OkClicked);
    fields.Message("CloseClicked", &TutorialPopup::CloseClicked);
}

void TutorialPopup::Show() {
    CharacterPopup::Show();
    SetCharacter(character);
}

void TutorialPopup::OkClicked() {
    ReportOk();
    UIScreenController::Instance().ClosePopup();
}

void TutorialPopup::CloseClicked() {
    ReportClose();
    UIScreenController::Instance().ClosePopup();
}

// The missions popup is queued before the base class closes this one. The end-of-game popup
// inherits the same behaviour.
void TutorialMissionPopup::OkClicked() {
    UIScreenController::Instance().QueuePopup(UIScreens::MISSION_POPUP);
    TutorialPopup::OkClicked();
}

void TutorialHoverboardPopup::Describe(engine::Fields<TutorialHoverboardPopup>& fields) {
    fields.Inherit<TutorialPopup>();
    fields.Required("topTitle", &TutorialHoverboardPopup::topTitle);
    fields.Required("bottomTitle", &TutorialHoverboardPopup::bottomTitle);
    fields.Required("subTitle", &TutorialHoverboardPopup::subTitle);
    fields.Required("line2Big", &TutorialHoverboardPopup::line2Big);
    fields.Required("line2Small", &TutorialHoverboardPopup::line2Small);
}

void TutorialHoverboardPopup::Show() {
    TutorialPopup::Show();
    // The count of rides decides: with 0 the player is told how to activate a board, with 1 or
    // more that the boards have run out.
    const HoverboardLesson& lesson =
        Achievements::Instance().GetNumberOfHoverboardsUsed() > 0 ? OUT_OF_BOARDS : NEVER_RIDDEN;
    topTitle->SetText(lesson.topTitle);
    bottomTitle->SetText(lesson.bottomTitle);
    subTitle->SetText(lesson.subTitle);
    line2Big->SetText(lesson.line2Big);
    line2Small->SetText(lesson.line2Small);
    // Kept for Leave, which runs later and appends it to the event's prefix.
    hoverboardScreenType = lesson.screenType;
}

// Replaces the base class's handling of both buttons, so ReportOk and ReportClose are not called
// here. The boards are given whether the player accepts or closes; isAccepted only selects which
// event is logged.
void TutorialHoverboardPopup::Leave(bool isAccepted) {
    TutorialButton::GiveFreeHoverboards();
    const auto report = isAccepted ? Flurry::LogOkPressedOnPopup : Flurry::LogClosePressedOnPopup;
    report(Flurry::EVENT_POPUPSCREEN_CHANGED_PREFIX + hoverboardScreenType);
    UIScreenController::Instance().ClosePopup();
}

void TutorialFaceBookPopup::Describe(engine::Fields<TutorialFaceBookPopup>& fields) {
    fields.Inherit<TutorialPopup>();
    fields.Required("topLabel", &TutorialFaceBookPopup::topLabel);
    fields.Required("rewardLine", &TutorialFaceBookPopup::rewardLine);
    fields.Required("rewardAmount", &TutorialFaceBookPopup::rewardAmount);
}

void TutorialFaceBookPopup::Show() {
    TutorialPopup::Show();
    // Once the bonus has been paid, the reward line is hidden and the top label moves from 9.5 to
    // 0.5, as it then stands alone.
    const bool isPaid = PlayerInfo::Instance().hasPayedOutFacebook();
    topLabel->SetLocalY(isPaid ? Y_LINE1_NO_REWARD : Y_LINE1_WITH_REWARD);
    rewardLine->SetActive(!isPaid);
    rewardAmount->SetText(std::to_string(Globals::BONUS_FACEBOOK));
}

void TutorialFaceBookPopup::OkClicked() {
    // The callback is bound to the screen controller and not to this popup, which closes right
    // after the login has been requested.
    SocialManager::Instance().FacebookLogin(
        engine::Bind(&UIScreenController::Instance(), &UIScreenController::FacebookLogIn));
    TutorialPopup::OkClicked();
}

void TutorialDoubleCoinsPopup::Describe(engine::Fields<TutorialDoubleCoinsPopup>& fields) {
    fields.Inherit<TutorialPopup>();
    fields.Required("doubleCoinsPrefab", &TutorialDoubleCoinsPopup::doubleCoinsPrefab);
    fields.Required("buttonPlace", &TutorialDoubleCoinsPopup::buttonPlace);
}

void TutorialDoubleCoinsPopup::Show() {
    TutorialPopup::Show();
    // The button is made on the first Show and kept. Without this check, each further Show would
    // put another one in the same place.
    if (doubleCoins) return;
    doubleCoins = doubleCoinsPrefab->Instantiate(buttonPlace);
    doubleCoins->GetComponent<DoubleCoinUpgradeHelper>()->Init();
}

// Only closes: unlike the base class, it does not call ReportClose.
void TutorialDoubleCoinsPopup::CloseClicked() {
    UIScreenController::Instance().ClosePopup();
}

}  // namespace dashmere
