/*
 * Draws the widgets under a panel as quads in the panel's own space. Draw() gathers them, sorted
 * by depth, has them fill one shared shape in turn, and passes the moved vertices to the draw list
 * together with the clip rectangle. Alpha and clipping are worked out by recursion through the
 * outer panels, so a change in an outer panel shows in the inner ones without any notice. Shows()
 * puts the same alpha and clipping to use to tell whether a rectangle can be seen.
 */
#include "engine/widgets/Panel.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

// Outlines and shadows reach a little beyond a widget's rectangle.
constexpr float CULLING_MARGIN = 8;

// Rectangles that lie apart give a size of 0, never a negative one: 0 to 10 and 20 to 30 start at
// 20 with a width of 0.
Rect Overlap(Rect first, Rect second) {
    const float x = std::max(first.x, second.x);
    const float y = std::max(first.y, second.y);
    return {x, y, std::max(0.0f, std::min(first.x + first.width, second.x + second.width) - x),
            std::max(0.0f, std::min(first.y + first.height, second.y + second.height) - y)};
}

// Touching edges do not count, and neither does an empty rectangle.
bool Overlaps(Rect first, Rect second) {
    const Rect shared = Overlap(first, second);
    return shared.width > 0 && shared.height > 0;
}

Rect Grown(Rect rect, float margin) {
    return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

// Screen pixels for each unit of the world at that place.
float PixelsPerUnit(const Camera& camera, Vec3 place) {
    const Vec2 from = camera.WorldToScreenPoint(place);
    // The step goes along the camera's up, so the panel's own tilt and scale have no part in the
    // result. Draw() brings in the widget's scale.
    const Vec2 to = camera.WorldToScreenPoint(place + camera.object().up());
    return glm::distance(from, to);
}

}  // namespace

ENGINE_COMPONENT(Panel);

void Panel::Describe(Fields<Panel>& fields) {
    fields.Optional("alpha", &Panel::alpha);
    fields.Optional("clipRange", &Panel::clipRange);
    fields.Optional("widgetsAreStatic", &Panel::widgetsAreStatic);
    fields.Message("Refresh", &Panel::Refresh);
}

Ref<Panel> Panel::OuterPanel() const {
    // The search starts at the parent, so the panel cannot find itself and recurse without end.
    const Ref<Object> parent = object().parent();
    return parent ? parent->GetComponentInParents<Panel>() : nullptr;
}

float Panel::TotalAlpha() const {
    const Ref<Panel> outer = OuterPanel();
    return alpha * (outer ? outer->TotalAlpha() : 1);
}

std::optional<Rect> Panel::ClipRect() const {
    const Ref<Panel> outer = OuterPanel();
    std::optional<Rect> inherited = outer ? outer->ClipRect() : std::nullopt;
    // The outer window is brought into this panel's space before the two are compared. If the
    // panels are turned against each other, this is the box around it.
    if (inherited) inherited = TransformRect(*inherited, outer->object(), object());
    if (clipRange.z <= 0) return inherited;

    // From centre and size to corner and size: 0, 0, 200, 100 becomes -100, -50, 200, 100.
    const Rect own{clipRange.x - clipRange.z / 2, clipRange.y - clipRange.w / 2, clipRange.z, clipRange.w};
    return inherited ? Overlap(own, *inherited) : own;
}

bool Panel::Shows(Rect rect) const {
    const Ref<Camera> camera = CameraForLayer(object().layer());
    if (!isLive() || TotalAlpha() <= 0 || !camera) return false;
    // A rectangle that is clipped away entirely ends up without area and fails the last test.
    if (const std::optional<Rect> clip = ClipRect()) rect = Overlap(rect, *clip);

    const Vec2 from = camera->WorldToViewportPoint(object().TransformPoint({rect.x, rect.y, 0}));
    const Vec2 to =
        camera->WorldToViewportPoint(object().TransformPoint({rect.x + rect.width, rect.y + rect.height, 0}));
    // A turned or mirrored panel can swap the two corners, so the smaller coordinates are picked
    // out again.
    const Vec2 corner = glm::min(from, to);
    const Vec2 size = glm::abs(to - from);
    return Overlaps({corner.x, corner.y, size.x, size.y}, {0, 0, 1, 1});
}

void Panel::GatherWidgets() {
    // A static panel reuses its sorted list until Refresh() is called; others gather anew at each
    // draw.
    if (_isGathered && widgetsAreStatic) return;
    _widgets.clear();
    GatherWidgetsOf(object());
    // The sort must be stable, because widgets of equal depth are to stay in the order of the
    // hierarchy.
    std::ranges::stable_sort(_widgets, {}, [](const Ref<Widget>& widget) { return widget->depth(); });
    _isGathered = true;
}

void Panel::GatherWidgetsOf(const Object& holder) {
    if (const Ref<Widget> widget = holder.GetComponent<Widget>()) _widgets.push_back(widget);
    for (int i = 0; i < holder.childCount(); ++i) {
        const Object& child = holder.child(i);
        // A child with a panel of its own is left out with all below it, as that panel draws those
        // widgets. Inactive branches are skipped too.
        if (child.activeSelf() && !child.GetComponent<Panel>()) GatherWidgetsOf(child);
    }
}

void Panel::Draw(DrawList& list) {
    const float panelAlpha = TotalAlpha();
    const Mat4 toWorld = object().WorldMatrix(list.origin());
    // A panel that is scaled to 0 along an axis has no inverse matrix, which is needed next.
    if (panelAlpha <= 0 || glm::determinant(toWorld) == 0) return;

    const Mat4 fromWorld = glm::inverse(toWorld);
    const std::optional<Rect> clip = ClipRect();
    const float pixelsPerUnit = PixelsPerUnit(list.camera(), object().position());
    GatherWidgets();
    for (const Ref<Widget>& widget : _widgets) {
        // A kept list can be out of date, so widgets that are gone, not live or moved out from
        // under this panel are passed over here.
        if (!widget || !widget->isLive() || widget->alpha() <= 0 || !widget->object().IsInside(object())) continue;
        if (clip &&
            !Overlaps(Grown(*clip, CULLING_MARGIN), TransformRect(widget->localRect(), widget->object(), object())))
            continue;

        _shape.vertices.clear();
        widget->Guarded([&] { widget->Fill(_shape, glm::abs(Vec2(widget->object().worldScale())) * pixelsPerUnit); });
        // The shape still holds the previous widget's material, so it must not be used unless this
        // widget has added something.
        if (_shape.vertices.empty()) continue;

        // Both matrices are taken from the same origin, which therefore cancels out.
        const Mat4 toPanel = fromWorld * widget->object().WorldMatrix(list.origin());
        _vertices.clear();
        for (const WidgetVertex& vertex : _shape.vertices) {
            _vertices.push_back({.position = toPanel * Vec4(vertex.position, 0, 1),
                                 .uv = vertex.uv,
                                 .color = PackedColor::From(vertex.color.WithAlpha(vertex.color.a * panelAlpha))});
        }
        list.AddQuads(object(), _vertices, *_shape.material, clip);
    }
}

// Later cameras overwrite earlier ones, so of several that draw the layer the last in the list
// wins.
Ref<Camera> CameraForLayer(int layer) {
    Ref<Camera> last;
    for (const Ref<Camera>& camera : Camera::All()) {
        if (camera->cullingMask.Contains(layer)) last = camera;
    }
    return last;
}

}  // namespace engine
