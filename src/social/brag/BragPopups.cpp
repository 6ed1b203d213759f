/*
 * Drives the popups in which a player brags about a new best, from the first question to the two
 * ways of doing it. The question queues BragPopup, whose buttons are drawn from the login state
 * and from two flags in GameStats, so what was done earlier shows as used when it opens again. The
 * list of passed friends belongs to FriendHandlerBrag. Once both flags are set, the popup closes
 * and tells that panel to end the bragging.
 */
#include "social/brag/BragPopups.h"

#include "core/GameStats.h"
#include "engine/widgets/Label.h"
#include "profile/text/Strings.h"
#include "social/SocialManager.h"
#include "social/brag/FriendHandlerBrag.h"
#include "ui/navigation/UIScreenController.h"
#include "ui/widgets/buttons/UIButtonOverlayOff.h"

namespace dashmere {

ENGINE_COMPONENT(BragButtonHelper);
ENGINE_COMPONENT(BragSendHelper);
ENGINE_COMPONENT(UIPreBragPopupHelper);
ENGINE_COMPONENT(BragPopup);
ENGINE_COMPONENT(UISlideInBrag);

void BragButtonHelper::EnableButton() {
    // The look and the flag change together here; setting buttonEnabled alone would leave the
    // button looking as before.
    GetComponent<UIButtonOverlayOff>()->GoToNormalState();
    buttonEnabled = true;
}

void BragButtonHelper::DisableButton() {
    GetComponent<UIButtonOverlayOff>()->GoToNotAvailableState();
    buttonEnabled = false;
}

void BragSendHelper::Describe(engine::Fields<BragSendHelper>& fields) {
    fields.Required("line1", &BragSendHelper::line1);
    fields.Required("line2", &BragSendHelper::line2);
    fields.Required("line3", &BragSendHelper::line3);
}

void BragSendHelper::Show(bool isAvailable, std::string_view first, std::string_view second, std::string_view third) {
    line1->SetText(first);
    line2->SetText(second);
    line3->SetText(third);
    GetComponent<UIButtonOverlayOff>()->SetAvailable(isAvailable);

    // The lines that are in use stand in the middle.
    const float pitch = line2->object().localPosition().y - line3->object().localPosition().y;
    // The lines fill from the top, so each empty one lowers the block by half a pitch. With a
    // pitch of 20, three lines stay at 0, two move to -10 and one moves to -20.
    line1->object().parent()->SetLocalY(-pitch / 2 * static_cast<float>(second.empty() + third.empty()));
}

void UIPreBragPopupHelper::Describe(engine::Fields<UIPreBragPopupHelper>& fields) {
    fields.Inherit<UIScreen>();
    fields.Required("description", &UIPreBragPopupHelper::description);
    fields.Message("BragClicked", &UIPreBragPopupHelper::BragClicked);
    fields.Message("CloseClicked", &UIPreBragPopupHelper::CloseClicked);
}

void UIPreBragPopupHelper::Show() {
    UIScreen::Show();
    const auto panel = FriendHandlerBrag::Instance();
    // Instance can be null when no panel has been created, and the text then comes from
    // StringID::Null.
    description->SetText(Strings::Get(panel ? panel->preBragPopupString : StringID::Null));
}

void UIPreBragPopupHelper::BragClicked() {
    UIScreenController::Instance().QueuePopup(UIScreens::BRAG_POPUP);
    CloseClicked();
}

void UIPreBragPopupHelper::CloseClicked() {
    UIScreenController::Instance().ClosePopup();
}

void BragPopup::Describe(engine::Fields<BragPopup>& fields) {
    fields.Inherit<UIScreen>();
    fields.Required("SendMessageButton", &BragPopup::SendMessageButton);
    fields.Required("FacebookBragButton", &BragPopup::FacebookBragButton);
    fields.Message("SendMessageButtonClicked", &BragPopup::SendMessageButtonClicked);
    fields.Message("FacebookBragButtonClicked", &BragPopup::FacebookBragButtonClicked);
}

void BragPopup::Show() {
    UIScreen::Show();
    SetupMessageButton();
    SetupFacebookButton();
}

void BragPopup::SetupMessageButton() {
    using enum StringID;
    // The flag is often set before the popup opens, because FriendHandlerBrag sends the messages
    // itself when it finds that the player has gained a place.
    if (GameStats::Instance().bragNotifyDone) {
        return SendMessageButton->Show(false, Strings::Get(BRAG_POPUP_SEND_MESSAGE_LINE4));
    }
    const std::size_t passed = FriendHandlerBrag::Instance()->bragList().size();
    // The number of friends passed follows the second line's text, as in "(3)" for three entries
    // in the list.
    SendMessageButton->Show(true, Strings::Get(BRAG_POPUP_SEND_MESSAGE_LINE5),
                            fmt::format("{} ({})", Strings::Get(BRAG_POPUP_SEND_MESSAGE_LINE6), passed),
                            Strings::Get(BRAG_POPUP_SEND_MESSAGE_LINE7));
}

void BragPopup::SetupFacebookButton() {
    using enum StringID;
    const auto show = [this](bool isAvailable, StringID first, StringID second) {
        FacebookBragButton->Show(isAvailable, Strings::Get(first), Strings::Get(second));
    };
    // The login is tested first, so a player who is logged out is offered the login even if a post
    // has already been made.
    if (!SocialManager::Instance().facebookIsLoggedIn()) {
        show(true, BRAG_POPUP_FACEBOOK_BRAG_5, BRAG_POPUP_FACEBOOK_BRAG_6);
    } else if (!GameStats::Instance().bragFacebookDone) {
        show(true, BRAG_POPUP_FACEBOOK_BRAG_3, BRAG_POPUP_FACEBOOK_BRAG_4);
    } else {
        show(false, BRAG_POPUP_FACEBOOK_BRAG_1, BRAG_POPUP_FACEBOOK_BRAG_2);
    }
}

void BragPopup::SendMessageButtonClicked() {
    // This sets bragNotifyDone, which CheckCompletion reads below, so it has to come first.
    FriendHandlerBrag::Instance()->BragNotifyFriends();
    SendMessageButton->Show(false, Strings::Get(StringID::BRAG_POPUP_MESSAGE_BUTTON));
    CheckCompletion();
}

void BragPopup::FacebookBragButtonClicked() {
    SocialManager& social = SocialManager::Instance();
    if (social.facebookIsLoggedIn()) {
        social.BragFacebook(FriendHandlerBrag::Instance()->bragList());
        // Marked as done without waiting for the post's outcome, and before the button is drawn
        // again, which turns it grey.
        GameStats::Instance().bragFacebookDone = true;
    } else {
        // The click only logs in. Posting takes another click, for which OnLoginCompleted changes
        // the button's text.
        social.FacebookLogin(engine::Bind(this, &BragPopup::OnLoginCompleted));
    }
    SetupFacebookButton();
    CheckCompletion();
}

void BragPopup::OnLoginCompleted(bool success) {
    // After a failed login the button keeps its offer to log in, so the player can try again.
    if (success) SetupFacebookButton();
}

void BragPopup::CheckCompletion() {
    // Using one way leaves the popup open for the other.
    if (!GameStats::Instance().bragFacebookDone || !GameStats::Instance().bragNotifyDone) return;
    UIScreenController::Instance().ClosePopup();
    FriendHandlerBrag::Instance()->CompletedBrag();
}

}  // namespace dashmere
