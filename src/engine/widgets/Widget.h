#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Material;
class Panel;
class Texture;

// A point of a rectangle.
ENGINE_ENUM(Pivot, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

// From (0, 0) for the bottom left corner to (1, 1) for the top right one.
Vec2 FractionOf(Pivot pivot);

// A corner of one of a widget's quads, in the widget's own space.
struct WidgetVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

// What a widget draws: four corners for each quad, all with one material.
struct WidgetShape {
    // `uv` counts down from the picture's top, as pictures do; `area` counts up.
    void AddQuad(Rect area, Rect uv, Color color);

    std::shared_ptr<Material> material;
    std::vector<WidgetVertex> vertices;
};

// Something flat that the nearest panel above it draws. Its object's scale is its size, so it has no children.
class Widget : public Component {
public:
    static void Describe(Fields<Widget>& fields);

    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    // Within a panel, a greater depth is drawn later; at one depth, the order of the hierarchy decides.
    int depth() const { return _depth; }
    void SetDepth(int depth);

    // The point of it that stands at its object's position.
    Pivot pivot() const { return _pivot; }
    void SetPivot(Pivot pivot) { _pivot = pivot; }

    // Its size in multiples of its scale, and the rectangle that it covers in its own space.
    virtual Vec2 relativeSize() const { return {1, 1}; }
    Rect localRect() const;

    // Gives it the natural size of what it shows.
    virtual void MakePixelPerfect() = 0;

    Ref<Panel> panel() const;

    // Whether some of it can be seen: live, not transparent, on the screen and not clipped away.
    bool isVisible() const;

    // `pixelsPerUnit` says how large one unit of its own space is on the screen.
    virtual void Fill(WidgetShape& shape, Vec2 pixelsPerUnit) = 0;

protected:
    void OnEnable() override { RefreshPanel(); }
    void OnHierarchyChanged() override { RefreshPanel(); }

    void SetSize(Vec2 size);

private:
    void RefreshPanel();

    Color _color;
    int _depth = 0;
    Pivot _pivot = Pivot::Center;
};

// The rectangle, in the space of `space`, around the enabled widgets of `content` and its active descendants.
std::optional<Rect> WidgetBounds(const Object& space, const Object& content);

// The rectangle around one of `from`'s space, in the space of `to`.
Rect TransformRect(Rect rect, const Object& from, const Object& to);

// Moves an object that was left on the default layer to that of its nearest ancestor that has another. So the prefab of
// a row or a popup serves on whichever of an interface's layers it is put.
void AdoptInterfaceLayer(Object& object);

// A material that draws widgets with this picture.
std::shared_ptr<Material> WidgetMaterial(std::shared_ptr<Texture> texture);

}  // namespace engine
