/*
 * Moves the runner sideways through a routine that is stepped once at the start of a change and
 * then by each call to Advance. ChangeLanes picks the target lane and SlideTo brings the position,
 * the runner's x and the lean there together. A movement queued during a slide is taken up when
 * that slide ends.
 */
#include "core/character/LaneChanger.h"

#include "common/motion/pMath.h"
#include "core/character/Character.h"
#include "engine/base/time/Time.h"
#include "world/track/Track.h"

namespace dashmere {

using namespace engine;

void LaneChanger::Begin(int movement, float duration) {
    change = ChangeLanes(movement, duration);
    change.Step();
}

void LaneChanger::Reset(int lane) {
    // The routine goes first, since a slide left under way would write over the values set here.
    Stop();
    Lean(0);
    character.trackIndex = character.trackIndexTarget = lane;
    character.trackMovement = trackMovementNext = 0;
    trackIndexPosition = static_cast<float>(lane);
}

Routine LaneChanger::ChangeLanes(int movement, float duration) {
    using Direction = Character::OnChangeTrackDirection;
    using Side = Character::StumbleHorizontalHit;

    while (movement != 0) {
        character.trackMovement = movement;
        trackMovementNext = 0;
        // Counted from the target and not from the lane last reached: a movement of -1 halfway
        // from lane 1 to lane 2 leads back to 1.
        const int lane = character.trackIndexTarget + movement;
        const bool isLeft = movement < 0;

        // The direction stays recorded, so that further swipes at the wall are only queued.
        if (lane < 0 || lane >= Track::Instance().numberOfTracks) {
            character.Stumble(Character::StumbleType::Side, isLeft ? Side::Left : Side::Right,
                              Character::StumbleVerticalHit::Middle, "side");
            co_return;
        }

        character.OnChangeTrack(isLeft ? Direction::Left : Direction::Right);
        character.trackIndexTarget = lane;
        co_await SlideTo(lane, isLeft ? -1 : 1, duration);
        character.trackMovement = 0;
        character.trackIndex = lane;
        movement = trackMovementNext;
    }
}

// The frame in which it begins counts, so that a swipe shows at once.
Routine LaneChanger::SlideTo(int lane, float direction, float duration) {
    const float fromPosition = trackIndexPosition, toPosition = static_cast<float>(lane);
    const float fromX = character.x, toX = Track::Instance().GetTrackX(lane);
    const float fromLean = characterRotation;
    // The time shrinks with the distance left, so going from 1.4 back to 1 takes 0.4 of the
    // duration.
    const float seconds = std::abs(toPosition - fromPosition) * duration;
    for (float elapsed = Time::Delta();; elapsed += Time::Delta()) {
        // The last step is exactly 1, which the test below relies on, and a slide of no length
        // gets there without dividing by zero.
        const float t = elapsed < seconds ? elapsed / seconds : 1;
        trackIndexPosition = Lerp(fromPosition, toPosition, t);
        character.x = Lerp(fromX, toX, t);
        Lean(pMath::Bell(t) * direction * characterAngle + Lerp(fromLean, 0, t));
        if (t == 1) co_return;
        co_await NextFrame();
    }
}

void LaneChanger::Lean(float degrees) {
    characterRotation = degrees;
    character.characterRoot->SetLocalRotation(AngleAxis(degrees, UP));
}

}  // namespace dashmere
