#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "presentation/avatars/ModelScreen.h"

namespace dashmere {

class BubbleEvent;
class CharacterCustomization;

// A model set: every character on one skeleton, of whom one is shown, with the gear that they wear. The run has one,
// and each menu makes its own.
class CharacterModel final : public engine::Component {
public:
    // It sets up the components below it, so it comes after them.
    static constexpr int CREATION_ORDER = 1;

    static void Describe(engine::Fields<CharacterModel>& fields);

    void ChangeCharacterModel(const std::string& name, int customizedVersion);
    const std::vector<std::string>& ModelNames() const { return modelNames; }

    void HideAllPowerups();
    void HideBlobShadow() { meshBlobShadow->SetEnabled(false); }

    engine::Ref<engine::Animation> GetAnimation();
    engine::Ref<engine::Object> GetHoverboardObject() const;

    // Shows a copy of the board under a menu model. The board itself, hidden, becomes the place for the next one.
    void SetNewHoverboard(const engine::Ref<engine::Object>& newBoard);

    // These act on the character that is shown.
    void StartIdleAnimations(ModelScreen modelScreen);
    void StartIdlePopupAnimations();
    void StartUnlockAnimations(ModelScreen modelScreen);
    void StopIdleAnimations();
    void PauseIdleAnimations();
    void ResumeIdleAnimations();
    void StartEyeAnimations(ModelScreen modelScreen);
    void StopEyeAnimations();

    // A colour added to the whole model; blinking flashes it white.
    engine::Color OverlayColor() const { return overlayColor; }
    void SetOverlayColor(engine::Color color);
    void StartBlink();
    void StopBlink() { blinking = false; }
    void ResetBlink() { SetOverlayColor(engine::BLACK); }

    engine::Ref<engine::SkinnedMeshRenderer> meshSuperSneaker, doubleJumpers;
    engine::Ref<engine::MeshRenderer> meshHoverboard, meshCoinMagnet, meshJetpack, meshPogostick, meshSprayCan;
    engine::Ref<engine::MeshRenderer> meshBlobShadow, shadow;
    engine::Ref<engine::Animation> characterAnimation;
    engine::Ref<engine::Object> spineTransform, shoulderTransform, leftFoot, rightFoot;
    engine::Ref<engine::Object> jetpackCloudPositionL, jetpackCloudPositionR, pogostickCloudPosition;
    engine::Ref<engine::Object> sprayCanModel;

    // The character that is shown.
    engine::Ref<engine::SkinnedMeshRenderer> model;

private:
    void OnCreate() override;

    void IndexModels();
    engine::Routine Blink();

    // Calls a method of the shown character's component, if it has one.
    template <class Part, class... Args>
    void Tell(void (Part::*method)(Args...), Args... args) const;

    engine::Ref<BubbleEvent> bubbleEvent;
    float blinkFrequency = 1.5f;

    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> models;
    std::vector<std::string> modelNames;
    std::map<std::string, engine::Ref<engine::SkinnedMeshRenderer>> modelLookupTable;
    engine::Ref<CharacterCustomization> characterCustomization;
    engine::Ref<engine::Object> currentMenuBoard;
    engine::Ref<engine::Animation> _animationComponent;
    engine::Color overlayColor = engine::BLACK;
    bool blinking = false;
};

}  // namespace dashmere
