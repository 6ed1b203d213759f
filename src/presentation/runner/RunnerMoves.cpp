// Which clip the runner plays for each move and mishap, and how it gets there. The numbers are fades, in seconds.

#include <tuple>

#include "common/motion/pTween.h"
#include "core/Game.h"
#include "core/camera/CharacterCamera.h"
#include "engine/base/time/Time.h"
#include "engine/physics/CharacterController.h"
#include "presentation/runner/CharacterModel.h"
#include "presentation/runner/CharacterRendering.h"
#include "presentation/runner/CharacterRenderingEffects.h"
#include "world/powerups/SuperSneakers.h"
#include "world/powerups/flight/Jetpack.h"
#include "world/powerups/flight/PogoStick.h"
#include "world/powerups/hoverboard/Hoverboard.h"

namespace dashmere {

using namespace engine;

namespace {

constexpr float DRAG_SECONDS = 0.5f;
constexpr double DRAG_DEPTH_BELOW_CAMERA = 33;
constexpr float CATCH_BLEND_SECONDS = 0.2f;

}  // namespace

// Sends the same clip name to runner and board; the board's part looks up its own name for it and
// is skipped if there is no board animation.
void CharacterRendering::FadeBoth(const std::string& clip, float seconds) {
    characterAnimation->CrossFade(clip, seconds);
    FadeBoard(clip, seconds);
}

void CharacterRendering::QueueBoth(const std::string& clip, float seconds) {
    characterAnimation->CrossFadeQueued(clip, seconds);
    QueueBoard(clip, seconds);
}

void CharacterRendering::FadeBoard(const std::string& clip, float seconds) {
    if (hoverboardAnimation) hoverboardAnimation->CrossFade(GetHoverboardAnimationName(clip), seconds);
}

void CharacterRendering::QueueBoard(const std::string& clip, float seconds) {
    if (hoverboardAnimation) hoverboardAnimation->CrossFadeQueued(GetHoverboardAnimationName(clip), seconds);
}

// Sets the speed on the clip's state and hands the name back, so the call can wrap a choice of
// clip. The state keeps that speed afterwards: at a game speed of 1.3 a run paced here plays at
// 1.3, or at 1 when isFixed. A name without a state passes through unchanged.
std::string CharacterRendering::Paced(const std::string& clip, bool isFixed) const {
    const Ref<AnimationState> state = characterAnimation->State(clip);
    if (state) state->speed = isFixed ? 1 : game->NormalizedGameSpeed();
    return clip;
}

// Asks the game's modifiers, where the jump, hang time and landing handlers read
// hoverboard->isActive instead.
bool CharacterRendering::IsBoardModifierOn() const {
    return game->modifiers.IsActive(hoverboard);
}

float CharacterRendering::RunFade() const {
    return IsBoardModifierOn() ? 0.4f : 0.02f;
}

// Falling, jumping and rolling have clips of their own that a run must not cut short.
void CharacterRendering::OnRun() {
    if (character->isFalling || character->isJumping || character->isRolling) return;
    const bool isGrounded = character->characterController->isGrounded();
    // The speed is set even off the ground, where the clip is not played; super sneakers fix it at
    // 1 only on the ground.
    const std::string run = Paced(animations.Run(), isGrounded && superSneakers->isActive);
    if (isGrounded) FadeBoth(run, Animation::DEFAULT_FADE);
}

void CharacterRendering::OnChangeTrack(Character::OnChangeTrackDirection direction) {
    const bool isCarried = hoverboard->isActive || jetpack->isActive;
    // In the air or on the pogo stick no dodge is played, and at most the run is queued.
    if (character->characterController->isGrounded() && !pogostick->isActive) {
        const bool isLeft = direction == Character::OnChangeTrackDirection::Left;
        const std::string dodge = Paced(isLeft ? animations.DodgeLeft() : animations.DodgeRight(), isCarried);
        characterAnimation->CrossFade(dodge, 0.02f);
        if (hoverboard->isActive) FadeBoard(dodge, 0.02f);
    }
    // A jump in progress is left to its hang time and landing, so no run is queued behind it.
    if (character->isJumping) return;
    const std::string run = Paced(animations.Run(), isCarried);
    characterAnimation->CrossFadeQueued(run, RunFade());
    if (hoverboard->isActive) QueueBoard(run, 0.02f);
}

// A ride that ends in the air has put the runner's own clips back before it says so.
void CharacterRendering::ChooseJump(const Animations::Names& onFoot) {
    if (hoverboard->isActive && currentHoverboard) {
        // Both names come from one draw, so OnHangtime can use the one that fits this jump. On a
        // board onFoot is not consulted, even for a double jump.
        std::tie(jumpAnimation, hangtimeAnimation) = animations.HoverboardJump();
        FadeBoard(jumpAnimation, 0.15f);
    } else {
        jumpAnimation = Animations::GetRandomAnimationName(onFoot);
    }
}

void CharacterRendering::OnJump() {
    ChooseJump(animations.JUMP);
    characterAnimation->CrossFade(jumpAnimation, 0.15f);
}

void CharacterRendering::OnDoubleJump() {
    // OnHangtime takes this flag and clears it, to choose between the two kinds of hang time.
    isDoublejump = true;
    characterRenderingEffects->PlayDoubleJumpThruster();
    ChooseJump(animations.DOUBLEJUMP);
    // Play cuts in at once, where the first jump fades over 0.15 seconds.
    characterAnimation->Play(jumpAnimation);
}

// A board's jump has chosen its own hang time already.
void CharacterRendering::OnHangtime() {
    if (character->isRolling) return;
    const bool followsDoubleJump = std::exchange(isDoublejump, false);
    if (!hoverboard->isActive || hangtimeAnimation.empty()) {
        hangtimeAnimation = followsDoubleJump ? animations.DoubleHangtime() : animations.Hangtime();
    }
    FadeBoth(hangtimeAnimation, 0.3f);
}

void CharacterRendering::OnLanding() {
    // Paced comes before the rolling check, so the run has its speed set even when a roll keeps
    // this landing from playing.
    const std::string run = Paced(animations.Run(), superSneakers->isActive);
    if (character->isRolling) return;
    if (hoverboard->isActive) {
        // Above ground a grind's landing is played, its name built from the draw: grind becomes
        // grind_land.
        FadeBoth(character->IsAboveGround() ? animations.Grind() + "_land" : animations.Land(), 0.1f);
        QueueBoth(run, 0.2f);
    } else {
        characterAnimation->CrossFade(animations.Land(), 0.05f);
        characterAnimation->CrossFadeQueued(run, 0.1f);
    }
}

void CharacterRendering::OnRoll() {
    Start(OnRollPlayAnimation());
}

// Plays the roll and waits beside it before ending the character's roll, so that the rolling state
// lasts as long as the clip.
Routine CharacterRendering::OnRollPlayAnimation() {
    // Kept in a variable, since a second draw could name another variant than the one whose state
    // is watched below.
    const std::string roll = animations.Roll();
    const std::string run = Paced(animations.Run(), superSneakers->isActive);
    if (hoverboard->isActive) {
        FadeBoth(roll, 0.1f);
        QueueBoth(run, 0.2f);
    } else {
        characterAnimation->CrossFade(roll, 0.1f);
        characterAnimation->PlayQueued(run);
    }

    // The wait ends when the clip's length has passed or its state is disabled earlier; without a
    // state it ends at once.
    const Ref<AnimationState> state = characterAnimation->State(roll);
    const double endTime = Time::Now() + (state ? state->length() : 0);
    while (Time::Now() < endTime && state && state->enabled) co_await NextFrame();
    character->EndRoll();
}

void CharacterRendering::OnChangeIsGrounded(bool isGrounded) {
    characterModel->shadow->SetEnabled(isGrounded);
}

void CharacterRendering::HandleOnMegaHeadstart() {
    characterAnimation->Play(animations.DoubleHeadstart());
    characterAnimation->PlayQueued(animations.Run());
}

void CharacterRendering::OnStumble(StumbleType type, HorizontalHit horizontal, VerticalHit vertical,
                                   const std::string& colliderName) {
    // These cases come first, so the side and height of the hit do not matter to them.
    if (type == StumbleType::Bush || colliderName == "lightSignal" || colliderName == "powerbox") {
        return Trip(animations.StumbleMix());
    }
    if (type == StumbleType::Side) return StumbleSideways(horizontal);

    const bool isRiding = IsBoardModifierOn();
    // Hits from straight left or right use the corner clips on a board and the side clips on foot;
    // corner hits use the corner clips either way.
    switch (horizontal) {
        case HorizontalHit::Left:
            return Lurch(isRiding ? animations.StumbleLeftCorner() : animations.StumbleLeftSide());
        case HorizontalHit::LeftCorner: return Lurch(animations.StumbleLeftCorner());
        case HorizontalHit::Center: return StumbleHeadOn(vertical);
        case HorizontalHit::RightCorner: return Lurch(animations.StumbleRightCorner());
        case HorizontalHit::Right:
            return Lurch(isRiding ? animations.StumbleRightCorner() : animations.StumbleRightSide());
    }
}

// On a board, in flight or at a centre hit no stumble clip is played here; the run is queued
// unless the character is jumping.
void CharacterRendering::StumbleSideways(HorizontalHit horizontal) {
    if (!IsBoardModifierOn() && !game->IsFlying() && horizontal != HorizontalHit::Center) {
        // Relies on the enum listing the left values before Center, so that Left and LeftCorner
        // both give the left clip.
        const bool isLeft = horizontal < HorizontalHit::Center;
        characterAnimation->CrossFade(isLeft ? animations.StumbleLeftSide() : animations.StumbleRightSide(), 0.2f);
    }
    if (!character->isJumping) characterAnimation->CrossFadeQueued(animations.Run(), RunFade());
}

void CharacterRendering::StumbleHeadOn(VerticalHit vertical) {
    switch (vertical) {
        // The upper and middle hits queue nothing after them, while the lower one trips and runs
        // on.
        case VerticalHit::Upper: return characterAnimation->CrossFade(animations.HitUpper(), 0.07f);
        case VerticalHit::Middle: return characterAnimation->CrossFade(animations.HitMid(), 0.07f);
        case VerticalHit::Lower: return Trip(IsBoardModifierOn() ? animations.StumbleMix() : animations.Stumble());
    }
}

void CharacterRendering::Trip(const std::string& clip) {
    characterAnimation->CrossFade(clip, 0.05f);
    characterAnimation->CrossFadeQueued(animations.Run(), 0.5f);
}

void CharacterRendering::Lurch(const std::string& clip) {
    characterAnimation->Play(clip);
    characterAnimation->PlayQueued(animations.Run());
}

void CharacterRendering::OnHitByTrain() {
    characterAnimation->Play(animations.HitMoving());
    const PreciseVec3 from = character->object().precisePosition();
    const PreciseVec3 camera = character->characterCamera->object().precisePosition();

    // The hit lies somewhere along the last frame's travel, and the camera has followed to the end of that.
    const PreciseVec3 to(camera.x, camera.y - DRAG_DEPTH_BELOW_CAMERA, character->z);
    // Both ends are copied when the hit comes, so later movement of the camera does not bend the
    // path. With the camera at height 50, the runner ends at 50 - 33 = 17.
    Start(pTween::To(DRAG_SECONDS, [this, from, to](float t) {
        character->object().SetPrecisePosition(glm::mix(from, to, static_cast<double>(t)));
    }));
}

void CharacterRendering::OnCatchPlayer(const std::string& currentCharacterCaught, float catchUpTime, float) {
    caught = characterAnimation->State(currentCharacterCaught);
    if (caught) Start(CatchPlayerAnimStarter(caught, catchUpTime));
}

// The clip runs unseen while the guard closes in, and then blends in over whatever the runner is doing.
Routine CharacterRendering::CatchPlayerAnimStarter(Ref<AnimationState> state, float delay) {
    state->weight = 0;
    state->SetNormalizedTime(0);
    // Enabling lets the clip's time run during the delay, so at speed 1 a delay of 1.5 seconds
    // starts the blend 1.5 seconds into the clip.
    state->enabled = true;
    co_await Seconds(delay);
    const auto setWeight = [state](float weight) { state->weight = weight; };
    co_await pTween::To(CATCH_BLEND_SECONDS, setWeight);
}

void CharacterRendering::OnTutorialMoveBackToCheckPoint(float duration) {
    characterAnimation->CrossFade(animations.Run(), duration);
}

void CharacterRendering::OnTutorialStartFromCheckPoint() {
    characterAnimation->Play(animations.Run());
}

void CharacterRendering::OnRevive() {
    // Ends the train's drag and the catch's blend, which would otherwise go on changing the
    // runner's position and the clip's weight after the revival.
    StopAllRoutines();
    jumpAnimation = animations.Jump();
    characterAnimation->Stop();
    characterAnimation->Play(jumpAnimation);
}

}  // namespace dashmere
