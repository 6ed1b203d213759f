/*
 * Holds what widgets have in common: their rectangle around the pivot, their link to the panel
 * that draws them, and the making of quads and materials. A widget's own space is scaled by its
 * object, so sizes are set through the scale and rectangles reach other spaces through
 * TransformRect(). Changes of depth, of hierarchy or to enabled tell the nearest panel to gather
 * its widgets again.
 */
#include "engine/widgets/Widget.h"

#include "engine/render/materials/Material.h"
#include "engine/widgets/Panel.h"

namespace engine {
namespace {

Rect RectOf(const Bounds& bounds) {
    return {bounds.min.x, bounds.min.y, bounds.size().x, bounds.size().y};
}

Bounds BoundsOf(Rect rect) {
    return {{rect.x, rect.y, 0}, {rect.x + rect.width, rect.y + rect.height, 0}};
}

}  // namespace

Vec2 FractionOf(Pivot pivot) {
    const int index = static_cast<int>(pivot);
    // Relies on the order in which Pivot lists its values, three to a row from the top: TopLeft is
    // 0 and gives (0, 1), BottomRight is 8 and gives (1, 0).
    return Vec2(index % 3, 2 - index / 3) / 2.0f;
}

void WidgetShape::AddQuad(Rect area, Rect uv, Color color) {
    // The corners go round the edge from the bottom left by way of the top left. The vertical
    // picture coordinate runs the other way, so the top corners get the picture's upper edge.
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        vertices.push_back({{area.x + area.width * corner.x, area.y + area.height * corner.y},
                            {uv.x + uv.width * corner.x, uv.y + uv.height * (1 - corner.y)},
                            color});
    }
}

void Widget::Describe(Fields<Widget>& fields) {
    fields.Optional("color", &Widget::_color);
    fields.Optional("depth", &Widget::_depth);
    fields.Optional("pivot", &Widget::_pivot);
    fields.Message("CreatePanel", &Widget::RefreshPanel);
}

void Widget::SetDepth(int depth) {
    _depth = depth;
    // A static panel keeps its sorted list and would go on drawing in the old order.
    RefreshPanel();
}

Rect Widget::localRect() const {
    const Vec2 size = relativeSize();
    // Puts the pivot at the origin: a unit square with its pivot at the top right starts at (-1,
    // -1).
    const Vec2 corner = -size * FractionOf(_pivot);
    return {corner.x, corner.y, size.x, size.y};
}

Ref<Panel> Widget::panel() const {
    return object().GetComponentInParents<Panel>();
}

bool Widget::isVisible() const {
    const Ref<Panel> owner = panel();
    // The rectangle goes to the panel in the panel's own space, which is what Shows() expects. A
    // widget without a panel is never visible.
    return isLive() && alpha() > 0 && owner && owner->Shows(TransformRect(localRect(), object(), owner->object()));
}

void Widget::SetSize(Vec2 size) {
    object().SetLocalScale(Vec3(size, 1));
}

void Widget::RefreshPanel() {
    if (const Ref<Panel> owner = panel()) owner->Refresh();
}

std::optional<Rect> WidgetBounds(const Object& space, const Object& content) {
    std::optional<Bounds> bounds;
    for (const Ref<Widget>& widget : content.GetComponentsInChildren<Widget>()) {
        const Rect rect = TransformRect(widget->localRect(), widget->object(), space);
        // A widget without width, such as a label with nothing to show, would otherwise pull the
        // bounds out to its position.
        if (!widget->enabled() || rect.width == 0) continue;
        // The bounds start from the first widget that counts and not from zero, so the origin is
        // not drawn in.
        if (!bounds) bounds = BoundsOf(rect);
        bounds->Encapsulate(BoundsOf(rect));
    }
    return bounds ? std::optional(RectOf(*bounds)) : std::nullopt;
}

Rect TransformRect(Rect rect, const Object& from, const Object& to) {
    const auto corner = [&](float x, float y) {
        return to.InverseTransformPoint(from.TransformPoint({rect.x + rect.width * x, rect.y + rect.height * y, 0}));
    };
    Bounds bounds{corner(0, 0), corner(0, 0)};
    // All four corners are needed, since under a rotation any of them can be the outermost. A unit
    // square turned by 45 degrees gives a box about 1.41 wide.
    for (const Vec3 other : {corner(0, 1), corner(1, 1), corner(1, 0)}) bounds.Encapsulate(other);
    return RectOf(bounds);
}

void AdoptInterfaceLayer(Object& object) {
    // The climb ends at the first ancestor whose layer is not 0, because the object then has that
    // layer. An object that already had another is left alone.
    for (Ref<Object> above = object.parent(); above && object.layer() == 0; above = above->parent()) {
        object.SetLayer(above->layer());
    }
}

std::shared_ptr<Material> WidgetMaterial(std::shared_ptr<Texture> texture) {
    auto material = std::make_shared<Material>("Flat", Material::Blend::alpha);
    // Both faces are drawn, so a widget that is mirrored by a negative scale does not vanish.
    material->cull = false;
    material->SetMainTexture(std::move(texture));
    return material;
}

}  // namespace engine
