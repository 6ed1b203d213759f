#pragma once

#include <string>

#include "engine/widgets/Widget.h"
#include "engine/widgets/touch/TouchArea.h"

namespace dashmere {

// A menu button that sometimes has something to teach. It then wears a pulsing icon, and the next press opens the
// lesson in place of what it usually does.
class GuidelineButton final : public engine::Component {
public:
    ENGINE_NESTED_ENUM(GuidelineButtonType, _notSet, hoverboard, facebookOrCollect, mission1, itemHunt);

    static constexpr float SCALE_MAX_SIZE = 2.5f;
    static constexpr float WAIT_DURATION = 2;
    static constexpr float BLINK_DURATION = 1;

    static void Describe(engine::Fields<GuidelineButton>& fields);

    // Only one of the profile's lessons is offered at a time.
    bool ShouldInfoIconShow() const;
    void EnableInfoIcon();
    void OnClick();

    // Setting it asks the profile for the lesson, or takes it back: for trying the button out.
    bool wiggleNow() const { return _showIcon; }
    void SetWiggleNow(bool wiggles);

private:
    enum class AnimationState { NONE, SCALING, BLINKING, WAITING };

    void OnCreate() override { _startScale = infoSprite->object().localScale(); }
    void OnEnable() override;
    void Update() override;

    void ShowIcon(bool shown);
    bool TakeScaleIn() const;
    void Begin(AnimationState state);
    void Pose(float growth, float flash);
    void OpenLesson() const;
    void OpenUsual() const;

    engine::Ref<engine::Widget> infoSprite;
    engine::Ref<engine::Widget> infoSpriteOverlay;
    GuidelineButtonType guidelineButtonType = GuidelineButtonType::_notSet;

    // For one that lies over another button: it takes the touches only while the icon shows.
    engine::Ref<engine::TouchArea> lessonArea;

    bool _showIcon = false;
    engine::Vec3 _startScale{1};
    AnimationState animationState = AnimationState::NONE;
    float currentAnimationTime = 0;
};

}  // namespace dashmere
