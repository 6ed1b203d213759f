#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "ui/notices/SlideInType.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace dashmere {

// A banner that drops in at the top of the screen, holds and leaves. It runs on real time, because the pause and the
// shop stop the game clock.
class UISlideIn : public engine::Component {
public:
    static void Describe(engine::Fields<UISlideIn>& fields);

    // What the queue calls. A banner fills in its labels here and then calls `SetupSlideIn`.
    virtual void Announce([[maybe_unused]] SlideInType type, [[maybe_unused]] const std::string& payload) {
        SetupSlideIn();
    }

    // Activates it and slides it in.
    void SetupSlideIn();
    void SlideIn();
    void SlideOut();

    // Lets it run for two frames, off the screen.
    engine::Routine PreloadSlideIn();

    // It has gone, and the next may come.
    engine::Event<> OnFinished;

protected:
    void OnCreate() override { object().SetLocalPosition(posOff); }

    // Whether it leaves by itself after a while.
    virtual bool IsTimed() const { return true; }

private:
    engine::Routine Hold();
    engine::Routine Leave();
    void ReadyForNewMessage();

    engine::Vec3 posOff{0, 65, 0};
    engine::Vec3 posOn{0, -5, 0};

    // During a run it hangs lower, clear of the score and the pause button.
    engine::Vec3 posOnInRun{0, -46, 0};
    bool _isShowing = false;
};

class UISlideInUnlock final : public UISlideIn {
public:
    static void Describe(engine::Fields<UISlideInUnlock>& fields);

    void Announce(SlideInType, const std::string& payload) override { SetupSlideInUnlock(payload); }
    void SetupSlideInUnlock(std::string_view unlockedName);

private:
    engine::Ref<engine::Label> UnlockName;
};

class UISlideInErrorMessage final : public UISlideIn {
public:
    static void Describe(engine::Fields<UISlideInErrorMessage>& fields);

    void Announce(SlideInType, const std::string& payload) override { SetupErrorMessage(payload); }
    void SetupErrorMessage(std::string_view message);

private:
    engine::Ref<engine::Label> messageLabel;
};

// A banner with a spinner that turns in steps. It stays until `SlideOut` is called.
class UISlideInSpinner final : public UISlideIn {
public:
    static void Describe(engine::Fields<UISlideInSpinner>& fields);

    void SetupSlidein(std::string_view message);

private:
    bool IsTimed() const override { return false; }
    void Update() override;

    engine::Ref<engine::Label> messageLabel;
    engine::Ref<engine::Sprite> spinner;
    engine::Vec3 _singleStepRotation{0, 0, -45};
    float _singleStepThreshold = 0.1f;

    // With 0 the steps are counted without end, and with -1 not at all.
    int numberofSteps = 8;
    int _currentStep = 0;
    float _currentDuration = 0;
};

}  // namespace dashmere
