/*
 * Runs the plate through a small state machine: the caller starts a slide, and Update moves the
 * plate by elapsed time and enters the resting state at its end. Each change of state goes through
 * Enter, which restarts the clock.
 */
#include "social/ghost/FriendGhostHelper.h"

#include "engine/base/time/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "social/widgets/FriendPortrait.h"

namespace dashmere {

ENGINE_COMPONENT(FriendGhostHelper);

void FriendGhostHelper::Describe(engine::Fields<FriendGhostHelper>& fields) {
    fields.Required("body", &FriendGhostHelper::body);
    fields.Required("background", &FriendGhostHelper::background);
    fields.Required("points", &FriendGhostHelper::points);
    fields.Required("picture", &FriendGhostHelper::picture);
}

void FriendGhostHelper::Enter(AnimatingState state) {
    _state = state;
    _currentAnimationDuration = 0;
    // Places the plate without waiting for Update, so Hide also works in the middle of a slide.
    if (state == AnimatingState::OffScreen) Place(_resetPosition, 0);
}

void FriendGhostHelper::Place(engine::Vec3 position, float alpha) {
    body->object().SetLocalPosition(position);
    body->alpha = alpha;
}

void FriendGhostHelper::Update() {
    if (_state == AnimatingState::OnScreen || _state == AnimatingState::OffScreen) return;
    _currentAnimationDuration += engine::Time::Delta();
    const float progress = engine::Clamp01(_currentAnimationDuration / _animationDuration);
    const bool isComing = _state == AnimatingState::AnimatingIn;
    if (isComing) {
        Place(glm::mix(_resetPosition, _activePosition, progress), 1);
    } else {
        Place(glm::mix(_activePosition, _moveOutPosition, progress), 1 - progress);
    }
    // The clamp makes progress exactly 1 at the end, however long the last frame was.
    if (progress == 1) Enter(isComing ? AnimatingState::OnScreen : AnimatingState::OffScreen);
}

void FriendGhostHelper::ShowPoints(int missing) {
    points->SetText(std::to_string(missing));
    // Compares the new length with the last one and stores it: from 100 to 99 the plate is
    // resized, from 99 to 98 it is not.
    if (std::exchange(_numberOfCharactersInScore, points->text().size()) == points->text().size()) return;

    engine::Vec3 scale = background->localScale();
    // The first resize records the original width, which then serves as the minimum; 0 means not
    // recorded yet.
    if (_defaultBackgroundWidth == 0) _defaultBackgroundWidth = scale.x;
    scale.x = std::max(_defaultBackgroundWidth, 3 * std::abs(points->object().localPosition().x) + points->size().x);
    background->SetLocalScale(scale);
}

}  // namespace dashmere
