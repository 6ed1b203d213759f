/*
 * Holds small components that tie an object's place or rotation to something else in the scene,
 * and a marker that carries a single setting. The followers keep no state between frames: they
 * read their source afresh and overwrite the result. Most of them work in LateUpdate, while the
 * lane follower works in Update.
 */
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace dashmere {
namespace {

// Turns its object to the main camera.
class Billboard final : public engine::Component {
public:
    ENGINE_NESTED_ENUM(BillboardType, LookAtCamera, CameraForward);

    static void Describe(engine::Fields<Billboard>& fields) {
        fields.Optional("billboardType", &Billboard::billboardType);
    }

private:
    void LateUpdate() override {
        // The camera is looked up in each frame, so a change of main camera is picked up at once.
        // Without one the object keeps its last rotation.
        const engine::Ref<engine::Camera> camera = engine::Camera::Main();
        if (!camera) return;
        if (billboardType == BillboardType::LookAtCamera) {
            object().LookAt(camera->object().position());
        } else {
            // Takes the camera's direction and not its place, so all objects in this mode end up
            // parallel, wherever they stand on the screen.
            object().SetRotation(engine::LookRotation(camera->object().forward()));
        }
    }

    BillboardType billboardType = BillboardType::LookAtCamera;
};

// Keeps its object in the runner's lane and at the runner's height.
class GuardSwitchLane final : public engine::Component {
public:
    static void Describe(engine::Fields<GuardSwitchLane>& fields) {
        fields.Required("character", &GuardSwitchLane::character);
    }

private:
    void Update() override {
        const engine::PreciseVec3 runner = character->precisePosition();
        // Its own z is written back unchanged, so the distance along the track is left to whatever
        // else moves the object.
        object().SetPrecisePosition({runner.x, runner.y, object().precisePosition().z});
    }

    engine::Ref<engine::Object> character;
};

// Keeps its object under `master`, at its parent's height.
class PointConstraint final : public engine::Component {
public:
    static void Describe(engine::Fields<PointConstraint>& fields) {
        fields.Required("master", &PointConstraint::master);
    }

private:
    void LateUpdate() override {
        const engine::PreciseVec3 above = master->precisePosition();
        // The order matters: this sets a world height of 0, and the local height set next replaces
        // it. The other way round, the object would end at world height 0 and not at its parent's.
        object().SetPrecisePosition({above.x, 0, above.z});
        object().SetLocalY(0);
    }

    engine::Ref<engine::Object> master;
};

// Gives one object another's x.
class SyncPositionHelper final : public engine::Component {
public:
    static void Describe(engine::Fields<SyncPositionHelper>& fields) {
        fields.Optional("fromObject", &SyncPositionHelper::fromObject);
        fields.Optional("toObject", &SyncPositionHelper::toObject);
    }

private:
    void OnStart() override {
        // LateUpdate uses both references without a test, so the component switches itself off
        // when either is empty.
        if (fromObject && toObject) return;
        engine::Log::Error("SyncPositionHelper: Both from and to must be set. Disabling self");
        SetEnabled(false);
    }

    void LateUpdate() override {
        // Starts from the target's own position, so that y and z survive and x alone is replaced.
        engine::PreciseVec3 position = toObject->precisePosition();
        position.x = fromObject->precisePosition().x;
        toObject->SetPrecisePosition(position);
    }

    engine::Ref<engine::Object> fromObject;
    engine::Ref<engine::Object> toObject;
};

// Marks where a menu's model stands.
class ModelTrigger final : public engine::Component {
public:
    ENGINE_NESTED_ENUM(ModelPosition, CharacterScreen, LoseScreen);

    static void Describe(engine::Fields<ModelTrigger>& fields) {
        fields.Optional("modelPosition", &ModelTrigger::modelPosition);
    }

    ModelPosition modelPosition = ModelPosition::CharacterScreen;
};

}  // namespace

ENGINE_COMPONENT(Billboard);
ENGINE_COMPONENT(GuardSwitchLane);
ENGINE_COMPONENT(PointConstraint);
ENGINE_COMPONENT(SyncPositionHelper);
ENGINE_COMPONENT(ModelTrigger);

}  // namespace dashmere
