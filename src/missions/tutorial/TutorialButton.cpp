/*
 * Gives a lesson popup's button its effect: with the Ok action it first acts on the lesson that
 * its type names, otherwise it only closes the popup. A lesson can lead to the missions popup, to
 * the friends screen or to a gift of hoverboards. The gift is static, so TutorialHoverboardPopup
 * hands it out as well.
 */
#include "missions/tutorial/TutorialButton.h"

#include "engine/base/Log.h"
#include "profile/PlayerInfo.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {

ENGINE_COMPONENT(TutorialButton);

void TutorialButton::Describe(engine::Fields<TutorialButton>& fields) {
    fields.Optional("buttonAction", &TutorialButton::buttonAction);
    fields.Optional("tutorialType", &TutorialButton::tutorialType);
    fields.Message("OnClick", &TutorialButton::OnClick);
}

void TutorialButton::GiveFreeHoverboards() {
    PlayerInfo::Instance().IncreaseUpgradeAmount(PowerupType::hoverboard, NUMBER_OF_FREE_HOVERBOARDS);
    PlayerInfo::Instance().SaveIfDirty();
    UIScreenController::Instance().QueuePopup(UIScreens::HOVERBOARD_POPUP);
}

void TutorialButton::OnClick() {
    // The follow-up is requested while this popup is still open. Closing comes afterwards whatever
    // Accept did, even when the type was never set.
    if (buttonAction == ButtonAction::Ok) Accept();
    UIScreenController::Instance().ClosePopup();
}

void TutorialButton::Accept() const {
    switch (tutorialType) {
        case TutorialPopupType::Missions1:
        case TutorialPopupType::Missions2:
        case TutorialPopupType::ChangeLogEndGame:
            return UIScreenController::Instance().QueuePopup(UIScreens::MISSION_POPUP);
        case TutorialPopupType::CollectFromFriends:
            // Set before the screen is pushed, so the flag already holds when the friends screen
            // opens. Facebook takes the same path without it.
            PlayerInfo::Instance().SetDummyFriendShouldShow(true);
            [[fallthrough]];
        case TutorialPopupType::Facebook: return UIScreenController::Instance().PushScreen(UIScreens::FRIENDS_SCREEN);
        case TutorialPopupType::Hoverboards: return GiveFreeHoverboards();
        case TutorialPopupType::ChangeLog: return;
        case TutorialPopupType::_notSet: return engine::Log::Error("tutorialType was not defined in {}", name());
    }
}

}  // namespace dashmere
