/*
 * Slides a button between two positions by a progress that SetShown steers and Update advances.
 */
#include "runui/celebration/PrizeButton.h"

#include "engine/base/time/Time.h"
#include "engine/widgets/touch/TouchArea.h"

namespace dashmere {

namespace {

// In progress per second, so a full slide takes about a third of a second.
constexpr float buttonShowHideSpeed = 3.1f;

}  // namespace

ENGINE_COMPONENT(PrizeButton);

void PrizeButton::Describe(engine::Fields<PrizeButton>& fields) {
    fields.Optional("ShowPrizeButtonPosition", &PrizeButton::_ShowPrizeButtonPosition);
    fields.Optional("HidePrizeButtonPosition", &PrizeButton::_HidePrizeButtonPosition);
}

void PrizeButton::SetShown(bool isShown) {
    _isShown = isShown;
    // Touch changes at once, not when the slide ends: a leaving button no longer reacts.
    GetComponent<engine::TouchArea>()->SetEnabled(isShown);
}

void PrizeButton::Update() {
    const float step = buttonShowHideSpeed * engine::Time::Delta();
    // A change halfway turns back from the current place without a jump.
    _progress = engine::Clamp01(_progress + (_isShown ? step : -step));
    object().SetLocalPosition(engine::Lerp(_HidePrizeButtonPosition, _ShowPrizeButtonPosition, _progress));
}

}  // namespace dashmere
