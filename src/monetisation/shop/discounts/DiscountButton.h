#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/widgets/GlobalColors.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace dashmere {

struct InAppProfile;

// A row that sells one product, in one of three looks: regular, cheaper, or more for the same price.
class DiscountButton : public engine::Component {
public:
    // How much higher the row is during a sale.
    static constexpr float SALE_BUTTON_GROWTH = 10;

    // The row of a table under which the rows on sale gather.
    static constexpr const char* ON_DISPLAY_ROW = "000";

    static void Describe(engine::Fields<DiscountButton>& fields);

    // Whether there is a sale to tell the player of. Packs are counted from 0.
    static bool DiscountTier(int pack);
    static bool DiscountInCoinShop();
    static bool DiscountDoubleCoins();

protected:
    void OnCreate() override;

    // The descriptions stand in for the product's own, which the packs lack.
    void ShowNoDiscount(const std::string& productString, const std::string& backupDescription);
    void ShowOnSale(const std::string& productString, const std::string& sendDescription);
    void ShowExtraStuff(const std::string& productString, const std::string& sendDescription,
                        const std::string& sendDescription2);

    // The countdown has run out.
    virtual void ForceEndDiscount() = 0;

    // Starts the purchase of the product that is shown.
    virtual void OnClick();

    // Moves the row under the table's display row, or back into the table.
    void PutOnDisplay(engine::Object& displayRow, float y);
    void TakeOffDisplay();
    bool IsOnDisplay() const { return object().parent()->name() == ON_DISPLAY_ROW; }

    // The product's online sale value; the sticker shows it as a percentage.
    int priceModifier = 0;

    engine::Ref<engine::Sprite> fillColorSprite;
    engine::Ref<engine::Label> price;

private:
    struct Ink {
        void ApplyTo(engine::Label& label) const;

        engine::Color color;
        engine::Color shadow;
    };

    void ShowProduct(const std::string& productString, bool isOnSale);
    void ShowSale(const std::string& productString, engine::Label& stickerLabel, const std::string& stickerText,
                  const std::string& offer);
    void SetGrown(bool isGrown);
    void UpdatePrice();
    const InAppProfile& product() const;

    engine::Ref<engine::Object> content;
    engine::Ref<engine::Sprite> iconBG, icon, fillGraySprite, outlineSprite, lineThrough, discountSticker;
    engine::Ref<engine::Label> title, description1, description2, discountLabel, discountLabelSingleLine;

    // The countdown, with its plate and these two labels.
    engine::Ref<engine::Object> limitedOffer;
    engine::Ref<engine::Label> limitedTitle, limitedTime;

    engine::Color titleColor = GlobalColors::DISCOUNT_BUTTON_TITLE_COLOR;
    engine::Color titleColorShadow = GlobalColors::DISCOUNT_BUTTON_TITLE_COLOR_SHADOW;
    engine::Color description1ColorInactive = GlobalColors::DISCOUNT_BUTTON_DESCRIPTION1_INACTIVE_COLOR;
    engine::Color description1ColorShadowInactive = GlobalColors::DISCOUNT_BUTTON_DESCRIPTION1_INACTIVE_SHADOW_COLOR;
    engine::Color description1ColorActive = GlobalColors::DISCOUNT_BUTTON_DESCRIPTION1_ACTIVE_COLOR;
    engine::Color description1ColorShadowActive = GlobalColors::DISCOUNT_BUTTON_DESCRIPTION1_ACTIVE_SHADOW_COLOR;
    engine::Color description2Color = GlobalColors::DISCOUNT_BUTTON_DESCRIPTION2_COLOR;
    engine::Color description2ColorShadow = GlobalColors::DISCOUNT_BUTTON_DESCRIPTION2_SHADOW_COLOR;
    engine::Color priceColor = GlobalColors::DISCOUNT_BUTTON_PRICE_COLOR;
    engine::Color priceColorShadow = GlobalColors::DISCOUNT_BUTTON_PRICE_SHADOW_COLOR;
    engine::Color limitedTimerColor = GlobalColors::DISCOUNT_BUTTON_LIMITED_TIME_COLOR;
    engine::Color limitedTimerColorShadow = GlobalColors::DISCOUNT_BUTTON_LIMITED_TIME_SHADOW_COLOR;

    // The regular look, as the prefab has it.
    std::string originalFillColorSpirteName;
    std::string originalFillGraySpriteName;
    Ink _originalTitle;
    Ink _originalDescription;

    std::string _productId;
    bool _isGrown = false;
};

}  // namespace dashmere
