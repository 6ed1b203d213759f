/*
 * Gives a shop row its three looks: the plain product, a price cut, and a bonus. A subclass picks
 * the look and passes the product id; both sale looks go through ShowSale, and all three through
 * ShowProduct, which records the id that a click buys. OnCreate keeps the prefab's fill sprites
 * and text inks, and ShowNoDiscount puts these back. Growing for a sale is a single step, tracked
 * by a flag. A row put on display becomes a child of the display row and later returns to its old
 * parent.
 */
#include "monetisation/shop/discounts/DiscountButton.h"

#include <fmt/format.h>

#include <cstdlib>

#include "common/device/DeviceInfo.h"
#include "engine/base/Log.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/layout/Arrangement.h"
#include "engine/widgets/touch/TouchArea.h"
#include "monetisation/store/DiscountHelper.h"
#include "monetisation/store/InAppManager.h"
#include "profile/OnlineSettings.h"
#include "profile/PlayerInfo.h"
#include "profile/text/Strings.h"

namespace dashmere {
namespace {

// How far each part rises when the row grows.
constexpr float CONTENT_RISE = 5;
constexpr float PRICE_RISE = 6;
constexpr float DESCRIPTION_RISE = 3;

constexpr float LINE_THROUGH_OVERHANG = 6;

// The result may be backup itself rather than a copy, so backup has to outlive it.
const std::string& DescriptionOf(const InAppProfile& product, const std::string& backup) {
    const std::string& own = Strings::Get(product.description);
    return own.empty() ? backup : own;
}

void RepositionTableOf(const engine::Object& row) {
    // Growing or shrinking changes the room that the row takes up, so its neighbours have to move.
    // A row outside a table has none.
    if (const auto table = row.GetComponentInParents<engine::Table>()) table->RepositionSoon();
}

}  // namespace

void DiscountButton::Describe(engine::Fields<DiscountButton>& fields) {
    using Self = DiscountButton;
    fields.Required("content", &Self::content);
    fields.Required("iconBG", &Self::iconBG);
    fields.Required("icon", &Self::icon);
    fields.Required("fillGraySprite", &Self::fillGraySprite);
    fields.Required("fillColorSprite", &Self::fillColorSprite);
    fields.Required("outlineSprite", &Self::outlineSprite);
    fields.Optional("lineThrough", &Self::lineThrough);
    fields.Required("discountSticker", &Self::discountSticker);
    fields.Required("title", &Self::title);
    fields.Required("description1", &Self::description1);
    fields.Required("description2", &Self::description2);
    fields.Required("price", &Self::price);
    fields.Required("discountLabel", &Self::discountLabel);
    fields.Required("discountLabelSingleLine", &Self::discountLabelSingleLine);
    fields.Required("limitedOffer", &Self::limitedOffer);
    fields.Required("limitedTitle", &Self::limitedTitle);
    fields.Required("limitedTime", &Self::limitedTime);

    fields.Optional("titleColor", &Self::titleColor);
    fields.Optional("titleColorShadow", &Self::titleColorShadow);
    fields.Optional("description1ColorInactive", &Self::description1ColorInactive);
    fields.Optional("description1ColorShadowInactive", &Self::description1ColorShadowInactive);
    fields.Optional("description1ColorActive", &Self::description1ColorActive);
    fields.Optional("description1ColorShadowActive", &Self::description1ColorShadowActive);
    fields.Optional("description2Color", &Self::description2Color);
    fields.Optional("description2ColorShadow", &Self::description2ColorShadow);
    fields.Optional("priceColor", &Self::priceColor);
    fields.Optional("priceColorShadow", &Self::priceColorShadow);
    fields.Optional("limitedTimerColor", &Self::limitedTimerColor);
    fields.Optional("limitedTimerColorShadow", &Self::limitedTimerColorShadow);

    fields.Message("OnClick", &Self::OnClick);
    fields.Message("ForceEndDiscount", &Self::ForceEndDiscount);
}

bool DiscountButton::DiscountTier(int pack) {
    // The twin is what a sale sells, so a pack counts as discounted only if its twin is valid as
    // well.
    return DiscountHelper::IsPackOnSale(pack) && InAppData::inAppData.at(InAppData::TwinId(pack)).validInApp;
}

bool DiscountButton::DiscountInCoinShop() {
    for (int pack = 0; pack < InAppData::PACK_COUNT; ++pack) {
        if (DiscountTier(pack)) return true;
    }
    return false;
}

bool DiscountButton::DiscountDoubleCoins() {
    // The modifier must be below 0: -25 passes, while 0 or 10 does not. Owning double coins rules
    // the sale out before any discount is looked up.
    return !PlayerInfo::Instance().hasDoubleCoins() && DiscountHelper::IsAnyDiscountAvailable() &&
           DiscountHelper::DoubleCoinsModifier() < 0 &&
           InAppData::inAppData.at(InAppData::inAppDoubleCoinsDiscount).validInApp;
}

void DiscountButton::OnCreate() {
    // Has to be read before the first sale look, or the sale's own sprites and inks would be kept
    // as the originals.
    originalFillColorSpirteName = fillColorSprite->spriteName();
    originalFillGraySpriteName = fillGraySprite->spriteName();
    _originalTitle = {title->color(), title->effectColor};
    _originalDescription = {description1->color(), description1->effectColor};
    // Prices may arrive after the row was drawn, so the price is read again when they do.
    InAppManager::Instance().onProductRequestSuccess.Add(this, &DiscountButton::UpdatePrice);
}

void DiscountButton::OnClick() {
    InAppManager::Instance().BuyInApp(_productId);
}

void DiscountButton::ShowNoDiscount(const std::string& productString, const std::string& backupDescription) {
    ShowProduct(productString, false);
    fillColorSprite->SetSpriteName(originalFillColorSpirteName);
    fillGraySprite->SetSpriteName(originalFillGraySpriteName);
    // Chosen by product and not kept from the prefab: coins have their own background, and
    // everything else gets that of the keys.
    iconBG->SetSpriteName(product().type == InAppData::DataType::Coin ? "icon_background_normal"
                                                                      : "icon_background_keys");

    title->SetText(Strings::Get(product().title));
    _originalTitle.ApplyTo(*title);
    description1->SetText(DescriptionOf(product(), backupDescription));
    _originalDescription.ApplyTo(*description1);
}

void DiscountButton::ShowOnSale(const std::string& productString, const std::string& sendDescription) {
    const InAppProfile& twin = InAppData::inAppData.at(productString);
    // The sticker shows the size of the cut without its sign, so -20 starts the text with "20".
    // The caller must set priceModifier first.
    const std::string saving =
        fmt::format("{} {}", std::llabs(priceModifier), Strings::Get(StringID::DISCOUNT_BUTTON_COOL_OFF));
    ShowSale(productString, *discountLabel, saving, DescriptionOf(twin, sendDescription));

    // The title carries the deal's name in a sale, so the product's own name moves to
    // description1.
    description1->SetText(Strings::Get(twin.title));
    Ink{description1ColorActive, description1ColorShadowActive}.ApplyTo(*description1);
}

void DiscountButton::ShowExtraStuff(const std::string& productString, const std::string& sendDescription,
                                    const std::string& sendDescription2) {
    ShowSale(productString, *discountLabelSingleLine, Strings::Get(StringID::DISCOUNT_BUTTON_COOL_DEAL_SINGLE_LINE),
             sendDescription2);

    description1->SetText(sendDescription);
    Ink{description1ColorInactive, description1ColorShadowInactive}.ApplyTo(*description1);
    // The line is optional and drawn last, so a row without one still gets the rest of the look.
    if (!lineThrough) return engine::Log::Error("lineThrough is not set on {}", object().Path());

    engine::Object& line = lineThrough->object();
    lineThrough->SetEnabled(true);
    lineThrough->SetSpriteName(DeviceInfo::Instance().isHighres ? "sale_strikeover_hi" : "sale_strikeover_lo");
    // Measured after the text is set, as the width follows from it: a text 120 wide gives an x
    // scale of 126.
    line.SetLocalScale({description1->size().x + LINE_THROUGH_OVERHANG, line.localScale().y, 1});
}

// What all three looks begin with.
void DiscountButton::ShowProduct(const std::string& productString, bool isOnSale) {
    // Comes first, because product() and UpdatePrice look the product up by this id.
    _productId = productString;
    icon->SetSpriteName(product().iconName);
    UpdatePrice();

    SetGrown(isOnSale);
    limitedOffer->SetActive(isOnSale);
    discountSticker->SetEnabled(isOnSale);
    description2->SetEnabled(isOnSale);
    // Both sticker labels go off here and ShowSale turns on the one it was given, so a row can
    // pass from one sale look to the other without showing both.
    discountLabel->SetEnabled(false);
    discountLabelSingleLine->SetEnabled(false);
    if (lineThrough) lineThrough->SetEnabled(false);
    RepositionTableOf(object());
}

// What the two sale looks share.
void DiscountButton::ShowSale(const std::string& productString, engine::Label& stickerLabel,
                              const std::string& stickerText, const std::string& offer) {
    ShowProduct(productString, true);
    fillColorSprite->SetSpriteName("button_fill_shopItem_highlight_sale");
    fillGraySprite->SetSpriteName("button_fill_shopItem_main_sale");
    iconBG->SetSpriteName("icon_background_theme");

    discountSticker->SetColor(GlobalColors::DISCOUNT_STICKER_COLOR);
    stickerLabel.SetEnabled(true);
    stickerLabel.SetColor(GlobalColors::DISCOUNT_STICKER_LABEL_COLOR);
    stickerLabel.SetText(stickerText);

    const std::string& usualName = Strings::Get(StringID::DISCOUNT_BUTTON_COOL_SPACIAL_DEAL);
    title->SetText(OnlineSettings::Instance().GetValue("discount_deal_name", usualName));
    description2->SetText(offer);

    Ink{titleColor, titleColorShadow}.ApplyTo(*title);
    Ink{description2Color, description2ColorShadow}.ApplyTo(*description2);
    Ink{priceColor, priceColorShadow}.ApplyTo(*price);
    for (const auto& label : {limitedTitle, limitedTime})
        Ink{limitedTimerColor, limitedTimerColorShadow}.ApplyTo(*label);
}

void DiscountButton::SetGrown(bool isGrown) {
    // The steps below are relative, so a repeated call must do nothing. Two sale looks in a row
    // raise the content by 5 once; without this test it would be 10.
    if (std::exchange(_isGrown, isGrown) == isGrown) return;

    // The sign lets the same sums serve both ways: the price goes up 6 on growing and down 6 on
    // shrinking.
    const engine::Vec3 step = isGrown ? engine::UP : -engine::UP;
    for (const auto& plate : {fillGraySprite, fillColorSprite, outlineSprite}) {
        plate->object().SetLocalScale(plate->object().localScale() + step * SALE_BUTTON_GROWTH);
    }
    // The touch area grows by as much as the plates, so the added strip answers touches too.
    GetComponent<engine::TouchArea>()->size.y += step.y * SALE_BUTTON_GROWTH;

    const auto raise = [&](engine::Object& part, float rise) {
        part.SetLocalPosition(part.localPosition() + step * rise);
    };
    raise(*content, CONTENT_RISE);
    raise(price->object(), PRICE_RISE);
    raise(description1->object(), DESCRIPTION_RISE);
}

void DiscountButton::PutOnDisplay(engine::Object& displayRow, float y) {
    object().SetParent(displayRow);
    // Set after the move, as the position is relative to the new parent.
    object().SetLocalPosition({0, y, 0});
}

void DiscountButton::TakeOffDisplay() {
    // The display row was a sibling of this row, so its parent is the one this row had before.
    if (IsOnDisplay()) object().SetParent(object().parent()->parent());
}

void DiscountButton::UpdatePrice() {
    price->SetText(product().price);
}

const InAppProfile& DiscountButton::product() const {
    return InAppData::inAppData.at(_productId);
}

void DiscountButton::Ink::ApplyTo(engine::Label& label) const {
    label.SetColor(color);
    label.effectColor = shadow;
}

}  // namespace dashmere
