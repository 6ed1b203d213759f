/*
 * Runs the footer under the menus. UIFooterLoader creates a footer from a prefab, asks its
 * UIFooterHandler for the button of the chosen tab and puts that button in its selected state.
 * UIFooterHandler also decides which sale stickers show, from the top screen, the running event
 * and the discounts, so HandleStickers has to be called again when any of these changes. MeFooter
 * works apart from both and just fills in its labels.
 */
#include "ui/widgets/Footer.h"

#include "engine/base/Log.h"
#include "engine/widgets/Label.h"
#include "monetisation/shop/discounts/DiscountButton.h"
#include "profile/ports/SpecialEvents.h"
#include "profile/text/Strings.h"
#include "ui/navigation/UIScreenController.h"
#include "ui/widgets/GlobalColors.h"
#include "ui/widgets/buttons/UIButtonOverlayOff.h"

namespace dashmere {

ENGINE_COMPONENT(UIFooterHandler);
ENGINE_COMPONENT(MeFooter);
ENGINE_COMPONENT(UIFooterLoader);

void UIFooterHandler::Describe(engine::Fields<UIFooterHandler>& fields) {
    fields.Required("button0", &UIFooterHandler::button0);
    fields.Required("button1", &UIFooterHandler::button1);
    fields.Required("button2", &UIFooterHandler::button2);
    fields.Required("button3", &UIFooterHandler::button3);
    fields.Optional("footerType", &UIFooterHandler::footerType);
    // Footers without stickers leave these out, and HandleStickers then returns early.
    fields.Optional("boostDiscount", &UIFooterHandler::boostDiscount);
    fields.Optional("coinshopDiscount", &UIFooterHandler::coinshopDiscount);
    fields.Optional("discountStickers", &UIFooterHandler::discountStickers);
    fields.Optional("discountStickerLabels", &UIFooterHandler::discountStickerLabels);
}

// button0 is never returned here, so 0, the default of UIFooterLoader's selectedButton, means that
// no tab is selected.
engine::Ref<UIButtonOverlayOff> UIFooterHandler::TabButton(int number) const {
    switch (number) {
        case 1: return button1;
        case 2: return button2;
        case 3: return button3;
        default: return nullptr;
    }
}

void UIFooterHandler::HandleStickers() {
    // Both stickers must be present; with just one of them set, neither is updated.
    if (!boostDiscount || !coinshopDiscount) return;
    for (const auto& sticker : discountStickers) sticker->SetColor(GlobalColors::DISCOUNT_STICKER_COLOR);
    for (const auto& label : discountStickerLabels) label->SetColor(GlobalColors::DISCOUNT_STICKER_LABEL_COLOR);

    // The answer depends on the screen on top at the time of the call. UpgradeScreen::Show
    // therefore calls this after UIScreen::Show.
    const std::string screen = UIScreenController::Instance().GetTopScreenName();
    const bool isEarning = screen == UIScreens::EARN_COINS_SCREEN;
    const bool hasJackpotBadge = SpecialEvents::Instance().ActiveEventType() == DZEventType::BiggerJackpot;
    // The earning screen can show both stickers, the coins screen only this one and the upgrade
    // screen only the other; elsewhere both are hidden. During the BiggerJackpot event this one
    // stays hidden even if double coins are discounted.
    boostDiscount->SetActive((isEarning || screen == UIScreens::COINS_SCREEN) && !hasJackpotBadge &&
                             DiscountButton::DiscountDoubleCoins());
    coinshopDiscount->SetActive((isEarning || screen == UIScreens::UPGRADE_SCREEN) &&
                                DiscountButton::DiscountInCoinShop());
}

void MeFooter::Describe(engine::Fields<MeFooter>& fields) {
    fields.Required("menuLabel", &MeFooter::menuLabel);
    fields.Required("charactersLabel", &MeFooter::charactersLabel);
    fields.Required("boarsLabel", &MeFooter::boarsLabel);
    fields.Required("trophiesLabel", &MeFooter::trophiesLabel);
    fields.Required("boardsGiftTopLabel", &MeFooter::boardsGiftTopLabel);
    fields.Required("boardsGiftBottomLabel", &MeFooter::boardsGiftBottomLabel);
}

// The texts are fetched once, on creation. boarsLabel takes the text for the boards.
void MeFooter::OnCreate() {
    menuLabel->SetText(Strings::Get(StringID::ME_FOOTER_MENU));
    charactersLabel->SetText(Strings::Get(StringID::ME_FOOTER_CHARACTERS));
    boarsLabel->SetText(Strings::Get(StringID::ME_FOOTER_BOARDS));
    trophiesLabel->SetText(Strings::Get(StringID::ME_FOOTER_TROPHIES));
    boardsGiftTopLabel->SetText(Strings::Get(StringID::ME_FOOTER_BOARDS_GIFT_TOP));
    boardsGiftBottomLabel->SetText(Strings::Get(StringID::ME_FOOTER_BOARDS_GIFT_BOTTOM));
}

void UIFooterLoader::Describe(engine::Fields<UIFooterLoader>& fields) {
    fields.Required("FooterPrefab", &UIFooterLoader::FooterPrefab);
    fields.Optional("selectedButton", &UIFooterLoader::selectedButton);
}

void UIFooterLoader::OnCreate() {
    // The prefab must carry a UIFooterHandler, because the result is used on the next line without
    // a test.
    _footerHandler = FooterPrefab->Instantiate(object())->GetComponent<UIFooterHandler>();
    if (const auto button = _footerHandler->TabButton(selectedButton)) {
        button->GoToSelectedState();
    } else {
        // Not an error: the footer stays in place with no tab selected, as happens for 0 or any
        // number outside 1 to 3.
        engine::Log::Info("No button was selected in the footer?");
    }
}

}  // namespace dashmere
