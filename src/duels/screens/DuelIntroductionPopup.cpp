/*
 * Puts the player's runner on the stage beside a fixed rival when shown, and clears the stage when
 * hidden. Both buttons close the popup in the same way and differ in the event they log.
 */
#include "duels/screens/DuelIntroductionPopup.h"

#include "common/analytics/Flurry.h"
#include "duels/widgets/DuelStage.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {
namespace {

constexpr Duellist RIVAL{Characters::CharacterType::runner05};
constexpr engine::Color RIVAL_COLOR = engine::Color::Bytes(21, 76, 145);

}  // namespace

ENGINE_COMPONENT(DuelIntroductionPopup);

void DuelIntroductionPopup::Describe(engine::Fields<DuelIntroductionPopup>& fields) {
    fields.Inherit<UIScreen>();
    fields.Required("stage", &DuelIntroductionPopup::stage);
    fields.Message("OkClicked", &DuelIntroductionPopup::OkClicked);
    fields.Message("CloseClicked", &DuelIntroductionPopup::CloseClicked);
}

void DuelIntroductionPopup::Show() {
    DuelPopup::Show();
    // The shading goes on the pair that Cast returns, so the casting has to come first. One flat
    // color keeps the rival unrecognizable.
    stage->Cast(Duellist::Player(), RIVAL).FlatShadeCharacter(DuelsScreenCharacters::Side::Right, RIVAL_COLOR);
}

void DuelIntroductionPopup::Hide() {
    DuelPopup::Hide();
    // Show casts the pair anew each time, so nothing on the stage has to outlast the popup.
    stage->Clear();
}

void DuelIntroductionPopup::OkClicked() {
    Flurry::LogOkPressedOnPopup(UIScreens::GetFlurryScreenName(name()));
    UIScreenController::Instance().ClosePopup();
}

void DuelIntroductionPopup::CloseClicked() {
    Flurry::LogClosePressedOnPopup(UIScreens::GetFlurryScreenName(name()));
    UIScreenController::Instance().ClosePopup();
}

}  // namespace dashmere
