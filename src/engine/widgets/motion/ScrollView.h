#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace engine {

class Panel;
class ScrollBar;

// Lets a finger slide the clipped panel on its object. The panel moves one way and its clip range the other, so the
// window stays put. It follows drags that begin on any touch area inside it, or on a `ScrollHandle`.
class ScrollView final : public Component {
public:
    static void Describe(Fields<ScrollView>& fields);

    Ref<Panel> panel() const;

    void MoveRelative(Vec3 offset);

    // Scrolls to a share of the way from the content's left and top to its right and bottom.
    void ScrollTo(Vec2 share);
    void ResetPosition() { ScrollTo({0, 0}); }

    // Brings back content that has been pulled past its end.
    void RestrictWithinBounds(bool instant);

    // Its content has another size now.
    void ContentChanged() { _bounds.reset(); }
    void UpdateScrollBar();

    // What a finger does. `offset` is in the world.
    void Grab();
    void Drag(Vec3 offset);
    void Release();
    bool isHeld() const { return _fingers > 0; }

    // How much it follows a finger along x and y; 0 locks an axis.
    Vec2 dragScale{0, 1};

    // Once let go, it coasts on by `momentum` times a tenth of `momentumAmount`.
    Vec3 momentum{0};
    float momentumAmount = 35;

    // Off for a carousel, which finds its own place in `onDragFinished`.
    bool restrictWithinPanel = true;

    std::function<void()> onDragFinished;
    Ref<ScrollBar> scrollBar;

private:
    void OnCreate() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Coast();
    void ScrollDownTo(float share) { ScrollTo({0, share}); }
    Rect ContentBounds();

    // The move that puts the window at that share of the content.
    Vec2 OffsetTo(Vec2 share);

    // The move that would bring the content back within its ends.
    Vec2 Overshoot();

    std::optional<Rect> _bounds;
    Vec3 _frameTravel{0};
    int _fingers = 0;
    bool _wasDragged = false;
};

// Passes the drags on its touch area to a scroll view that it is not inside.
class ScrollHandle final : public Component {
public:
    static void Describe(Fields<ScrollHandle>& fields) { fields.Required("view", &ScrollHandle::view); }

    Ref<ScrollView> view;
};

}  // namespace engine
