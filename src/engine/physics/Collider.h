#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace engine {

// A volume that is there while the component is live: a solid, which stops character controllers and rays, or a
// trigger. Contacts are reported only where a body takes part; `CharacterController.h` has the rules.
class Collider : public Component {
public:
    static void Describe(Fields<Collider>& fields);

    // In the object's space.
    Vec3 center() const { return _center; }
    void SetCenter(Vec3 center);

    // In the world, as of now, live or not.
    Shape shape() const;
    Bounds bounds() const { return shape().bounds(); }

    bool isTrigger = false;

protected:
    void NoteChange();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { NoteChange(); }

    // Sets the shape's size, given the object's scale in the world.
    virtual void Measure(Shape& shape, Vec3 scale) const = 0;

    Vec3 _center{0};
};

}  // namespace engine
