#pragma once

#include "engine/scene/Component.h"

namespace dashmere {

// Drifts a piece of far scenery in step with the camera's speed, growing as it goes.
class MoveSceneObject final : public engine::Component {
public:
    static void Describe(engine::Fields<MoveSceneObject>& fields);

    engine::Ref<engine::Object> model;

private:
    void Update() override;

    // Along its own axes, for each unit that the camera travels.
    engine::Vec3 vector{0};

    // The model's scale at local x 0, and its growth for each unit of x.
    float startScale = 1;
    float scaleFactor = 1;
};

}  // namespace dashmere
