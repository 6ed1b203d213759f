/*
 * Shows one of the character skins under this object and keeps its outfit, power-up meshes, idles
 * and overlay colour in step. OnCreate builds the index of skins and settles which character is
 * selected before ChangeCharacterModel first runs. From then on `model` is the skin on show, and
 * the animation calls go through Tell to the components beside it. Changing character therefore
 * has to stop the old model's animations before `model` is replaced.
 */
#include "presentation/runner/CharacterModel.h"

#include "common/motion/pMath.h"
#include "engine/base/Log.h"
#include "engine/base/time/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "presentation/avatars/AvatarAnimations.h"
#include "presentation/avatars/AvatarEyeAnimation.h"
#include "presentation/runner/CharacterCustomization.h"
#include "profile/PlayerInfo.h"
#include "profile/catalogues/Characters.h"
#include "world/powerups/SuperSneakers.h"
#include "world/scenery/BubbleEvent.h"

namespace dashmere {

using namespace engine;

namespace {

// These are compared with model names, not with the character types in the profile.
constexpr std::string_view PAINTER = "runner00";
constexpr std::string_view BUBBLE_BLOWER = "runner29";

// A character counts as paid for once its collected tokens reach its price: with a price of 30, 30
// tokens keep it and 29 do not. The theme index is reset with it, because it picks among the
// outfits of the character being replaced.
void ResetUnpaidCharacter(PlayerInfo& player) {
    const auto character = player.currentCharacter();
    if (player.GetCollectedTokens(character) >= Characters::characterData.at(character).Price) return;
    Log::Warning(
        "The selected character has not been paid for, likely by an exploit. Resetting to the default runner.");
    player.SetCurrentCharacter(Characters::CharacterType::runner00);
    player.SetCurrentThemeIndex(0);
}

}  // namespace

ENGINE_COMPONENT(CharacterModel);

void CharacterModel::Describe(Fields<CharacterModel>& fields) {
    fields.Required("meshSuperSneaker", &CharacterModel::meshSuperSneaker);
    fields.Required("doubleJumpers", &CharacterModel::doubleJumpers);
    fields.Required("meshHoverboard", &CharacterModel::meshHoverboard);
    fields.Required("meshCoinMagnet", &CharacterModel::meshCoinMagnet);
    fields.Required("meshJetpack", &CharacterModel::meshJetpack);
    fields.Required("meshPogostick", &CharacterModel::meshPogostick);
    fields.Required("meshSprayCan", &CharacterModel::meshSprayCan);
    fields.Required("meshBlobShadow", &CharacterModel::meshBlobShadow);
    fields.Required("shadow", &CharacterModel::shadow);
    fields.Required("characterAnimation", &CharacterModel::characterAnimation);
    fields.Required("spineTransform", &CharacterModel::spineTransform);
    fields.Required("shoulderTransform", &CharacterModel::shoulderTransform);
    fields.Required("leftFoot", &CharacterModel::leftFoot);
    fields.Required("rightFoot", &CharacterModel::rightFoot);
    fields.Required("jetpackCloudPositionL", &CharacterModel::jetpackCloudPositionL);
    fields.Required("jetpackCloudPositionR", &CharacterModel::jetpackCloudPositionR);
    fields.Required("pogostickCloudPosition", &CharacterModel::pogostickCloudPosition);
    fields.Required("sprayCanModel", &CharacterModel::sprayCanModel);
    fields.Optional("bubbleEvent", &CharacterModel::bubbleEvent);
    fields.Optional("blinkFrequency", &CharacterModel::blinkFrequency);
}

void CharacterModel::OnCreate() {
    // The order matters here. The index must exist before a model can be looked up, the selection
    // must be settled before it is read, and the outfit table must be filled before
    // ChangeCharacterModel applies an outfit.
    IndexModels();
    PlayerInfo& player = PlayerInfo::Instance();
    ResetUnpaidCharacter(player);
    sprayCanModel->SetActive(false);

    characterCustomization = GetComponent<CharacterCustomization>();
    characterCustomization->Initialize();
    ChangeCharacterModel(Characters::characterData.at(player.currentCharacter()).modelName, player.currentThemeIndex());
}

void CharacterModel::IndexModels() {
    models = object().GetComponentsInChildren<SkinnedMeshRenderer>();
    for (const Ref<SkinnedMeshRenderer>& skin : models) {
        modelNames.push_back(skin->name());
        // If two skins share a name the lookup keeps the first, while `models` holds both; the
        // second is then hidden whenever a model is chosen.
        modelLookupTable.emplace(skin->name(), skin);
    }
}

void CharacterModel::ChangeCharacterModel(const std::string& name, int customizedVersion) {
    if (bubbleEvent) bubbleEvent->SetEnabled(name == BUBBLE_BLOWER);
    // Tell reaches whichever model is current, so this must come before `model` changes or the
    // outgoing one would keep its idles running. On the first call there is no model and nothing
    // happens.
    StopIdleAnimations();

    if (const auto found = modelLookupTable.find(name); found != modelLookupTable.end()) {
        model = found->second;
        for (const Ref<SkinnedMeshRenderer>& skin : models) {
            // The double jumpers are among the skins but are not a character, so choosing a model
            // leaves them as they are.
            if (skin != doubleJumpers) skin->SetEnabled(skin == model);
        }
        characterCustomization->Customize(name, customizedVersion, *model);
    } else {
        // The previous model stays on show with its outfit, though its idles have already been
        // stopped.
        Log::Warning("Could not find character by the name:- {0}", name);
    }

    const Ref<SuperSneakers> sneakers = SceneInstance<SuperSneakers>();
    // Done last, so that sneakers in use are showing whatever the steps above did to the
    // renderers.
    if (sneakers && sneakers->isActive) meshSuperSneaker->SetEnabled(true);
}

void CharacterModel::HideAllPowerups() {
    meshHoverboard->SetEnabled(false);
    meshJetpack->SetEnabled(false);
    meshSuperSneaker->SetEnabled(false);
    meshCoinMagnet->SetEnabled(false);
    // The can in the mesh belongs to one character, so hiding the power-ups brings it back for
    // that one instead of hiding it.
    meshSprayCan->SetEnabled(model && model->name() == PAINTER);
    sprayCanModel->SetActive(false);
    // The can's object has just been made inactive, so the search has to include inactive objects.
    // With emission off, the can does not start spraying merely by being shown again.
    for (const auto& paint : sprayCanModel->GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
        paint->enableEmission = false;
    }
}

Ref<Animation> CharacterModel::GetAnimation() {
    // Looked up on first use and kept; as long as nothing is found, the next call looks again.
    if (!_animationComponent) _animationComponent = object().GetComponentInChildren<Animation>();
    return _animationComponent;
}

Ref<Object> CharacterModel::GetHoverboardObject() const {
    return meshHoverboard ? Ref<Object>(meshHoverboard->object()) : nullptr;
}

// Splits the board into two uses: the renderer of `newBoard` itself becomes the power-up mesh and
// starts hidden, while a copy of the board serves as the one to look at. Only the earlier copy is
// destroyed here, not the earlier board.
void CharacterModel::SetNewHoverboard(const Ref<Object>& newBoard) {
    if (currentMenuBoard) currentMenuBoard->Destroy();
    meshHoverboard = newBoard->GetComponent<MeshRenderer>();
    meshHoverboard->SetEnabled(false);

    currentMenuBoard = newBoard->Instantiate(newBoard);
    currentMenuBoard->SetLocalPose(Vec3(0), NO_ROTATION, Vec3(1));
    // The copy was made after the board's renderer was disabled, so its parts have to be switched
    // on again. They also take the board's layer, whatever layer they had of their own.
    for (const Ref<MeshRenderer>& part : currentMenuBoard->GetComponentsInChildren<MeshRenderer>()) {
        part->SetEnabled(true);
        part->object().SetLayer(newBoard->layer());
    }
}

// Calls a method on the component of type Part that sits with the current model, and does nothing
// if there is no model or no such component. Part is worked out from the method pointer: passing
// &AvatarEyeAnimation::AnimateEyes looks for an AvatarEyeAnimation. The arguments must match the
// method's parameter types exactly, since both are used to deduce Args.
template <class Part, class... Args>
void CharacterModel::Tell(void (Part::*method)(Args...), Args... args) const {
    if (const Ref<Part> part = model ? model->GetComponent<Part>() : nullptr) (part.get()->*method)(args...);
}

void CharacterModel::StartIdleAnimations(ModelScreen modelScreen) {
    Tell(&AvatarAnimations::StartIdleAnimations);
    StartEyeAnimations(modelScreen);
}

void CharacterModel::StartIdlePopupAnimations() {
    Tell(&AvatarAnimations::StartIdlePopupAnimations);
    StartEyeAnimations(ModelScreen::Popup);
}

void CharacterModel::StartUnlockAnimations(ModelScreen modelScreen) {
    Tell(&AvatarAnimations::StartUnlockAnimations);
    StartEyeAnimations(modelScreen);
}

void CharacterModel::StopIdleAnimations() {
    Tell(&AvatarAnimations::StopIdleAnimations);
    StopEyeAnimations();
}

// Only the body's clips are held. The eyes go on blinking and looking about, unlike in
// StopIdleAnimations.
void CharacterModel::PauseIdleAnimations() {
    Tell(&AvatarAnimations::PauseIdleAnimations);
}

void CharacterModel::ResumeIdleAnimations() {
    Tell(&AvatarAnimations::ResumeIdleAnimations);
}

void CharacterModel::StartEyeAnimations(ModelScreen modelScreen) {
    Tell(&AvatarEyeAnimation::AnimateEyes, modelScreen);
}

void CharacterModel::StopEyeAnimations() {
    Tell(&AvatarEyeAnimation::StopAnimatingEyes);
}

void CharacterModel::SetOverlayColor(Color color) {
    overlayColor = color;
    // Goes over the hidden skins as well, so one that is shown later does not bring back an older
    // colour in a material it already had.
    for (const Ref<SkinnedMeshRenderer>& skin : models) {
        if (const auto material = skin->sharedMaterial()) material->SetColor("_OverlayColor", color);
    }
}

void CharacterModel::StartBlink() {
    blinking = true;
    Start(Blink());
}

Routine CharacterModel::Blink() {
    while (blinking) {
        // The phase comes from the running clock and not from the start of the blink, so the first
        // colour can be from any point of the cycle. The product is formed in double and narrowed
        // only afterwards.
        SetOverlayColor(Lerp(BLACK, WHITE, pMath::Square(static_cast<float>(Time::Now() * blinkFrequency))));
        co_await NextFrame();
    }
    // Clearing `blinking` takes effect when the routine next resumes, so the reset comes then and
    // not at the moment of clearing.
    ResetBlink();
}

}  // namespace dashmere
