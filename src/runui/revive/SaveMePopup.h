#pragma once

#include "ui/navigation/UIScreen.h"

namespace engine {
class Sprite;
}

namespace dashmere {

// The dial that empties while the offer stands.
class SaveMeAnimateClock final : public engine::Component {
public:
    static void Describe(engine::Fields<SaveMeAnimateClock>& fields);

    void FillSpriteAmount(float amount);

private:
    engine::Ref<engine::Sprite> clockSprite;
};

// Offers a dead runner a revive, for a few seconds.
class SaveMePopup final : public UIScreen {
public:
    static constexpr float ANIMATION_DURATION = 3;

    static void Describe(engine::Fields<SaveMePopup>& fields);

    void Init() override;

    float getAnimationDuration() const { return ANIMATION_DURATION; }
    float getAnimationTimeLeft() const { return timeLeft; }

private:
    void OnEnable() override;
    engine::Routine RunClock();

    engine::Ref<engine::Widget> _outline;
    engine::Ref<SaveMeAnimateClock> saveMeAnimateClock;
    float timeLeft = ANIMATION_DURATION;
};

}  // namespace dashmere
