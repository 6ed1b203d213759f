#pragma once

#include "engine/scene/Component.h"

namespace dashmere {

// A 3D model that stands over this object of a popup. The model itself hangs among the menus' other models, where
// their camera draws it. It follows this object about, and is shown exactly while this is live.
class PopupModel final : public engine::Component {
public:
    // In this object's units.
    struct Placement {
        static void Describe(engine::Fields<Placement>& fields);

        engine::Vec3 offset{0};

        // In degrees.
        engine::Vec3 rotation{0};
        engine::Vec3 scale{1};
    };

    static void Describe(engine::Fields<PopupModel>& fields);

    // Takes the model over, in place of any earlier one.
    void SetModel(engine::Ref<engine::Object> model);
    bool hasModel() const { return _model && !_model->isBeingDestroyed(); }

    Placement placement;

private:
    void OnEnable() override;
    void LateUpdate() override { Follow(); }
    void OnDisable() override;
    void OnDestroy() override { SetModel(nullptr); }

    void Follow() const;

    // Where it is set, the model is made from it when it is first needed.
    engine::Ref<engine::Object> prefab;

    engine::Ref<engine::Object> _model;
};

}  // namespace dashmere
