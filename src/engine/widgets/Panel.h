#pragma once

#include <optional>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/widgets/Widget.h"

namespace engine {

class Camera;

// Draws the widgets below it, down to the next panel, on its own layer. Panels are drawn back to front by their z.
class Panel final : public Renderer {
public:
    static void Describe(Fields<Panel>& fields);

    // Has it gather and order its widgets again. Only a static panel needs telling, and its widgets tell it.
    void Refresh() { _isGathered = false; }

    // What is left of it, in its own space, by its own clipping and that of the panels above it.
    std::optional<Rect> ClipRect() const;

    // Whether some of a rectangle of its space gets to the screen.
    bool Shows(Rect rect) const;

    void Draw(DrawList& list) override;

    // Multiplies the alpha of its widgets, those of inner panels too.
    float alpha = 1;

    // The centre's x and y, the width and the height of the window through which it is seen, in its own space.
    // Without a width it is not clipped.
    Vec4 clipRange{0};

    // The set of its widgets seldom changes, so their order is kept from frame to frame.
    bool widgetsAreStatic = false;

private:
    void OnCreate() override { AdoptInterfaceLayer(object()); }
    void OnHierarchyChanged() override { AdoptInterfaceLayer(object()); }

    Ref<Panel> OuterPanel() const;
    float TotalAlpha() const;
    void GatherWidgets();
    void GatherWidgetsOf(const Object& holder);

    std::vector<Ref<Widget>> _widgets;
    bool _isGathered = false;
    WidgetShape _shape;
    std::vector<Vertex> _vertices;
};

// The last live camera that draws a layer; empty when there is none.
Ref<Camera> CameraForLayer(int layer);

}  // namespace engine
