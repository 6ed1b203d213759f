/*
 * Animates the eyes in two parts from Update: closed lids that show for a moment at random
 * intervals, and pupils that follow a target by texture offset. AnimateEyes turns both on and lets
 * PlaceFocus put the target where the screen wants it. While the target is in view it is moved to
 * random points around that place, and the angles from the head to it become the offset. Crossing
 * the edge of the view centres or frees the pupils and forces a blink, which ties the two parts
 * together.
 */
#include "presentation/avatars/AvatarEyeAnimation.h"

#include <cmath>

#include "common/motion/pTween.h"
#include "engine/base/Log.h"
#include "engine/base/maths/Random.h"
#include "engine/base/time/Time.h"

namespace dashmere {

using namespace engine;

namespace {

constexpr std::string_view NO_TARGET = "please add a gameobject in targetPosition";

// Having lost the target, the eyes find it again only this many radians further in, so they do not flicker at the edge.
constexpr float CONE_MARGIN = 0.1f;

}  // namespace

ENGINE_COMPONENT(AvatarEyeAnimation);

void AvatarEyeAnimation::Describe(Fields<AvatarEyeAnimation>& fields) {
    fields.Optional("animate", &AvatarEyeAnimation::animate);
    fields.Optional("closedEyes", &AvatarEyeAnimation::closedEyes);
    fields.Optional("blinkTime", &AvatarEyeAnimation::blinkTime);
    fields.Optional("blinkWaitTimeMin", &AvatarEyeAnimation::blinkWaitTimeMin);
    fields.Optional("blinkWaitTimeMax", &AvatarEyeAnimation::blinkWaitTimeMax);
    fields.Optional("animatedEyes", &AvatarEyeAnimation::animatedEyes);
    fields.Optional("headboneTransform", &AvatarEyeAnimation::headboneTransform);
    fields.Optional("shiftEyeHorizontalLimit", &AvatarEyeAnimation::shiftEyeHorizontalLimit);
    fields.Optional("shiftEyeVerticalLimit", &AvatarEyeAnimation::shiftEyeVerticalLimit);
    fields.Optional("shiftEyeHorizontalMultiplier", &AvatarEyeAnimation::shiftEyeHorizontalMultiplier);
    fields.Optional("shiftEyeVerticalMultiplier", &AvatarEyeAnimation::shiftEyeVerticalMultiplier);
    fields.Optional("targetPosition", &AvatarEyeAnimation::targetPosition);
    fields.Optional("testTargetPoint", &AvatarEyeAnimation::testTargetPoint);
    fields.Optional("characterMenuFocusPointOffset", &AvatarEyeAnimation::characterMenuFocusPointOffset);
    fields.Optional("popupMenuFocusPointOffset", &AvatarEyeAnimation::popupMenuFocusPointOffset);
    fields.Optional("boardMenuFocusPointOffset", &AvatarEyeAnimation::boardMenuFocusPointOffset);
    fields.Optional("duelsScreenFocusPointOffset", &AvatarEyeAnimation::duelsScreenFocusPointOffset);
    fields.Optional("maxLookOffset", &AvatarEyeAnimation::maxLookOffset);
    fields.Optional("timeToMoveFocus", &AvatarEyeAnimation::timeToMoveFocus);
    fields.Optional("timeBetweenFocusShiftMin", &AvatarEyeAnimation::timeBetweenFocusShiftMin);
    fields.Optional("timeBetweenFocusShiftMax", &AvatarEyeAnimation::timeBetweenFocusShiftMax);
}

void AvatarEyeAnimation::OnStart() {
    // Starts with the full cone; the margin comes off only once a target has been lost.
    currentHorizontalLimit = shiftEyeHorizontalLimit;
    currentVerticalLimit = shiftEyeVerticalLimit;
    if (animatedEyes) animatedEyesMaterial = animatedEyes->material();
    ScheduleBlink(Random::Range(blinkWaitTimeMin, blinkWaitTimeMax));

    // A test point takes the place of the configured target, and from here on it is moved and
    // destroyed like one.
    if (testTargetPoint) {
        targetPosition = testTargetPoint;
        targetPosition->LookAt(object().position());
    } else if (!targetPosition) {
        Log::Warning(NO_TARGET);
    }
}

void AvatarEyeAnimation::OnDestroy() {
    // PlaceFocus may have put the target under another parent or under none, so it cannot be left
    // to go with this object.
    if (targetPosition) targetPosition->Destroy();
}

void AvatarEyeAnimation::AnimateEyes(ModelScreen modelScreen) {
    animate = true;
    switch (modelScreen) {
        case ModelScreen::Character:
        // Without a parent the offset is not relative to the model or the screen's root. The duel
        // popup below is the case that does pass a root.
        case ModelScreen::CelebrationCharacterUnlock: return PlaceFocus(nullptr, characterMenuFocusPointOffset);
        case ModelScreen::Popup: return PlaceFocus(nullptr, popupMenuFocusPointOffset);
        case ModelScreen::Boards:
        case ModelScreen::CelebrationBoardUnlock: return PlaceFocus(nullptr, boardMenuFocusPointOffset);
        case ModelScreen::DuelResultPopup: return PlaceFocus(_duelsScreensPrefab, duelsScreenFocusPointOffset);
        // These screens turn the eyes on but leave the focus where it was last placed.
        case ModelScreen::GameOver:
        case ModelScreen::TutorialPopup:
        case ModelScreen::CelebrationHighScore: return;
    }
}

void AvatarEyeAnimation::DuelsScreenAnimateEyes(const Ref<Object>& root, Vec3 offset) {
    // Both values must be stored before AnimateEyes, which reads them when it places the focus.
    _duelsScreensPrefab = root;
    duelsScreenFocusPointOffset = offset;
    AnimateEyes(ModelScreen::DuelResultPopup);
}

void AvatarEyeAnimation::PlaceFocus(const Ref<Object>& parent, Vec3 position) {
    if (!targetPosition) return Log::Warning(NO_TARGET);
    targetPosition->SetParent(parent);
    targetPosition->SetLocalPosition(position);
    targetPosition->LookAt(object().position());
    // Later glances are drawn around this point and not around the previous glance, so they cannot
    // wander off.
    originalPosition = position;
}

void AvatarEyeAnimation::Update() {
    if (animatedEyes) animatedEyes->SetEnabled(animate);
    if (animate) {
        if (closedEyes) UpdateEyeBlinking();
        if (animatedEyesMaterial && headboneTransform && targetPosition) UpdateAnimatedEyes();
    } else if (closedEyes) {
        // Stopping in the middle of a blink would otherwise leave the lids showing.
        closedEyes->SetEnabled(false);
    }
}

// Goes through waiting, closed and open again by comparing the clock with two times. Scheduled at
// 10 s with a wait of 2 s and a blinkTime of 0.1 s, the lids show from 12 s until 12.1 s; the
// first frame after that hides them and draws the next wait. A frame that jumps past both times
// shows no blink at all. If the limits are the wrong way round, the lids stay as they are.
void AvatarEyeAnimation::UpdateEyeBlinking() {
    if (blinkWaitTimeMax < blinkWaitTimeMin) {
        return Log::Info("AvatarEyeAnimation: You need to make blinkWaitTimeMax larger then or equal blinkWaitTimeMin");
    }
    if (Time::Now() < blinkWaitEndTime) return;
    const bool isClosed = Time::Now() < blinkEndTime;
    closedEyes->SetEnabled(isClosed);
    if (!isClosed) ScheduleBlink(Random::Range(blinkWaitTimeMin, blinkWaitTimeMax));
}

void AvatarEyeAnimation::ScheduleBlink(float wait) {
    // A wait of zero, as ForceBlink asks for, replaces whatever was scheduled and makes the closed
    // time begin now.
    blinkWaitEndTime = Time::Now() + wait;
    blinkEndTime = blinkWaitEndTime + blinkTime;
}

void AvatarEyeAnimation::UpdateAnimatedEyes() {
    // This goes by the previous frame's answer, so the target holds still while it is out of view.
    if (useFocuPoint) UpdateGetNewFocusPoint();
    // Taken from the target to the head, because the face looks along -z: a target straight ahead
    // then has a positive z and angles of zero. One 200 units ahead and 20 to the side gives about
    // 0.1 radians, which a multiplier of 0.1 turns into an offset of 0.01. A target behind the
    // head comes out near pi, well past the default limits.
    const Vec3 sight =
        headboneTransform->InverseTransformDirection(headboneTransform->position() - targetPosition->position());
    const Vec2 angles(std::atan2(sight.x, sight.z), std::atan2(sight.y, sight.z));

    useFocuPoint = std::abs(angles.x) <= currentHorizontalLimit && std::abs(angles.y) <= currentVerticalLimit;
    // `shiftToFocusBlink` holds the last answer, so this runs only when the answer changes. With a
    // limit of 0.5, a target lost at 0.51 is found again at 0.4, not at 0.49. As the flag starts
    // out false, a target in view on the first frame also causes a blink.
    if (std::exchange(shiftToFocusBlink, useFocuPoint) != useFocuPoint) {
        const float margin = useFocuPoint ? 0 : CONE_MARGIN;
        currentHorizontalLimit = shiftEyeHorizontalLimit - margin;
        currentVerticalLimit = shiftEyeVerticalLimit - margin;
        ForceBlink();
    }
    if (!useFocuPoint) return ResetEyes();
    const Vec2 offsetVector = angles * Vec2(shiftEyeHorizontalMultiplier, shiftEyeVerticalMultiplier);
    animatedEyesMaterial->SetTextureOffset(Material::MAIN_TEXTURE, offsetVector);
}

void AvatarEyeAnimation::ResetEyes() {
    if (animatedEyesMaterial) animatedEyesMaterial->SetTextureOffset(Material::MAIN_TEXTURE, Vec2(0));
}

void AvatarEyeAnimation::UpdateGetNewFocusPoint() {
    if (Time::Now() <= endTimeToShift) return;
    ShiftFocusPoint(GetFocusPoint());
    endTimeToShift = Time::Now() + Random::Range(timeBetweenFocusShiftMin, timeBetweenFocusShiftMax);
}

// With a centre of (10, -80, -200) and a maxLookOffset of (10, 10), x falls between 0 and 20 and y
// between -90 and -70. The depth does not change.
Vec3 AvatarEyeAnimation::GetFocusPoint() const {
    return originalPosition +
           Vec3{Random::Range(-maxLookOffset.x, maxLookOffset.x), Random::Range(-maxLookOffset.y, maxLookOffset.y), 0};
}

void AvatarEyeAnimation::ShiftFocusPoint(Vec3 focusPoint) {
    // `from` is taken when the move begins, so the target leaves from where it stands. The target
    // is tested at each step because it may be gone before the tween ends.
    Start(pTween::To(timeToMoveFocus, [this, from = targetPosition->localPosition(), focusPoint](float t) {
        if (targetPosition) targetPosition->SetLocalPosition(Lerp(from, focusPoint, t));
    }));
}

}  // namespace dashmere
