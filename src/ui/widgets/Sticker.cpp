/*
 * Draws a badge with two short words on a coloured plate, or with an icon instead of words.
 * ShowGift and ShowOffer differ only in their colours, and ShowEvent builds on ShowGift. All of
 * them go through Show, which sets colours, texts and icon anew, so a Sticker can switch looks
 * without being hidden first.
 */
#include "ui/widgets/Sticker.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/widgets/GlobalColors.h"

namespace dashmere {

ENGINE_COMPONENT(Sticker);

void Sticker::Describe(engine::Fields<Sticker>& fields) {
    fields.Required("backgroundSticker", &Sticker::backgroundSticker);
    fields.Required("topLabel", &Sticker::topLabel);
    fields.Required("bottomLabel", &Sticker::bottomLabel);
    fields.Required("eventIcon", &Sticker::eventIcon);
}

void Sticker::ShowGift(std::string_view top, std::string_view bottom) {
    Show(GlobalColors::GIFT_COLOR, GlobalColors::GIFT_LABEL_COLOR, top, bottom);
}

void Sticker::ShowOffer(std::string_view top, std::string_view bottom) {
    Show(GlobalColors::DISCOUNT_STICKER_COLOR, GlobalColors::DISCOUNT_STICKER_LABEL_COLOR, top, bottom);
}

void Sticker::ShowEvent() {
    // Show turns the icon off, so it has to be turned on after this call. The empty texts leave
    // just the plate in the gift colour.
    ShowGift({}, {});
    eventIcon->SetEnabled(true);
}

void Sticker::SetLettering(std::shared_ptr<engine::Font> font, float size, float bottomY) {
    topLabel->SetFont(std::move(font));
    topLabel->object().SetLocalScale(engine::Vec3(size));
    bottomLabel->object().SetLocalY(bottomY);
}

void Sticker::Show(engine::Color color, engine::Color textColor, std::string_view top, std::string_view bottom) {
    object().SetActive(true);
    backgroundSticker->SetColor(color);
    topLabel->SetColor(textColor);
    topLabel->SetText(top);
    bottomLabel->SetColor(textColor);
    bottomLabel->SetText(bottom);
    eventIcon->SetEnabled(false);
}

}  // namespace dashmere
