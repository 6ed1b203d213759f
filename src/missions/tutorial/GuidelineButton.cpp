/*
 * Runs a button that can carry an icon pointing out a lesson or a new hunt. Enabling it decides
 * from the profile's flags, or from a stored key for the hunt, whether the icon is due, and Update
 * then animates it. A click with the icon showing opens the lesson and records that it was shown;
 * otherwise the click opens the button's usual screen or popup. The decision is made only on
 * enabling, so flags changed later have no effect on the icon until OnEnable runs again.
 */
#include "missions/tutorial/GuidelineButton.h"

#include "engine/base/Log.h"
#include "engine/base/maths/Random.h"
#include "engine/base/text/Numbers.h"
#include "engine/base/text/Text.h"
#include "engine/base/time/Time.h"
#include "engine/device/storage/Preferences.h"
#include "profile/PlayerInfo.h"
#include "profile/text/Strings.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {
namespace {

using namespace engine;
using Type = GuidelineButton::GuidelineButtonType;

constexpr std::string_view NOT_SET_ERROR = "A guideline button wiggler is not set properly.";

// The text table names the hunt, so that each new one is pointed out again.
std::string HuntBubbleKey() {
    // Trimming and lower case keep a mere change of blanks or capitals in the text from counting
    // as a new hunt: \" Eggs \" and \"eggs\" both give \"itemHunteggs\".
    return "itemHunt" + ToLower(Trim(Strings::Get(StringID::WEEKLY_HUNT_BUBBLE_KEY)));
}

// Lets a lesson through only if none that goes before it is waiting, and logs the complaint if one
// is.
bool Unless(bool isAnotherDue, std::string_view complaint) {
    if (isAnotherDue) Log::Info(complaint);
    return !isAnotherDue;
}

// The Facebook lesson is looked at first, and while it is due the collect lesson is not
// considered. Both give way to the hoverboard's, so that one lesson is pointed out at a time.
bool IsFriendsLessonDue(const PlayerInfo& player) {
    if (player.shouldShowFacebookPopup() && !player.hasShownFacebookPopup()) {
        return Unless(player.shouldShowHoverboardPopup(),
                      "Tried to show facebook guideline icon when hoverboard was active");
    }
    if (!player.shouldShowCollectPopup() || player.hasShownCollectPopup()) return false;
    return Unless(player.shouldShowHoverboardPopup() || player.shouldShowFacebookPopup(),
                  "Tried to show collect guideline icon when hoverboard or facebook was active");
}

bool IsMissionsLessonDue(const PlayerInfo& player) {
    if (!player.shouldShowMission1Popup() || player.hasShownMission1Popup()) return false;
    return Unless(
        player.shouldShowHoverboardPopup() || player.shouldShowFacebookPopup() || player.shouldShowCollectPopup(),
        "Tried to show collect guideline icon when hoverboard, facebook, collect or duel was active");
}

// To a player who has only just begun, the hunt is no news.
bool IsHuntNews(const PlayerInfo& player) {
    // The check itself writes the key, so the current hunt stays quiet for this player even after
    // a first score. The next hunt has another key.
    if (player.highestScore() <= 0) Preferences::SetInt(HuntBubbleKey(), 1);
    return !Preferences::HasKey(HuntBubbleKey());
}

void OpenFriendsLesson(PlayerInfo& player, UIScreenController& screens) {
    // With both flags up, only the collect lesson opens, and the Facebook flag stays up for a
    // later enabling.
    if (player.shouldShowCollectPopup()) {
        player.SetDummyFriendShouldShow(true);
        screens.PushScreen(UIScreens::FRIENDS_SCREEN);
        screens.QueuePopup(UIScreens::TUTORIAL_COLLECT_FROM_FRIENDS);
        player.SetHasShownCollectPopup(true);
        player.SetShouldShowCollectPopup(false);
    } else if (player.shouldShowFacebookPopup()) {
        screens.PushScreen(UIScreens::FRIENDS_SCREEN);
        screens.QueuePopup(UIScreens::TUTORIAL_FACEBOOK_POPUP);
        player.SetHasShownFacebookPopup(true);
        player.SetShouldShowFacebookPopup(false);
    }
}

}  // namespace

ENGINE_COMPONENT(GuidelineButton);

void GuidelineButton::Describe(Fields<GuidelineButton>& fields) {
    fields.Required("infoSprite", &GuidelineButton::infoSprite);
    fields.Required("infoSpriteOverlay", &GuidelineButton::infoSpriteOverlay);
    fields.Optional("guidelineButtonType", &GuidelineButton::guidelineButtonType);
    fields.Optional("lessonArea", &GuidelineButton::lessonArea);
    fields.Message("OnClick", &GuidelineButton::OnClick);
}

void GuidelineButton::OnEnable() {
    ShowIcon(false);
    if (ShouldInfoIconShow()) EnableInfoIcon();
}

bool GuidelineButton::ShouldInfoIconShow() const {
    const PlayerInfo& player = PlayerInfo::Instance();
    switch (guidelineButtonType) {
        case Type::hoverboard: return player.shouldShowHoverboardPopup() && !player.hasShownHoverboardPopup();
        case Type::facebookOrCollect: return IsFriendsLessonDue(player);
        case Type::mission1: return IsMissionsLessonDue(player);
        case Type::itemHunt: return IsHuntNews(player);
        case Type::_notSet: Log::Error(NOT_SET_ERROR);
    }
    return false;
}

// The flag set here is also what OnClick goes by when it chooses between the lesson and the usual
// screen.
void GuidelineButton::ShowIcon(bool shown) {
    _showIcon = shown;
    infoSprite->object().SetActive(shown);
    infoSpriteOverlay->object().SetActive(shown);
    if (lessonArea) lessonArea->SetEnabled(shown);
}

void GuidelineButton::EnableInfoIcon() {
    ShowIcon(true);
    // A button enabled again in mid-animation carries on from there, without using up another
    // entrance.
    if (animationState == AnimationState::NONE)
        Begin(TakeScaleIn() ? AnimationState::SCALING : AnimationState::BLINKING);
}

// The icon makes its big entrance once for each of its lessons.
bool GuidelineButton::TakeScaleIn() const {
    // The count is stored under the name of the button's type, so renaming a type would start its
    // entrances afresh.
    const std::string key = std::string(NameOf(guidelineButtonType)) + "hasScaled";
    const int lessons = guidelineButtonType == Type::facebookOrCollect ? 2 : 1;
    const int entrances = Preferences::GetInt(key);
    if (entrances >= lessons) return false;
    // Asking uses up an entrance, so call this only when the answer will be played. The friends
    // button gets true at counts 0 and 1, and from 2 on it only blinks.
    Preferences::SetInt(key, entrances + 1);
    return true;
}

void GuidelineButton::Begin(AnimationState state) {
    animationState = state;
    currentAnimationTime = 0;
    Pose(0, 0);
}

// A growth of 0 is the start scale and 1 is SCALE_MAX_SIZE times that. The flash is the overlay's
// alpha, clamped because callers pass values beyond 1.
void GuidelineButton::Pose(float growth, float flash) {
    const Vec3 scale = Lerp(_startScale, _startScale * SCALE_MAX_SIZE, growth);
    infoSprite->object().SetLocalScale(scale);
    infoSpriteOverlay->object().SetLocalScale(scale);
    infoSpriteOverlay->SetAlpha(std::clamp(flash, 0.0f, 1.0f));
}

// After an optional entrance, the icon alternates between waiting and blinking until a click sets
// the state back to NONE.
void GuidelineButton::Update() {
    const float time = currentAnimationTime;
    switch (animationState) {
        case AnimationState::NONE: return;
        case AnimationState::SCALING: {
            const KeyframeCurve& curve = UIScreenController::Instance().guidelineAnimation;
            Pose(curve.Evaluate(time), curve.Evaluate(time));
            // A curve without keys ends the entrance at once; testing for that first keeps back()
            // from being called on an empty list.
            if (curve.keys().empty() || time >= curve.keys().back().time) Begin(AnimationState::WAITING);
            break;
        }
        case AnimationState::BLINKING:
            // Only the overlay changes here, turning from rise to fall at half of BLINK_DURATION;
            // the icon keeps its start scale.
            Pose(0, time < BLINK_DURATION / 2 ? SmoothStep(0, 2, time) : SmoothStep(2, 0, time));
            if (time >= BLINK_DURATION) Begin(AnimationState::WAITING);
            break;
        case AnimationState::WAITING:
            if (time >= WAIT_DURATION) Begin(AnimationState::BLINKING);
            break;
    }
    // Also runs after a change of state, so the new state's first Update sees one frame's time and
    // not 0.
    currentAnimationTime += Time::Delta();
}

void GuidelineButton::OnClick() {
    if (!_showIcon) return OpenUsual();
    ShowIcon(false);
    // Back to NONE, or EnableInfoIcon would not start an animation for the button's next lesson.
    Begin(AnimationState::NONE);
    OpenLesson();
}

void GuidelineButton::OpenLesson() const {
    PlayerInfo& player = PlayerInfo::Instance();
    UIScreenController& screens = UIScreenController::Instance();
    switch (guidelineButtonType) {
        case Type::hoverboard:
            screens.QueuePopup(UIScreens::TUTORIAL_HOVERBOARDS);
            player.SetHasShownHoverboardPopup(true);
            // The shown flag alone would silence this lesson, but the others check only whether
            // this one should show. Lowering that flag lets them have their turn.
            return player.SetShouldShowHoverboardPopup(false);
        case Type::facebookOrCollect: return OpenFriendsLesson(player, screens);
        case Type::mission1:
            screens.QueuePopup(UIScreens::TUTORIAL_MISSION);
            player.SetHasShownMission1Popup(true);
            return player.SetShouldShowMission1Popup(false);
        case Type::itemHunt:
            // Only the key's presence is tested, so the value does not matter.
            Preferences::SetInt(HuntBubbleKey(), 1);
            return screens.QueuePopup(UIScreens::ITEM_HUNT_POPUP);
        case Type::_notSet: return Log::Error(NOT_SET_ERROR);
    }
}

void GuidelineButton::OpenUsual() const {
    PlayerInfo& player = PlayerInfo::Instance();
    UIScreenController& screens = UIScreenController::Instance();
    switch (guidelineButtonType) {
        case Type::hoverboard: return screens.QueuePopup(UIScreens::HOVERBOARD_POPUP);
        case Type::facebookOrCollect:
            screens.PushScreen(UIScreens::FRIENDS_SCREEN);
            // Going to the friends screen this way also settles the duel introduction and its
            // breadcrumb; the lessons leave those flags alone.
            player.SetHasShownDuelIntroductionPopup(true);
            player.SetShouldShowDuelIntroductionPopup(false);
            return player.SetShouldShowDuelsBreadcrumb(false);
        case Type::mission1: return screens.QueuePopup(UIScreens::MISSION_POPUP);
        case Type::itemHunt: return screens.QueuePopup(UIScreens::ITEM_HUNT_POPUP);
        // Stays silent, as the error was logged when the button was enabled.
        case Type::_notSet: return;
    }
}

void GuidelineButton::SetWiggleNow(bool wiggles) {
    PlayerInfo& player = PlayerInfo::Instance();
    if (guidelineButtonType == Type::hoverboard) {
        player.SetShouldShowHoverboardPopup(wiggles);
        player.SetHasShownHoverboardPopup(!wiggles);
    } else if (guidelineButtonType == Type::facebookOrCollect && Random::Value() > 0.5f) {
        player.SetShouldShowFacebookPopup(true);
        player.SetHasShownFacebookPopup(false);
    } else if (guidelineButtonType == Type::facebookOrCollect) {
        player.SetShouldShowCollectPopup(wiggles);
        player.SetHasShownCollectPopup(!wiggles);
    } else if (guidelineButtonType == Type::mission1) {
        player.SetShouldShowMission1Popup(true);
        player.SetHasShownMission1Popup(!wiggles);
        Log::Info("wiggle mission1 {}", BoolText(wiggles));
    }
    // Decides anew from the changed flags, so the order of lessons still holds: the missions icon
    // stays hidden while the hoverboard's flag is up. For the hunt no flag is changed.
    OnEnable();
}

}  // namespace dashmere
