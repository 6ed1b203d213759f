/*
 * Places the anchor from the design height and its anchor type, once at the start and again
 * whenever the screen is resized. FitToLayout keeps a fixed order: the settings come first because
 * the other steps read them, and the depth is set before the position, which carries it over. The
 * x and y belong to the anchor, but the tilt divisor and depth offset are shared through a
 * service.
 */
#include "presentation/avatars/CharacterScaler.h"

#include "common/Utils.h"
#include "engine/base/Log.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "presentation/PresentationHooks.h"

namespace dashmere {

using namespace engine;

namespace {

constexpr int BASE_HEIGHT = 480;
constexpr float BASE_TILT = 5;

// All anchors go by the values of the one that started last.
struct SharedScaling {
    float _scaleMultiplierForRotation = 56;
    float _scaleDelta = 450;
};

}  // namespace

ENGINE_COMPONENT(CharacterScaler);

void CharacterScaler::Describe(Fields<CharacterScaler>& fields) {
    fields.Optional("anchorType", &CharacterScaler::_anchorType);
    fields.Optional("lookAtCamera", &CharacterScaler::lookAtCamera);
}

void CharacterScaler::OnStart() {
    _camera = Utils::FindComponentInParents<Camera>(*this);
    FitToLayout();
    Screen::OnResized().Add(this, &CharacterScaler::FitToLayout);
}

void CharacterScaler::FitToLayout() {
    auto* menus = FindService<PresentationHooks>();
    const std::optional<int> designHeight = menus ? menus->DesignHeight() : std::nullopt;
    if (!designHeight) Log::Warning("Root not set in the UIScreenController prefab");
    // Falling back to the base height leaves only the base tilt for anchors that tilt at all.
    _designHeight = designHeight.value_or(BASE_HEIGHT);

    SetScreenRelatedSettings();
    ScaleCharacter();
    PositionCharacter();
    RotateCharacter();
}

void CharacterScaler::Update() {
    // Clears the request as it reads it, so one setting gives one extra tilt.
    if (std::exchange(lookAtCamera, false)) RotateCharacter();
}

void CharacterScaler::SetScreenRelatedSettings() {
    const auto set = [this](int x, int y, int tiltDivisor, int depthOffset) {
        _posX = static_cast<float>(x);
        _posY = static_cast<float>(y);
        Service<SharedScaling>() = {static_cast<float>(tiltDivisor), static_cast<float>(depthOffset)};
    };
    switch (_anchorType) {
        case ScaleAnchorType::CharacterAnchor: return set(-75, -45, 56, 450);
        // At a design height of 640 the y is 320 - 230 = 90.
        case ScaleAnchorType::GameOverAnchor: return set(-70, _designHeight / 2 - 230, 32, 450);
        case ScaleAnchorType::TutorialPupupAnchor: return set(92, 40, 0, 380);
        // Offsetting by the whole height makes the depth come out at zero.
        case ScaleAnchorType::CelebrationPopupAnchor: return set(0, 0, 0, _designHeight);
    }
}

void CharacterScaler::ScaleCharacter() {
    const float delta = Service<SharedScaling>()._scaleDelta;
    // A height of 640 with an offset of 450 gives a depth of 190.
    object().SetLocalZ(delta != 0 ? static_cast<float>(_designHeight) - delta : 0);
}

void CharacterScaler::PositionCharacter() {
    object().SetLocalPosition({_posX, _posY, object().localPosition().z});
}

void CharacterScaler::RotateCharacter() {
    if (!_camera) return Log::Warning("Camera not set in the CharacterModel prefab");
    const float divisor = Service<SharedScaling>()._scaleMultiplierForRotation;
    // At 640 with a divisor of 56 this is 160 / 56 + 5, about 7.9 degrees. A divisor of zero
    // stands for no tilt, not even the base one.
    const float tilt = divisor != 0 ? static_cast<float>(_designHeight - BASE_HEIGHT) / divisor + BASE_TILT : 0;
    object().SetLocalRotation(Euler(-tilt, 0, 0));
}

}  // namespace dashmere
