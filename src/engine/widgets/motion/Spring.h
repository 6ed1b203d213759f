#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Draws its object towards a local position on real time, fast at first and ever slower, and then disables itself.
// An object that is a scroll view is scrolled there, so its window stays where it is.
class Spring final : public Component {
public:
    // Uses the object's spring, adding one if need be, and forgets who waited for its last arrival.
    static Ref<Spring> Begin(Object& object, Vec3 target, float strength);

    // Leaves the object where it is now.
    static void Cancel(const Object& object);

    Vec3 target{0};

    // The distance left shrinks by a factor of e every 1 / `strength` seconds.
    float strength = 10;

    Event<> onFinished;

private:
    void Update() override;

    float _arrivalDistance = 0;
};

}  // namespace engine
