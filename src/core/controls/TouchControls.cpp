#include "core/controls/TouchControls.h"

#include "core/Game.h"
#include "core/camera/CharacterCamera.h"
#include "engine/base/time/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace dashmere {

using namespace engine;

namespace {

// The world units that a pixel covers where swipes are measured. It is worked out from the projection alone, because
// far down the track world points are too coarse to measure a swipe by.
float UnitsPerPixel(const Camera& camera) {
    constexpr float DEPTH = 2;
    return 2 * DEPTH * std::tan(glm::radians(camera.fieldOfView) / 2) / camera.pixelRect().height;
}

}  // namespace

ENGINE_COMPONENT(TouchControls);

void TouchControls::SwipeInfo::Describe(Fields<SwipeInfo>& fields) {
    fields.Optional("distanceMin", &SwipeInfo::distanceMin);
    fields.Optional("doubleTapDuration", &SwipeInfo::doubleTapDuration);
}

void TouchControls::Describe(Fields<TouchControls>& fields) {
    fields.Optional("swipe", &TouchControls::swipe);
}

void TouchControls::HandleControls(Game& game) {
    if (game.isPaused() || Input::Touches().empty()) return;

    const Touch& touch = Input::Touches().front();
    if (touch.phase == TouchPhase::Began) swipeStart = touch.position;
    if (!swipeStart || !(touch.phase == TouchPhase::Moved || touch.isOver())) return;

    const SwipeDir direction = AnalyzeSwipe(*swipeStart, touch.position);
    if (direction != SwipeDir::None || touch.isOver()) swipeStart.reset();
    if (!game.characterState) return;

    if (direction != SwipeDir::None) {
        game.characterState->HandleSwipe(direction);
    } else if (touch.phase == TouchPhase::Ended) {
        HandleTap(game);
    }
}

// An exact diagonal counts as up or down.
SwipeDir TouchControls::AnalyzeSwipe(Vec2 start, Vec2 end) const {
    const Vec2 delta = end - start;
    // The game's camera, whether or not it is drawing: the developer can hide the world.
    if (glm::length(delta) * UnitsPerPixel(CharacterCamera::Instance().camera()) < swipe.distanceMin)
        return SwipeDir::None;
    if (std::abs(delta.y) >= std::abs(delta.x)) return delta.y > 0 ? SwipeDir::Up : SwipeDir::Down;
    return delta.x < 0 ? SwipeDir::Left : SwipeDir::Right;
}

void TouchControls::HandleTap(Game& game) {
    if (Time::Now() < lastTapTime + swipe.doubleTapDuration && !game.wasButtonClicked) {
        game.characterState->HandleDoubleTap();
    }
    game.wasButtonClicked = false;
    lastTapTime = Time::Now();
}

}  // namespace dashmere
