/*
 * Moves the guard and the dog behind the runner and plays their clips. Once `Initialize` and
 * `OnEnable` have run, `LateUpdate` places the pair in each frame from `distanceToCharacter`, a
 * smoothed x and a height of their own. Tweens change that distance and the loop's volume, while
 * the jump and roll routines set `verticalSpeed`, which `LateUpdate` turns into height.
 * `closeToCharacter` makes catching up and falling back alternate. A catch or a train's hit moves
 * the models themselves onto the runner.
 */
#include "core/FollowingGuard.h"

#include "common/Utils.h"
#include "common/motion/pTween.h"
#include "core/Game.h"
#include "core/GameStats.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/maths/Random.h"
#include "engine/base/time/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Renderer.h"
#include "profile/ports/MissionProgress.h"

namespace dashmere {

using namespace engine;

namespace {

constexpr float QUICK_FADE = 0.1f;
constexpr float SLOW_FADE = 0.2f;

// The runner's part in a catch plays over all its other clips.
constexpr int CAUGHT_LAYER = 4;
// From the middle of its lane on, a runner is caught from the other side.
constexpr float CAUGHT_RIGHT_OFFSET = 20;

// The routines of a catch or a train's hit, which a quick revive must cut short.
constexpr std::string_view LAST_SCENE = "LastScene";

constexpr float JUMP_SHARE = 0.7f;
const Vec3 INTRO_POSITION{0, 0, -10};
const Vec3 REVIVE_SHIFT{0, 0, 8};

constexpr float LOWEST_PITCH = 0.9f;
constexpr float HIGHEST_PITCH = 1.05f;

}  // namespace

ENGINE_COMPONENT(FollowingGuard);

void FollowingGuard::DefaultAnimations::Describe(Fields<DefaultAnimations>& fields) {
    fields.Required("introGuard", &DefaultAnimations::introGuard);
    fields.Required("introDog", &DefaultAnimations::introDog);
    fields.Required("runGuard", &DefaultAnimations::runGuard);
    fields.Required("runDog", &DefaultAnimations::runDog);
    fields.Required("jumpGuard", &DefaultAnimations::jumpGuard);
    fields.Required("jumpDog", &DefaultAnimations::jumpDog);
    fields.Required("dodgeLeftGuard", &DefaultAnimations::dodgeLeftGuard);
    fields.Required("dodgeLeftDog", &DefaultAnimations::dodgeLeftDog);
    fields.Required("dodgeRigthGuard", &DefaultAnimations::dodgeRigthGuard);
    fields.Required("dodgeRightDog", &DefaultAnimations::dodgeRightDog);
    fields.Required("rollGuard", &DefaultAnimations::rollGuard);
    fields.Required("rollDog", &DefaultAnimations::rollDog);
    fields.Required("catchupGuard", &DefaultAnimations::catchupGuard);
}

void FollowingGuard::CatchAnimationSet::Describe(Fields<CatchAnimationSet>& fields) {
    fields.Required("avatar", &CatchAnimationSet::avatar);
    fields.Required("guard", &CatchAnimationSet::guard);
    fields.Required("dog", &CatchAnimationSet::dog);
    fields.Required("catchAvatarAnimationPlayOffset", &CatchAnimationSet::catchAvatarAnimationPlayOffset);
    fields.Optional("waitTimeBeforeScreen", &CatchAnimationSet::waitTimeBeforeScreen);
}

void FollowingGuard::Describe(Fields<FollowingGuard>& fields) {
    fields.Required("defaultAnimations", &FollowingGuard::defaultAnimations);
    fields.Required("caughtLeft", &FollowingGuard::caughtLeft);
    fields.Required("caughtRight", &FollowingGuard::caughtRight);
    fields.Required("guardAnimation", &FollowingGuard::guardAnimation);
    fields.Required("dogAnimation", &FollowingGuard::dogAnimation);
    fields.Required("enemies", &FollowingGuard::enemies);
    fields.Optional("debugCatchAnimationToPlay", &FollowingGuard::debugCatchAnimationToPlay);
    fields.Optional("distanceToCharacterMin", &FollowingGuard::distanceToCharacterMin);
    fields.Optional("distanceToCharacterMax", &FollowingGuard::distanceToCharacterMax);
    fields.Optional("catchUpDuration", &FollowingGuard::catchUpDuration);
    fields.Optional("resetCatchUpDuration", &FollowingGuard::resetCatchUpDuration);
    fields.Optional("lastGroundedSmoothTime", &FollowingGuard::lastGroundedSmoothTime);
    fields.Optional("xSmoothTime", &FollowingGuard::xSmoothTime);
    fields.Optional("gravity", &FollowingGuard::gravity);
    fields.Optional("guardProximityLoopVolume", &FollowingGuard::guardProximityLoopVolume);
}

FollowingGuard& FollowingGuard::Instance() {
    return Utils::FindInstance<FollowingGuard>();
}

// `Game` has to set `characterAnimation` before this call, because `AddClips` adds the runner's
// caught clips to it.
void FollowingGuard::Initialize() {
    game = Game::Instance();
    character = Character::Instance();
    enemyRenderers = object().GetComponentsInChildren<Renderer>();
    // Kept by index: `PlayIntro` and `ResetModelRootPosition` read entry i for enemy i, so
    // `enemies` must keep its length and order afterwards.
    for (const auto& enemy : enemies) enemiesStartPos.push_back(enemy->position());

    proximityLoop = GetComponent<AudioSource>();
    proximityLoop->volume = guardProximityLoopVolume;
    game->OnPauseChange.Add(this, &FollowingGuard::HandleOnPauseChange);
    AddClips();
}

void FollowingGuard::AddClips() {
    for (const auto* scenes : {&caughtLeft, &caughtRight}) {
        for (const CatchAnimationSet& scene : *scenes) {
            game->characterAnimation->AddClip(scene.avatar);
            AnimationState& caughtState = *game->characterAnimation->State(scene.avatar->name);
            // Stays off until a catch, since on its layer it would cover the runner's other clips.
            caughtState.enabled = false;
            caughtState.layer = CAUGHT_LAYER;
            guardAnimation->AddClip(scene.guard);
            dogAnimation->AddClip(scene.dog);
        }
    }

    const auto add = [](Animation& animation, std::initializer_list<Clips> moves) {
        for (const Clips& clips : moves) {
            for (const Clip& clip : clips) animation.AddClip(clip);
        }
    };
    const DefaultAnimations& all = defaultAnimations;
    add(*guardAnimation, {all.jumpGuard, all.runGuard, all.introGuard, all.dodgeRigthGuard, all.dodgeLeftGuard,
                          all.rollGuard, all.catchupGuard});
    add(*dogAnimation, {all.runDog, all.jumpDog, all.introDog, all.dodgeRightDog, all.dodgeLeftDog, all.rollDog});
}

// Starts the pursuit afresh and close. Height begins at the runner's last ground and x at the
// pair's own position, so no fall or smoothing is left over from the last run. `Game::Intro`
// relies on `closeToCharacter` being true here when it calls `ResetCatchUp` straight after.
void FollowingGuard::OnEnable() {
    Stop(LAST_SCENE);
    y = character->lastGroundedY;
    lastGroundedSmooth = SmoothDampFloat(y, lastGroundedSmoothTime);
    x = SmoothDampFloat(object().position().x, xSmoothTime);
    verticalSpeed = 0;
    closeToCharacter = true;
    distanceToCharacter = distanceToCharacterMin;

    character->OnJump.Add(this, &FollowingGuard::OnJump);
    // A roll comes as two events: this one plays the clips at once, the next one brings the pair
    // down after a delay.
    character->OnRollGuard.Add(this, &FollowingGuard::OnRoll);
    character->OnRoll.Add(this, &FollowingGuard::OnRollNoAnimation);
    character->OnChangeTrack.Add(this, &FollowingGuard::OnChangeTrack);
}

void FollowingGuard::OnDisable() {
    // Without a runner, as before `Initialize`, there is nothing to unsubscribe from.
    if (!character) return;
    character->OnJump.RemoveAll(this);
    character->OnRollGuard.RemoveAll(this);
    character->OnRoll.RemoveAll(this);
    character->OnChangeTrack.RemoveAll(this);
}

void FollowingGuard::LateUpdate() {
    const PreciseVec3 runner = character->object().precisePosition();
    x.Target = static_cast<float>(runner.x);
    x.Update();
    lastGroundedSmooth.Target = character->lastGroundedY;
    lastGroundedSmooth.Update();

    // Gravity acts only above the smoothed ground, and the maximum keeps the pair from sinking
    // below it. With gravity at 200 and a frame of 0.02 seconds, `verticalSpeed` loses 4 a frame.
    // From level ground, a jump's speed lifts `y` in the first frame and gravity sets in with the
    // next.
    if (y > lastGroundedSmooth.Value) verticalSpeed -= gravity * Time::Delta();
    y = std::max(y + verticalSpeed * Time::Delta(), lastGroundedSmooth.Value);
    object().SetPrecisePosition({x.Value, y, runner.z - distanceToCharacter});
}

void FollowingGuard::Restart(bool close) {
    StopAllRoutines();
    // Flag and distance are set together: `CatchUp` does nothing while the flag is true,
    // `ResetCatchUp` nothing while it is false.
    closeToCharacter = close;
    distanceToCharacter = close ? distanceToCharacterMin : distanceToCharacterMax;
}

void FollowingGuard::CatchUp(float duration) {
    if (closeToCharacter) return;
    ShowEnemies(true);
    // Also ends a retreat still under way, whose last steps would silence the loop and hide the
    // pair again. It must come before the new routines are started.
    StopAllRoutines();
    guardAnimation->Play(Random::Pick(defaultAnimations.catchupGuard)->name);
    guardAnimation->PlayQueued("Guard_Run");

    proximityLoop->SetTimeSamples(Random::Range(0, proximityLoop->timeSamples()));
    proximityLoop->Play();
    proximityLoop->pitch = Random::Range(LOWEST_PITCH, HIGHEST_PITCH);

    Start(MoveToDistance(distanceToCharacterMin, duration));
    Start(FadeProximityLoop(0, guardProximityLoopVolume, duration));
    closeToCharacter = true;
}

void FollowingGuard::ResetCatchUp(float duration) {
    Start(ResetCatchUpCoroutine(duration));
}

Routine FollowingGuard::ResetCatchUpCoroutine(float duration) {
    // Clears the flag at once, so a second call does nothing and a `CatchUp` during the retreat is
    // let through.
    if (!std::exchange(closeToCharacter, false)) co_return;
    Start(MoveToDistance(distanceToCharacterMax, duration));
    // The sound fades for twice as long as the pair falls back: by default the distance is reached
    // after 1.5 seconds and the loop ends after 3. Only then are the models hidden.
    co_await FadeProximityLoop(guardProximityLoopVolume, 0, 2 * duration);
    MuteProximityLoop();
    if (!game->isDead) ShowEnemies(false);
}

Routine FollowingGuard::MoveToDistance(float distance, float duration) {
    // `from` is taken when the routine is made, so a catch-up that interrupts a retreat at 30 goes
    // from 30 to 10 without a leap.
    return pTween::To(duration, [this, distance, from = distanceToCharacter](float t) {
        distanceToCharacter = SmoothStep(from, distance, t);
    });
}

Routine FollowingGuard::FadeProximityLoop(float from, float to, float duration) {
    return pTween::To(duration, [this, from, to](float t) { proximityLoop->volume = SmoothStep(from, to, t); });
}

void FollowingGuard::MuteProximityLoop() {
    proximityLoop->Stop();
    // Forgets the paused place too, or the end of the pause would bring the loop back.
    pausedAtSample.reset();
}

void FollowingGuard::HandleOnPauseChange(bool pause) {
    if (pause && proximityLoop->isPlaying()) {
        pausedAtSample = proximityLoop->timeSamples();
        proximityLoop->Stop();
    } else if (!pause && pausedAtSample) {
        // Taking the value out empties it, so the loop resumes once for each pause that stopped
        // it.
        proximityLoop->SetTimeSamples(*std::exchange(pausedAtSample, std::nullopt));
        proximityLoop->Play();
    }
}

void FollowingGuard::ShowEnemies(bool vis) {
    isShowing = vis;
    // Showing or hiding also ends the caught state, after which lane changes play dodge clips
    // again.
    caught = false;
    for (const auto& renderer : enemyRenderers) renderer->object().SetActive(vis);
}

void FollowingGuard::PlayIntro() {
    object().SetPosition(INTRO_POSITION);
    // A catch or a train leaves the models on the runner, so each goes back to its own place.
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        enemies[i]->SetPosition(enemiesStartPos[i]);
        enemies[i]->SetRotation(NO_ROTATION);
    }
    PlayPair(defaultAnimations.introGuard, defaultAnimations.introDog, 0);
    QueueRun(SLOW_FADE);
}

void FollowingGuard::ResetModelRootPosition() {
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        enemies[i]->SetLocalPosition(enemiesStartPos[i] + REVIVE_SHIFT);
        enemies[i]->SetRotation(NO_ROTATION);
    }
}

// Draws the guard's and the dog's clips independently. The speed is written on every call because
// it belongs to the clip's state: otherwise a clip could keep the speed of an earlier play.
void FollowingGuard::PlayPair(const Clips& guardClips, const Clips& dogClips, float fade, float speed) {
    const auto play = [&](Animation& animation, const Clips& clips) {
        const std::string& clip = Random::Pick(clips)->name;
        animation.State(clip)->speed = speed;
        animation.CrossFade(clip, fade);
    };
    play(*guardAnimation, guardClips);
    play(*dogAnimation, dogClips);
}

void FollowingGuard::QueueRun(float fade) {
    guardAnimation->CrossFadeQueued(Random::Pick(defaultAnimations.runGuard)->name, fade);
    dogAnimation->CrossFadeQueued(Random::Pick(defaultAnimations.runDog)->name, fade);
}

// They jump, and drop out of a jump, when they get to where the runner did.
void FollowingGuard::OnJump() {
    Jump(game->SecondsToCover(distanceToCharacter));
}

void FollowingGuard::OnRollNoAnimation() {
    Start(RollCoroutine(game->SecondsToCover(distanceToCharacter)));
}

void FollowingGuard::Jump(float delay) {
    // Counts when the jump is ordered, not after the delay, and only with the pair fully closed
    // in: at the default minimum a distance of 10 counts, 12 does not.
    if (distanceToCharacter <= distanceToCharacterMin) {
        MissionProgress::Instance().PlayerDidThis(MissionTarget::GuardJump, 1);
    }
    Start(JumpCoroutine(delay));
}

Routine FollowingGuard::JumpCoroutine(float delay) {
    co_await Seconds(delay);
    PlayPair(defaultAnimations.jumpGuard, defaultAnimations.jumpDog, 0);
    QueueRun(SLOW_FADE);
    // Replaces whatever fall was left over, and `LateUpdate` does the rest. If the runner's jump
    // speed is 100 at this moment, the pair starts at 70 and, with gravity at 200, rises 70 * 70 /
    // 400, about 12 units.
    verticalSpeed = JUMP_SHARE * character->CalculateJumpVerticalSpeed();
}

Routine FollowingGuard::RollCoroutine(float delay) {
    co_await Seconds(delay);
    verticalSpeed = -character->CalculateJumpVerticalSpeed();
}

void FollowingGuard::OnRoll() {
    PlayPair(defaultAnimations.rollGuard, defaultAnimations.rollDog, QUICK_FADE);
    QueueRun(SLOW_FADE);
}

void FollowingGuard::OnChangeTrack(Character::OnChangeTrackDirection direction) {
    // A dodge must not replace the clips of the catch.
    if (caught) return;
    if (character->characterController->isGrounded()) {
        const DefaultAnimations& all = defaultAnimations;
        const bool isLeft = direction == Character::OnChangeTrackDirection::Left;
        PlayPair(isLeft ? all.dodgeLeftGuard : all.dodgeRigthGuard, isLeft ? all.dodgeLeftDog : all.dodgeRightDog,
                 QUICK_FADE, game->NormalizedGameSpeed());
    }
    // A jump is left out, since `JumpCoroutine` queues the run itself. A runner that falls without
    // having jumped gets no dodge, but the run is still queued.
    if (!character->isJumping) QueueRun(QUICK_FADE);
}

void FollowingGuard::CatchPlayer(float pos) {
    if (game->IsInPogostickMode()) return;
    MuteProximityLoop();
    // Ends pending jumps and tweens, which would break into the scene, and so has to come before
    // the scene's own routine is started.
    StopAllRoutines();
    caught = true;

    const CatchAnimationSet& scene = PickCatchScene(pos < CAUGHT_RIGHT_OFFSET ? caughtLeft : caughtRight);
    guardAnimation->CrossFade(scene.guard->name, SLOW_FADE);
    dogAnimation->CrossFade(scene.dog->name, SLOW_FADE);

    // Frames to seconds: at a rate of 30, an offset of 15 would give 0.5. The event and the
    // approach below use the same time, so that the pair arrives at that frame of the runner's
    // clip.
    const float catchUpTime = scene.catchAvatarAnimationPlayOffset / AnimationClip::FRAME_RATE;
    OnCatchPlayer(scene.avatar->name, catchUpTime, scene.waitTimeBeforeScreen);
    Start(CloseInOnRunner(catchUpTime), LAST_SCENE);
}

const FollowingGuard::CatchAnimationSet& FollowingGuard::PickCatchScene(
    const std::vector<CatchAnimationSet>& scenes) const {
    // An index of -1 or past the end means a random scene. With three scenes, 2 forces the last
    // and 3 draws; the check matters because one index serves two lists that can differ in length.
    const bool isForced = debugCatchAnimationToPlay >= 0 && debugCatchAnimationToPlay < std::ssize(scenes);
    return isForced ? scenes[debugCatchAnimationToPlay] : Random::Pick(scenes);
}

// Each frame starts from where the last one left them, so they come on faster than at an even pace.
Routine FollowingGuard::CloseInOnRunner(float duration) {
    return pTween::To(duration, [this](float t) {
        const PreciseVec3 runner = character->object().precisePosition();
        // `t` is a share of the gap still left: steps of 0.5 and 0.75 leave a half, then an
        // eighth. The last step, 1, puts them on the runner wherever it is by then.
        for (const auto& enemy : enemies) enemy->SetPrecisePosition(glm::mix(enemy->precisePosition(), runner, t));
    });
}

void FollowingGuard::HitByTrainSequence() {
    MuteProximityLoop();
    Start(HitByTrainSequenceCoroutine(), LAST_SCENE);
}

Routine FollowingGuard::HitByTrainSequenceCoroutine() {
    constexpr float CLOSE_IN_SECONDS = 0.2f, DOG_SECONDS = 0.4f, SINK_SECONDS = 1, GUARD_DELAY = 0.2f;
    constexpr double SUNKEN_Y = -5;

    ++GameStats::Instance().guardHitScreen;
    co_await CloseInOnRunner(CLOSE_IN_SECONDS);
    dogAnimation->Play("Dog_death_movingTrain");

    // The train drags the runner to the middle of the picture, and the guard's clip has to start from there too.
    co_await CloseInOnRunner(DOG_SECONDS);

    const auto sink = [this, from = character->object().precisePosition()](float t) {
        character->object().SetPrecisePosition({from.x, std::lerp(from.y, SUNKEN_Y, t), from.z});
    };
    // Runs beside this routine, so the guard's clip begins 0.2 seconds into the sinking, 0.8 after
    // the sequence starts. It has the same name, so that `Stop` in `OnEnable` ends it too;
    // otherwise it would go on pulling down a revived runner.
    Start(pTween::To(SINK_SECONDS, sink), LAST_SCENE);
    co_await Seconds(GUARD_DELAY);
    guardAnimation->Play("Guard_death_movingTrain");
}

}  // namespace dashmere
