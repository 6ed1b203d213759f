#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ScrollView;
class TweenScale;
}  // namespace engine

namespace dashmere {

class UpgradeScreen;

// Scrolls the upgrade shop so that a row stays in view while it unfolds. The row hangs from its origin. It must hear of
// a tap after the `UpgradeHelper`, which folds the row that was open, and before its own tween moves.
class TableElementAlwaysVisible final : public engine::Component {
public:
    static void Describe(engine::Fields<TableElementAlwaysVisible>& fields);

    void ToggleButtonScale();
    bool IsExpanded() const;

    // How much taller than folded it stands at this moment.
    float UnfoldedBy() const;

    // Its place in the table.
    int Index = -1;

private:
    // How far the list must rise for the unfolded row to be in view; negative to sink.
    float RiseToShow(const UpgradeScreen& screen, const engine::ScrollView& view) const;
    engine::Routine Scroll(engine::Ref<engine::ScrollView> view, float rise);

    engine::Ref<engine::TweenScale> _largestTweenScale;
};

}  // namespace dashmere
