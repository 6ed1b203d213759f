/*
 * Scrolls a panel by finger, by momentum, by spring or to a given share, with each way ending in
 * `MoveRelative`. `Grab`, `Drag` and `Release` count fingers and gather travel; `LateUpdate` turns
 * that into momentum while held and coasts afterwards. The limits come from `OffsetTo`, which uses
 * content bounds cached until `ContentChanged`, so a change of content has to be announced. Past a
 * limit, momentum gives way to a `Spring`, which moves the panel through this class again.
 */
#include "engine/widgets/motion/ScrollView.h"

#include <cmath>

#include "engine/base/time/Time.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/motion/ScrollBar.h"
#include "engine/widgets/motion/Spring.h"

namespace engine {
namespace {

// Momentum is how far the finger would go in this time, smoothed over about as long.
constexpr float MOMENTUM_SECONDS = 1.0f / 15;
constexpr float COAST_SHARE = 0.1f;
constexpr float RESTING_MOMENTUM = 0.05f;

// Past its end the content follows the finger less, and springs back.
constexpr float OVERSHOOT_FOLLOW = 0.4f;
constexpr float RETURN_STRENGTH = 13;

}  // namespace

ENGINE_COMPONENT(ScrollView);
ENGINE_COMPONENT(ScrollHandle);

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Optional("dragScale", &ScrollView::dragScale);
    fields.Optional("momentumAmount", &ScrollView::momentumAmount);
    fields.Optional("restrictWithinPanel", &ScrollView::restrictWithinPanel);
    fields.Optional("scrollBar", &ScrollView::scrollBar);
}

void ScrollView::OnCreate() {
    if (scrollBar) scrollBar->onChange.Add(this, &ScrollView::ScrollDownTo);
}

void ScrollView::OnDisable() {
    _fingers = 0;
    momentum = Vec3(0);
}

Ref<Panel> ScrollView::panel() const {
    return GetComponent<Panel>();
}

void ScrollView::MoveRelative(Vec3 offset) {
    object().SetLocalPosition(object().localPosition() + offset);
    // Both must change together by opposite amounts, or the visible window would travel with the
    // content.
    panel()->clipRange -= Vec4(offset.x, offset.y, 0, 0);
}

void ScrollView::ScrollTo(Vec2 share) {
    ContentChanged();
    Spring::Cancel(object());
    momentum = Vec3(0);
    MoveRelative(Vec3(OffsetTo(share), 0));
}

void ScrollView::RestrictWithinBounds(bool instant) {
    const Vec3 overshoot(Overshoot(), 0);
    if (glm::length(overshoot) < RESTING_MOMENTUM) return;
    // With no momentum left, `Coast` returns early in the next frames and neither pushes against
    // the spring nor starts it anew.
    momentum = Vec3(0);
    if (instant) {
        Spring::Cancel(object());
        MoveRelative(overshoot);
    } else {
        Spring::Begin(object(), object().localPosition() + overshoot, RETURN_STRENGTH);
    }
}

void ScrollView::UpdateScrollBar() {
    if (!scrollBar) return;
    const float toTop = OffsetTo({0, 0}).y;
    const float travel = OffsetTo({0, 1}).y - toTop;
    const float window = panel()->clipRange.w;
    // Content 1000 high in a window of 400, scrolled down by 300, gives a `toTop` of -300 and a
    // travel of 600: value 0.5, share 0.4. Without travel the share is 1, which hides the bar.
    scrollBar->Show(travel > 0 ? -toTop / travel : 0, window / (window + travel));
}

void ScrollView::Grab() {
    ++_fingers;
    _wasDragged = false;
    ContentChanged();
}

// A mere tap does not stop a spring, so that a carousel still settles.
void ScrollView::Drag(Vec3 offset) {
    if (!std::exchange(_wasDragged, true)) Spring::Cancel(object());
    const Object& space = object().parent() ? *object().parent() : object();
    // The difference of two transformed points drops the parent's position and keeps its rotation
    // and scale.
    Vec3 move = (space.InverseTransformPoint(offset) - space.InverseTransformPoint(Vec3(0))) * Vec3(dragScale, 0);
    // A negative product means that the finger pulls further away from the limit.
    if (glm::dot(Vec2(move), Overshoot()) < 0) move *= OVERSHOOT_FOLLOW;
    MoveRelative(move);
    _frameTravel += move;
}

void ScrollView::Release() {
    // `OnDisable` may have zeroed the count while a finger was down, so a late release must not
    // take it below 0.
    if (_fingers == 0 || --_fingers > 0) return;
    if (restrictWithinPanel) RestrictWithinBounds(false);
    if (_wasDragged && onDragFinished) onDragFinished();
}

void ScrollView::LateUpdate() {
    const float seconds = Time::RealDelta();
    const Vec3 travel = std::exchange(_frameTravel, Vec3(0));
    if (!isHeld()) {
        Coast();
    } else if (seconds > 0) {
        // Scaling by the frame's length makes momentum independent of the frame rate: 2 units in
        // 1/60 s count as 8. A finger held still lets it decay towards 0.
        momentum = Lerp(momentum, travel * (MOMENTUM_SECONDS / seconds), 1 - std::exp(-2 * seconds / MOMENTUM_SECONDS));
    }
    UpdateScrollBar();
}

// It leaves at the finger's speed and slows so as to stop after the coasting distance.
void ScrollView::Coast() {
    if (glm::length(momentum) < RESTING_MOMENTUM || momentumAmount <= 0) {
        momentum = Vec3(0);
        return;
    }
    const float reach = momentumAmount * COAST_SHARE;
    // At the default amount `reach` is 3.5, so momentum falls by a factor of e every 3.5 / 15 s,
    // about 0.23 s, whatever the frame length.
    const Vec3 spent = momentum * (1 - std::exp(-Time::RealDelta() / (reach * MOMENTUM_SECONDS)));
    momentum -= spent;
    MoveRelative(spent * reach);
    if (restrictWithinPanel) RestrictWithinBounds(false);
}

Rect ScrollView::ContentBounds() {
    // Measured in the object's own space, so scrolling does not outdate it.
    if (!_bounds) _bounds = WidgetBounds(object(), object()).value_or(Rect{});
    return *_bounds;
}

Vec2 ScrollView::OffsetTo(Vec2 share) {
    const Rect content = ContentBounds();
    if (content.width == 0) return {0, 0};
    const Vec4 clip = panel()->clipRange;
    // Never negative, so content smaller than the window stays at its left and top.
    const Vec2 spare = glm::max(Vec2(content.width - clip.z, content.height - clip.w), Vec2(0));
    const Vec2 centre(content.x + clip.z / 2 + spare.x * share.x,
                      content.y + content.height - clip.w / 2 - spare.y * share.y);
    // `MoveRelative` subtracts the result from the clip centre, which lands on `centre`. A locked
    // axis gets no move.
    return (Vec2(clip) - centre) * Vec2(glm::notEqual(dragScale, Vec2(0)));
}

Vec2 ScrollView::Overshoot() {
    const Vec2 first = OffsetTo({0, 0});
    const Vec2 last = OffsetTo({1, 1});
    // Zero lies between the two moves while the window is within the content. Pulled 50 past the
    // top with 600 to spare, they are 50 and 650 along y, and the clamp gives 50.
    return restrictWithinPanel ? glm::clamp(Vec2(0), glm::min(first, last), glm::max(first, last)) : Vec2(0);
}

}  // namespace engine
