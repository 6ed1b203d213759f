/*
 * Plays menu idles through a coroutine that Update steps once a frame. Begin records the mode,
 * adds the clips to the Animation found among the parents, and takes the first step itself. Play
 * then chooses clips and PlayThrough times them, while StopIdleAnimations drops the coroutine and
 * takes the idles out again. The two mode flags are shared by all of these, so they have to be set
 * before CurrentIdles is read.
 */
#include "presentation/avatars/AvatarAnimations.h"

#include "engine/base/Log.h"
#include "engine/base/maths/Random.h"
#include "engine/base/time/Time.h"

namespace dashmere {

using namespace engine;

namespace {
constexpr float UNLOCK_DEGREES_PER_SECOND = 50;
}  // namespace

ENGINE_COMPONENT(AvatarAnimations);

void AvatarAnimations::Describe(Fields<AvatarAnimations>& fields) {
    fields.Optional("Breath", &AvatarAnimations::Breath);
    fields.Optional("Idles", &AvatarAnimations::Idles);
    fields.Optional("IdlesPopup", &AvatarAnimations::IdlesPopup);
    fields.Optional("UnlockPopup", &AvatarAnimations::UnlockPopup);
    fields.Optional("MinIdleTimes", &AvatarAnimations::MinIdleTimes);
    fields.Optional("MaxIdleTimes", &AvatarAnimations::MaxIdleTimes);
    fields.Optional("PlayIdleAnimations", &AvatarAnimations::PlayIdleAnimations);
    fields.Optional("usePopupIdles", &AvatarAnimations::usePopupIdles);
    fields.Optional("useUnlockIdles", &AvatarAnimations::useUnlockIdles);
}

Ref<Animation> AvatarAnimations::FindAnimationInParent(const Object& object) {
    return object.GetComponentInParents<Animation>();
}

// The menus start a model's idles in the frame that they make it, before it has started.
void AvatarAnimations::OnCreate() {
    Target = FindAnimationInParent(object());
}

void AvatarAnimations::OnStart() {
    if (!Target) return Log::Error("AvatarAnimations: No animation component for avatar animations");
    // If the menus have already begun the idles, a second Begin would cut off the running clip.
    // When both flags come set, the popup wins.
    if (PlayIdleAnimations && !animationRoutine) Begin(usePopupIdles, useUnlockIdles && !usePopupIdles);
}

void AvatarAnimations::Begin(bool inPopup, bool asUnlock) {
    PlayIdleAnimations = true;
    Paused = false;
    usePopupIdles = inPopup;
    useUnlockIdles = asUnlock;
    if (!Target) return;

    if (!asUnlock) Target->AddClip(Breath);
    for (const Clip& clip : CurrentIdles()) Target->AddClip(clip);
    animationRoutine = Play();
    // The first step starts a clip in this very frame instead of at the next Update.
    animationRoutine.Step();
}

void AvatarAnimations::StopIdleAnimations() {
    PlayIdleAnimations = false;
    animationRoutine = {};
    if (!Target) return;
    Target->AddClip(Breath);
    for (const Clip& clip : CurrentIdles()) Target->RemoveClip(clip);
}

void AvatarAnimations::SetPaused(bool paused) {
    Paused = paused;
    if (!Target) return;
    for (const Ref<AnimationState>& state : Target->states()) state->speed = paused ? 0 : 1;
}

void AvatarAnimations::Update() {
    if (!animationRoutine || Paused) return;
    animationRoutine.Step();
    if (useUnlockIdles) {
        // At 50 degrees a second a full turn takes 7.2 seconds. A pause stops the turning too, as
        // Update has returned by then.
        Object& model = Target->object();
        model.SetLocalRotation(model.localRotation() * AngleAxis(UNLOCK_DEGREES_PER_SECOND * Time::Delta(), UP));
    }
}

Routine AvatarAnimations::Play() {
    Clip chosen;
    while (!CurrentIdles().empty()) {
        std::vector<Clip> candidates = CurrentIdles();
        // Leaves out the clip just played: after A, the list {A, B} offers only B. With a single
        // clip nothing is left, so `chosen` stays and repeats.
        std::erase(candidates, chosen);
        if (!candidates.empty()) chosen = Random::Pick(candidates);
        co_await PlayThrough(chosen);

        if (usePopupIdles || useUnlockIdles || !Breath) continue;
        // The limits count breaths, not seconds, and a draw of zero goes straight to the next
        // idle.
        for (int left = Random::Range(MinIdleTimes, MaxIdleTimes); left > 0; --left) co_await PlayThrough(Breath);
    }
}

// It counts its own frames, so that a pause holds its place.
Routine AvatarAnimations::PlayThrough(Clip clip) {
    if (const Ref<AnimationState> state = Target->State(clip->name)) state->time = 0;
    Target->Play(clip->name);
    float nextAnimationTime = clip->length;
    // Waits at least one frame even for a clip of no length; otherwise Play could loop forever
    // within one step.
    do {
        co_await NextFrame();
        nextAnimationTime -= Time::Delta();
    } while (nextAnimationTime > 0);
}

}  // namespace dashmere
