#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Animation.h"

namespace dashmere {

// Keeps a character in the menus moving: one idle clip after another, never the same twice running.
class AvatarAnimations final : public engine::Component {
public:
    static void Describe(engine::Fields<AvatarAnimations>& fields);
    static engine::Ref<engine::Animation> FindAnimationInParent(const engine::Object& object);

    // With a few breaths between the clips.
    void StartIdleAnimations() { Begin(false, false); }
    void StartIdlePopupAnimations() { Begin(true, false); }
    // Turning on the spot.
    void StartUnlockAnimations() { Begin(false, true); }

    void StopIdleAnimations();
    void PauseIdleAnimations() { SetPaused(true); }
    void ResumeIdleAnimations() { SetPaused(false); }

private:
    using Clip = std::shared_ptr<engine::AnimationClip>;

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    void Begin(bool inPopup, bool asUnlock);
    void SetPaused(bool paused);
    const std::vector<Clip>& CurrentIdles() const { return usePopupIdles ? IdlesPopup : Idles; }
    engine::Routine Play();
    engine::Routine PlayThrough(Clip clip);

    Clip Breath;
    std::vector<Clip> Idles, IdlesPopup, UnlockPopup;
    int MinIdleTimes = 0, MaxIdleTimes = 0;
    bool PlayIdleAnimations = false;
    bool usePopupIdles = false, useUnlockIdles = false;

    engine::Ref<engine::Animation> Target;
    engine::Routine animationRoutine;
    bool Paused = false;
};

}  // namespace dashmere
