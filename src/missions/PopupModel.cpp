/*
 * Keeps a 3D model lined up with a popup's object although two different cameras draw them.
 * SetModel owns the model, enabling and disabling show and hide it, and LateUpdate places it anew
 * through Follow. Follow goes by way of the screen: the 2D camera projects a point of this object,
 * and the 3D camera casts it back into its own world.
 */
#include "missions/PopupModel.h"

#include "common/TransformUtility.h"
#include "engine/render/Camera.h"
#include "profile/Globals.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {

ENGINE_COMPONENT(PopupModel);

void PopupModel::Placement::Describe(engine::Fields<Placement>& fields) {
    fields.Optional("offset", &Placement::offset);
    fields.Optional("rotation", &Placement::rotation);
    fields.Optional("scale", &Placement::scale);
}

void PopupModel::Describe(engine::Fields<PopupModel>& fields) {
    fields.Optional("prefab", &PopupModel::prefab);
    fields.Optional("placement", &PopupModel::placement);
}

// Null only removes the present model. OnDestroy relies on this, since the model hangs elsewhere
// in the scene and would not go with this object.
void PopupModel::SetModel(engine::Ref<engine::Object> model) {
    if (_model) _model->Destroy();
    _model = std::move(model);
    if (!_model) return;
    TransformUtility::SetLayerRecursively(*_model, Globals::LAYER_3DGUI);
    // Not under an anchor of the menus' runners, which a screen that leaves may empty after this one has come.
    _model->SetParent(UIScreenController::Instance().MenuElements3D, engine::Keep::LocalPose);
    _model->SetActive(isLive());
}

void PopupModel::OnEnable() {
    if (hasModel()) {
        _model->SetActive(true);
    } else if (prefab) {
        // A model handed over earlier wins over the prefab, unless it has been destroyed since.
        SetModel(prefab->Instantiate());
    }
}

void PopupModel::OnDisable() {
    if (hasModel()) _model->SetActive(false);
}

void PopupModel::Follow() const {
    using engine::Vec3;
    constexpr float YARDSTICK = 100;
    if (!hasModel()) return;

    const engine::Camera& flat = *UIScreenController::Instance().Camera2DNormal;
    const engine::Camera& solid = *UIScreenController::Instance().Camera3D;
    const engine::Object& anchor = *_model->parent();
    const float distance = solid.WorldToScreenPoint(anchor.position()).z + placement.offset.z;
    const auto over = [&](Vec3 point) {
        const engine::Vec2 onScreen = flat.WorldToScreenPoint(object().TransformPoint(point));
        return solid.ScreenToWorldPoint({onScreen, distance});
    };

    const Vec3 position = over(placement.offset);
    // How long one unit of this object is in the 3D world at that depth. If the two points lie 5
    // apart, unit is 0.05; with a scale of 2 under an anchor scaled 0.5, the local scale becomes 2
    // * 0.05 / 0.5 = 0.2.
    const float unit = glm::distance(position, over(placement.offset + engine::RIGHT * YARDSTICK)) / YARDSTICK;
    _model->SetPosition(position);
    _model->SetLocalScale(placement.scale * unit / anchor.worldScale().x);

    // Turned along the line of sight, it looks the same wherever on the screen it is.
    _model->SetRotation(engine::LookRotation(position - solid.object().position()) * engine::Euler(placement.rotation));
}

}  // namespace dashmere
