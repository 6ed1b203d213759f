/*
 * Reveals a new best score and then the friends it has passed. On creation it takes the list of
 * friends just beaten, derives a state from that list and the log-ins, and starts the routine that
 * shows the parts in turn. The routine hides the optional parts, sets the score, waits a second,
 * and switches on what the state calls for. The state is not calculated again afterwards.
 */
#include "runui/celebration/BragCelebrationHandler.h"

#include "engine/device/Device.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "profile/PlayerInfo.h"
#include "profile/ports/SocialStatus.h"
#include "profile/text/Strings.h"
#include "runui/celebration/CelebrationTweens.h"
#include "social/SocialManager.h"
#include "social/widgets/ShownName.h"

namespace dashmere {

namespace {

constexpr float SECONDS_TO_FRIENDS = 1;
constexpr float FADE_IN_SECONDS = 0.5f;

}  // namespace

ENGINE_COMPONENT(BragCelebrationHandler);

void BragCelebrationHandler::Describe(engine::Fields<BragCelebrationHandler>& fields) {
    using Self = BragCelebrationHandler;
    fields.Required("highScoreLabel", &Self::_highScoreLabel);
    fields.Required("friendPicture", &Self::_friendPicture);
    fields.Required("friendPictureTexture", &Self::_friendPictureTexture);
    fields.Required("firstBeatenFriendLabel", &Self::_firstBeatenFriendLabel);
    fields.Required("beatenFriendsLeftLabel", &Self::_beatenFriendsLeftLabel);
    fields.Required("noFriendsStateGo", &Self::_noFriendsStateGo);
    fields.Required("gcFriendsStateGo", &Self::_gcFriendsStateGo);
    fields.Required("allFriendsStateGo", &Self::_allFriendsStateGo);
    fields.Message("BragBtnClicked", &Self::BragBtnClicked);
    fields.Message("LoginToFacebookBtnClicked", &Self::LoginToFacebookBtnClicked);
}

void BragCelebrationHandler::OnCreate() {
    _surpassedFriends = SocialManager::Instance().FriendsJustBeaten();
    // Needs the list of friends from the line above, and Display in turn reads the state.
    _socialState = CalculateState();
    Start(Display());
}

BragCelebrationHandler::State BragCelebrationHandler::CalculateState() const {
    const SocialStatus& social = SocialStatus::Instance();
    if (_surpassedFriends.empty()) return State::BeatenOnlySelf;
    if (social.facebookIsLoggedIn()) return State::BeatenFriendsOnlineAll;
    const bool hasGameCenter =
        engine::Device::Instance().platform == engine::Platform::IPhone && social.gamecenterIsLoggedIn();
    // Friends may have been passed without either log-in, so BeatenOnlySelf does not mean that the
    // list is empty.
    return hasGameCenter ? State::BeatenFriendsOnlyGcOnline : State::BeatenOnlySelf;
}

engine::Routine BragCelebrationHandler::Display() {
    for (const auto& part : {_friendPicture, _noFriendsStateGo, _gcFriendsStateGo, _allFriendsStateGo})
        part->SetActive(false);
    _highScoreLabel->SetText(std::to_string(PlayerInfo::Instance().highestScore()));
    // A state other than BeatenOnlySelf implies a list with at least one friend, which
    // FetchPicture and ShowBeatenFriends need for `front()`.
    const bool hasBeatenFriends = state() != State::BeatenOnlySelf;
    // Asked for before the wait, which gives the large picture a second to arrive unseen.
    if (hasBeatenFriends) FetchPicture();
    co_await engine::Seconds(SECONDS_TO_FRIENDS);

    if (hasBeatenFriends) ShowBeatenFriends();
    // The Facebook log-in is read anew after the wait. A logged-in player who passed nobody sees
    // none of the three groups, just the score.
    _noFriendsStateGo->SetActive(!hasBeatenFriends && !SocialStatus::Instance().facebookIsLoggedIn());
    _gcFriendsStateGo->SetActive(state() == State::BeatenFriendsOnlyGcOnline);
    _allFriendsStateGo->SetActive(state() == State::BeatenFriendsOnlineAll);
}

// Their small picture stands in until the large one has arrived.
void BragCelebrationHandler::FetchPicture() {
    _friendPictureTexture->texture = _surpassedFriends.front()->image();
    // The answer may come after this object is gone, so the callback captures the picture's
    // reference instead of `this` and tests it. Without a picture in the answer, the small one
    // stays.
    SocialManager::Instance().DownloadLargePictureForUser(
        _surpassedFriends.front(), [portrait = _friendPictureTexture](const FriendPtr&, const SocialPicture& picture) {
            if (portrait && picture) portrait->texture = picture;
        });
}

void BragCelebrationHandler::ShowBeatenFriends() {
    // With three friends passed, the first is named and `others` is 2; with one, it is 0 and the
    // second label stays empty. An empty list would wrap around, as the size is unsigned.
    const std::size_t others = _surpassedFriends.size() - 1;
    _firstBeatenFriendLabel->SetText(ShownName(_surpassedFriends.front()->name()));
    _beatenFriendsLeftLabel->SetText(others > 0 ? Strings::Format(StringID::BRAG_CELEBRATION_FRIENDS_BEAT_LEFT, others)
                                                : "");

    _friendPicture->SetActive(true);
    for (const auto& widget : _friendPicture->GetComponentsInChildren<engine::Widget>()) {
        widget->SetAlpha(0);
        Start(AnimateAlpha(widget, FADE_IN_SECONDS, 1));
    }
}

void BragCelebrationHandler::BragBtnClicked() {
    if (!_surpassedFriends.empty()) SocialManager::Instance().BragFacebook(_surpassedFriends);
}

void BragCelebrationHandler::LoginToFacebookBtnClicked() {
    SocialManager::Instance().FacebookLogin();
}

}  // namespace dashmere
