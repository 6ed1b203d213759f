#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
class Panel;
}  // namespace engine

namespace dashmere {

class FriendPortrait;

// The look of the score to beat: a portrait and a number, which slide in from the side and fade away downwards.
class FriendGhostHelper final : public engine::Component {
public:
    enum class AnimatingState { OnScreen, OffScreen, AnimatingIn, AnimatingOut };

    static void Describe(engine::Fields<FriendGhostHelper>& fields);

    AnimatingState currentAnimationState() const { return _state; }
    void AnimateIn() { Enter(AnimatingState::AnimatingIn); }
    void AnimateOut() { Enter(AnimatingState::AnimatingOut); }
    void Hide() { Enter(AnimatingState::OffScreen); }

    // The plate grows for a long number.
    void ShowPoints(int missing);

    engine::Ref<engine::Label> points;
    engine::Ref<FriendPortrait> picture;

private:
    void Update() override;
    void Enter(AnimatingState state);
    void Place(engine::Vec3 position, float alpha);

    engine::Ref<engine::Panel> body;
    engine::Ref<engine::Object> background;
    engine::Vec3 _resetPosition{80, -75, 0};
    engine::Vec3 _activePosition{0, -75, 0};
    engine::Vec3 _moveOutPosition{0, -215, 0};
    float _animationDuration = 0.5f;

    AnimatingState _state = AnimatingState::OffScreen;
    float _currentAnimationDuration = 0;
    float _defaultBackgroundWidth = 0;
    std::size_t _numberOfCharactersInScore = 0;
};

}  // namespace dashmere
