/*
 * Settles a carousel by finding the cell nearest to some point and moving the scroll view until
 * that cell is in the middle of the clip window. The point comes from the remaining momentum after
 * a drag or on enabling, or from a tap. Every route first fetches the scroll view through
 * FindScrollView and ends in MoveTo, which records the centred cell.
 */
#include "ui/layout/CenterOnChild.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/device/Screen.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/layout/WidgetRoot.h"
#include "engine/widgets/motion/ScrollView.h"
#include "engine/widgets/motion/Spring.h"

namespace dashmere {
namespace {

constexpr float TOUCH_WIDTH = 28;
constexpr float SPRING_STRENGTH = 8;

// A carousel's window stands in the middle of the screen.
constexpr float WINDOW_WIDTH = 288;

// In layout units. A tablet is given a phone's layout, no wider than 2:3, so it is measured like any other screen.
float LayoutWidth(const engine::Object& widget) {
    return widget.GetComponentInParents<engine::WidgetRoot>()->screenRect().width;
}

// The child for which `distance` is least; empty when there is none.
template <class Distance>
engine::Ref<engine::Object> Nearest(const engine::Object& parent, Distance distance) {
    const auto cells = parent.children();
    // The least element of an empty list could not be dereferenced, hence the test. On a tie the
    // first child wins.
    return cells.empty() ? nullptr : *std::ranges::min_element(cells, {}, distance);
}

}  // namespace

ENGINE_COMPONENT(CenterOnChild);

// Looks the scroll view up once and keeps it. Without one the component switches itself off, and
// callers must stop, since the other methods use mDrag unchecked.
bool CenterOnChild::FindScrollView() {
    if (mDrag) return true;
    mDrag = object().GetComponentInParents<engine::ScrollView>();
    if (!mDrag) {
        engine::Log::Warning("CenterOnChild requires ScrollView on a parent object in order to work");
        SetEnabled(false);
        return false;
    }
    mDrag->onDragFinished = engine::Bind(this, &CenterOnChild::OnDragFinished);
    return true;
}

void CenterOnChild::OnDragFinished() {
    if (enabled()) Recenter();
}

void CenterOnChild::Recenter() {
    if (!FindScrollView()) return;
    // Takes the momentum and zeroes it in one step, so that the view does not coast on while it is
    // being centred.
    const engine::Vec3 coast = std::exchange(mDrag->momentum, engine::Vec3(0)) * (mDrag->momentumAmount * 0.1f);
    // Content coasting to the right brings a cell from the left into the middle, so the coast is
    // subtracted. With a momentum of 2 and an amount of 35 the coast is 7, and the cell nearest to
    // 7 left of the centre is chosen.
    const engine::Vec3 pickPoint = WindowCenter() - coast;
    MoveTo(Nearest(object(), [&](const auto& cell) { return glm::distance(cell->position(), pickPoint); }), false);
}

void CenterOnChild::CenterOnTransform(const engine::Ref<engine::Object>& cell, bool instant) {
    if (!FindScrollView() || !cell || cell->parent().get() != &object()) return;
    mDrag->momentum = engine::Vec3(0);
    MoveTo(cell, instant);
}

bool CenterOnChild::CenterOnClosestChildAtPosition(engine::Vec2 screenPosition) {
    if (!FindScrollView()) return false;
    const auto cell = CellAt(screenPosition);
    // The cell is recorded as soon as a move begins, so a second tap counts as centred even while
    // the spring is still running. A tap that hits no cell falls through, and MoveTo then empties
    // the record.
    if (cell && cell == mCenteredObject) return true;
    MoveTo(cell, false);
    return false;
}

engine::Vec3 CenterOnChild::WindowCenter() const {
    return mDrag->object().TransformPoint(engine::Vec3(engine::Vec2(mDrag->panel()->clipRange), 0));
}

engine::Ref<engine::Object> CenterOnChild::CellAt(engine::Vec2 screenPosition) const {
    const float layoutWidth = LayoutWidth(object());
    const float margin = (layoutWidth - WINDOW_WIDTH) / 2;
    const engine::Vec4 window = mDrag->panel()->clipRange;
    // Turns screen pixels into the cells' own units. On a screen 640 pixels wide with a layout of
    // 320, the margin is 16; for a window centred on 0, a tap at 400 becomes -144 + 200 - 16 = 40.
    // A cell at 60 is then 20 away, within TOUCH_WIDTH.
    const float x = window.x - window.z / 2 + screenPosition.x * layoutWidth / engine::Screen::Size().x - margin;
    const auto distance = [&](const auto& cell) { return std::abs(cell->localPosition().x - x); };
    const auto cell = Nearest(object(), distance);
    return cell && distance(cell) <= TOUCH_WIDTH ? cell : nullptr;
}

void CenterOnChild::MoveTo(const engine::Ref<engine::Object>& cell, bool instant) {
    mCenteredObject = cell;
    if (!cell) return;

    engine::Object& view = mDrag->object();
    // 1 for an axis that the view can be dragged along and 0 for a locked one, so centring never
    // shifts a locked axis.
    const engine::Vec3 freeAxes(glm::notEqual(mDrag->dragScale, engine::Vec2(0)), 0);
    const engine::Vec3 offset =
        (view.InverseTransformPoint(cell->position()) - view.InverseTransformPoint(WindowCenter())) * freeAxes;
    if (instant) {
        // A spring left from an earlier move would pull the view away again.
        engine::Spring::Cancel(view);
        mDrag->MoveRelative(-offset);
        mDrag->UpdateScrollBar();
    } else {
        engine::Spring::Begin(view, view.localPosition() - offset, SPRING_STRENGTH);
    }
}

}  // namespace dashmere
