#pragma once

#include <optional>

#include "engine/widgets/Widget.h"

namespace engine {

class Camera;

// A widget's collider: a rectangle of its object's space that takes touches. A touch goes to the nearest live area
// under it, and from there as a message to every component of the area's object:
//
//   "OnPress" (bool)   the finger comes down, and leaves
//   "OnDrag" (Vec2)    it has moved by that many pixels
//   "OnClick"          it left without having been dragged
//
// An area takes no touch outside its panel's clipping. Of areas that are equally near, the later in the hierarchy wins.
class TouchArea final : public Component {
public:
    static void Describe(Fields<TouchArea>& fields);

    // How far along the ray it is, if the ray meets it.
    std::optional<float> Hit(const Ray& ray) const;

    Vec3 center{0};
    Vec2 size{1};

private:
    void OnCreate() override { AdoptInterfaceLayer(object()); }
    void OnHierarchyChanged() override { AdoptInterfaceLayer(object()); }
};

// Marks the camera on its object as one through which the touch areas of its layers are touched. Cameras that draw
// later are asked first.
class TouchCamera final : public Component {
public:
    // In pixels, for all cameras: a finger drags once it has moved that far, and no longer clicks.
    void SetThresholds(float drag, float click);

private:
    void OnCreate() override;
};

}  // namespace engine
