/*
 * Moves its object along its own vector by the distance the camera covers in a frame, then sizes
 * the model by the local x it has reached.
 */
#include "world/scenery/horizon/MoveSceneObject.h"

#include "core/camera/CharacterCamera.h"
#include "engine/base/time/Time.h"

namespace dashmere {

ENGINE_COMPONENT(MoveSceneObject);

void MoveSceneObject::Describe(engine::Fields<MoveSceneObject>& fields) {
    fields.Required("model", &MoveSceneObject::model);
    fields.Optional("vector", &MoveSceneObject::vector);
    fields.Optional("startScale", &MoveSceneObject::startScale);
    fields.Optional("scaleFactor", &MoveSceneObject::scaleFactor);
}

void MoveSceneObject::Update() {
    const float cameraSpeed = CharacterCamera::Instance().speed;
    // While the camera stands still, both place and scale stay as they are.
    if (cameraSpeed <= 0) return;
    const engine::Vec3 step = object().TransformDirection(vector) * (cameraSpeed * engine::Time::Delta());
    object().SetPrecisePosition(object().precisePosition() + engine::PreciseVec3(step));
    // With startScale 1 and scaleFactor 0.01, a piece at x -50 is half size and one at x 50 is one
    // and a half.
    model->SetLocalScale(engine::Vec3(startScale + object().localPosition().x * scaleFactor));
}

}  // namespace dashmere
