/*
 * Places a character model for a popup, posed or idling, clears it when the popup is disabled, and
 * reports the popup's buttons to analytics under a name derived from its own.
 */
#include "ui/screens/CharacterPopup.h"

#include "common/analytics/Flurry.h"
#include "engine/animation/Animation.h"
#include "presentation/avatars/CharacterScaler.h"
#include "presentation/runner/CharacterModel.h"
#include "ui/models/UIModelController.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {
namespace {

const engine::Vec2 DEFAULT_OFFSET{35, 23};
const engine::Vec3 IDLE_ROTATION{-4, 205, 0};

// What offsets are counted from: with the default one, the runner stands on the foot of the popup's band.
const engine::Vec3 ORIGIN{-25, -31, 50};

}  // namespace

void CharacterPopup::SetCharacter(Characters::CharacterType character, std::optional<engine::Vec2> offset, float scale,
                                  const std::optional<Pose>& pose) {
    UIModelController& models = UIModelController::Instance();
    // Clears the previous model first, so that a second call replaces the character.
    models.ClearTutorialPopup();
    // With the default offset the model stands at x = -25 + 35 = 10, y = -31 + 23 = -8 and z = 50.
    characterModel = models.InstantiateCharacterModelForPopup(
        character, 0, ModelScreen::Popup, ORIGIN + engine::Vec3(offset.value_or(DEFAULT_OFFSET), 0),
        pose ? pose->rotation : IDLE_ROTATION, engine::Vec3(scale));
    characterModel->HideBlobShadow();

    characterModel->StopIdleAnimations();
    if (pose) {
        // A pose has to carry a clip, since its name is read here. The clip is added first so that
        // Play can find it by name.
        characterModel->GetAnimation()->AddClip(pose->clip);
        characterModel->GetAnimation()->Play(pose->clip->name);
    } else {
        characterModel->StartIdlePopupAnimations();
    }
    if (const auto scaler = models.TutorialPopupAnchor->GetComponent<CharacterScaler>()) scaler->lookAtCamera = true;
}

void CharacterPopup::ReportOk() const {
    Flurry::LogOkPressedOnPopup(UIScreens::GetFlurryPopUpWithOkAndCloseName(name()));
}

void CharacterPopup::ReportClose() const {
    Flurry::LogClosePressedOnPopup(UIScreens::GetFlurryPopUpWithOkAndCloseName(name()));
}

void CharacterPopup::OnDisable() {
    if (UIScreenController::isInstanced()) UIModelController::Instance().ClearTutorialPopup();
}

}  // namespace dashmere
