/*
 * Lays out the active children of an object in a grid or a column. `Reposition` gathers and
 * perhaps sorts them, lets the subclass place them, and then tells a scroll view above to measure
 * its content again before listeners hear of it. Requests through `RepositionSoon` share one flag,
 * so many in a frame cost one layout.
 */
#include "engine/widgets/layout/Arrangement.h"

#include <algorithm>

#include "engine/widgets/Widget.h"
#include "engine/widgets/motion/ScrollView.h"

namespace engine {

ENGINE_COMPONENT(Grid);
ENGINE_COMPONENT(Table);

void Arrangement::Describe(Fields<Arrangement>& fields) {
    fields.Optional("sorted", &Arrangement::sorted);
    fields.Message("Start", &Arrangement::Reposition);
}

void Arrangement::Reposition() {
    // Cleared first, so that a request made during the layout or by a listener is kept for a later
    // pass.
    _isDue = false;
    std::vector<Ref<Object>> children = object().children();
    std::erase_if(children, [](const Ref<Object>& child) { return !child->activeSelf(); });
    // Stable, so children of the same name keep their hierarchy order.
    if (sorted) std::ranges::stable_sort(children, {}, [](const Ref<Object>& child) { return child->name(); });
    Place(children);

    if (const Ref<ScrollView> view = object().GetComponentInParents<ScrollView>()) view->ContentChanged();
    onReposition();
}

void Arrangement::LateUpdate() {
    if (_isDue) Reposition();
}

void Grid::Describe(Fields<Grid>& fields) {
    fields.Inherit<Arrangement>();
    fields.Optional("direction", &Grid::direction);
    fields.Optional("maxPerLine", &Grid::maxPerLine);
    fields.Optional("cellWidth", &Grid::cellWidth);
    fields.Optional("cellHeight", &Grid::cellHeight);
}

void Grid::Place(const std::vector<Ref<Object>>& children) {
    int index = 0;
    for (const Ref<Object>& child : children) {
        const int along = maxPerLine > 0 ? index % maxPerLine : index;
        const int line = maxPerLine > 0 ? index / maxPerLine : 0;
        const Vec2 cell = direction == Direction::Horizontal ? Vec2(along, line) : Vec2(line, along);
        child->SetLocalPosition({cell.x * cellWidth, -cell.y * cellHeight, child->localPosition().z});
        ++index;
    }
}

void Table::Describe(Fields<Table>& fields) {
    fields.Inherit<Arrangement>();
    fields.Optional("padding", &Table::padding);
}

void Table::Place(const std::vector<Ref<Object>>& children) {
    float top = 0;
    for (const Ref<Object>& child : children) {
        const std::optional<Rect> bounds = WidgetBounds(object(), *child);
        if (!bounds) continue;
        // Shifts the child by its bounds' top edge, wherever its origin is. With a padding of 5
        // and a first child 40 high, the tops come to -5 and -55.
        child->SetLocalY(child->localPosition().y + top - padding - (bounds->y + bounds->height));
        top -= bounds->height + 2 * padding;
    }
}

}  // namespace engine
