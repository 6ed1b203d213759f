#include "ui/shop/TableElementAlwaysVisible.h"

#include "common/motion/pTween.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/motion/ScrollView.h"
#include "engine/widgets/motion/Tween.h"
#include "ui/shop/UpgradeScreen.h"

namespace dashmere {
namespace {

// Left free above a row that is brought down from the top edge.
constexpr float TOP_MARGIN = 10;

// Until the table has made room for the row's last step.
constexpr int SETTLING_FRAMES = 3;

}  // namespace

ENGINE_COMPONENT(TableElementAlwaysVisible);

void TableElementAlwaysVisible::Describe(engine::Fields<TableElementAlwaysVisible>& fields) {
    fields.Required("largestTweenScale", &TableElementAlwaysVisible::_largestTweenScale);
    fields.Message("OnClick", &TableElementAlwaysVisible::ToggleButtonScale);
}

bool TableElementAlwaysVisible::IsExpanded() const {
    return _largestTweenScale->factor() > 0;
}

float TableElementAlwaysVisible::UnfoldedBy() const {
    return _largestTweenScale->object().localScale().y - _largestTweenScale->from.y;
}

void TableElementAlwaysVisible::ToggleButtonScale() {
    const auto screen = object().GetComponentInParents<UpgradeScreen>();
    const auto view = object().GetComponentInParents<engine::ScrollView>();
    if (IsExpanded()) screen->IndexExpanded = Index;
    Start(Scroll(view, IsExpanded() ? 0 : RiseToShow(*screen, *view)));
}

float TableElementAlwaysVisible::RiseToShow(const UpgradeScreen& screen, const engine::ScrollView& view) const {
    const float unfoldedHeight = _largestTweenScale->to.y;
    float top = view.object().InverseTransformPoint(object().position()).y;

    // A row above that folds at the same time takes this one up with it, by what it has still to fold.
    if (const auto above = screen.LastElementOpen(); above && above->Index < Index) top += above->UnfoldedBy();

    const engine::Vec4 window = view.panel()->clipRange;
    const float viewTop = window.y + window.w / 2;
    const float viewBottom = window.y - window.w / 2;
    if (top > viewTop) return viewTop - top - TOP_MARGIN;
    return std::max(viewBottom - (top - unfoldedHeight), 0.0f);
}

// The list moves in step with the row, and then gives up any room that it has lost at its end.
engine::Routine TableElementAlwaysVisible::Scroll(engine::Ref<engine::ScrollView> view, float rise) {
    const pTween::Callback step = [view, done = 0.0f](float risen) mutable {
        view->MoveRelative({0, risen - std::exchange(done, risen), 0});
    };
    co_await pTween::RealtimeTo(_largestTweenScale->duration, 0, rise, step);
    co_await engine::Frames(SETTLING_FRAMES);
    if (!view->isHeld()) view->RestrictWithinBounds(false);
}

}  // namespace dashmere
