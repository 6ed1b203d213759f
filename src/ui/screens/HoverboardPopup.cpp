/*
 * Readies the popup by placing a coin box against the outline at the configured offset, then
 * attaching a ForceCoinScreenButton to the box that comes back.
 */
#include "ui/screens/HoverboardPopup.h"

#include "engine/widgets/Widget.h"
#include "monetisation/shop/coins/MoreCoinsButtons.h"

namespace dashmere {

ENGINE_COMPONENT(HoverboardPopup);

void HoverboardPopup::Describe(engine::Fields<HoverboardPopup>& fields) {
    fields.Inherit<UIScreen>();
    fields.Required("outline", &HoverboardPopup::outline);
    fields.Optional("coinboxOffset", &HoverboardPopup::coinboxOffset);
}

void HoverboardPopup::Init() {
    UIScreen::Init();
    MoreCoinsButton::PutOn<ForceCoinScreenButton>(
        *InitializeCoinbox(outline, true, true, true, coinboxOffset.x, coinboxOffset.y));
}

}  // namespace dashmere
