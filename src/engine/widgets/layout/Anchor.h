#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

// A rule that fits its object to a container: a widget, or else the screen. It holds in every frame while it is live.
class LayoutRule : public Component {
public:
    static void Describe(Fields<LayoutRule>& fields);

    // Lays the object out now, also when it is inactive.
    void Apply();

    Ref<Widget> container;

protected:
    // `area` is the container in the space of the object's parent.
    virtual void FitTo(Rect area) = 0;

private:
    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }
};

// Keeps its object's x and y at a side or corner of the container.
class Anchor final : public LayoutRule {
public:
    static void Describe(Fields<Anchor>& fields);

    Pivot side = Pivot::Center;
    Vec2 offset{0};

    // A further offset, as a share of the container's size.
    Vec2 relativeOffset{0};

private:
    void FitTo(Rect area) override;
};

// Sizes its object, usually a sprite or a touch area, by the container.
class Stretch final : public LayoutRule {
public:
    // `Cover` keeps the object's proportions and leaves none of the container bare.
    ENGINE_NESTED_ENUM(Style, Both, Horizontal, Vertical, Cover);

    static void Describe(Fields<Stretch>& fields);

    Style style = Style::Both;
    Vec2 relativeSize{1};

    // Taken off the width and the height.
    Vec2 margin{0};

private:
    void FitTo(Rect area) override;
};

}  // namespace engine
