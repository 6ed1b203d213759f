#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Panel;
class ScrollBar;
}  // namespace engine

namespace dashmere {

// Fits a scrolling list between the fixed parts of its screen. Its origin is the middle of the screen's bottom edge.
class ScrollViewHeightResizer final : public engine::Component {
public:
    static void Describe(engine::Fields<ScrollViewHeightResizer>& fields);

    // Also scrolls back to the top.
    void RearrangeWidgets();

    // These arrange it first if that has not been done yet.
    engine::Vec4 clipping();
    engine::Vec3 scrollPanelPosition();

    // The height that the fixed parts take, above and below together.
    float Height() const { return _staticObjectsHeight; }
    void SetHeight(float height) { _staticObjectsHeight = height; }

    // Asks for a new arrangement in the next frame.
    bool rearrange = false;

private:
    void OnStart() override;
    void Update() override;

    bool HasAllParts() const;
    void AddColliders();
    engine::Routine RepositionDraggablePanel(int frames);

    engine::Ref<engine::ScrollBar> _scrollBar;
    engine::Ref<engine::Object> _scrollCollider;
    engine::Ref<engine::Panel> _scrollPanel;
    engine::Ref<engine::Object> _grid;
    float _staticObjectsHeight = 0;
    float _centerOffset = 0;
    float _topStaticObjectsHeight = 0;
    bool _addTopCollider = false;
    bool _addBottomcollider = false;
    float _zDepth = 0;
    bool isCalculated = false;
};

// Blocks the touches above and below a scroll view of a fixed size. Its origin is the middle of the screen.
class ScrollViewCollider final : public engine::Component {
public:
    static void Describe(engine::Fields<ScrollViewCollider>& fields);

    void AddTopAndBottomColliders();

private:
    void OnStart() override { AddTopAndBottomColliders(); }

    engine::Ref<engine::Object> _scrollCollider;
    bool _addTopCollider = false;
    bool _addBottomCollider = false;
    float _zDepth = 0;
    bool _added = false;
};

}  // namespace dashmere
