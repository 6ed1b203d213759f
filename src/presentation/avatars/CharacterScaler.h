#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace dashmere {

// Places a menu model's anchor for the interface's design height, and tilts it towards the camera above it.
class CharacterScaler final : public engine::Component {
public:
    ENGINE_NESTED_ENUM(ScaleAnchorType, CharacterAnchor, GameOverAnchor, TutorialPupupAnchor, CelebrationPopupAnchor);

    static void Describe(engine::Fields<CharacterScaler>& fields);

    // When set, the next frame tilts the anchor again.
    bool lookAtCamera = false;

private:
    void OnStart() override;
    void Update() override;

    void FitToLayout();
    void SetScreenRelatedSettings();
    void ScaleCharacter();
    void PositionCharacter();
    void RotateCharacter();

    ScaleAnchorType _anchorType = ScaleAnchorType::CharacterAnchor;
    engine::Ref<engine::Camera> _camera;
    int _designHeight = 0;
    float _posX = 90, _posY = 225;
};

}  // namespace dashmere
