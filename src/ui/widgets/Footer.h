#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace dashmere {

class UIButtonOverlayOff;

// The row of buttons under a menu: the way back to the front, and the menu's three screens.
class UIFooterHandler final : public engine::Component {
public:
    ENGINE_NESTED_ENUM(FooterType, Undefined, Me, Friends, Shop);

    static void Describe(engine::Fields<UIFooterHandler>& fields);

    // The button of screen 1, 2 or 3; empty for any other number.
    engine::Ref<UIButtonOverlayOff> TabButton(int number) const;

    // Puts sale stickers on the shop's other screens.
    void HandleStickers();

    engine::Ref<UIButtonOverlayOff> button0, button1, button2, button3;
    FooterType footerType = FooterType::Undefined;

private:
    engine::Ref<engine::Object> boostDiscount;
    engine::Ref<engine::Object> coinshopDiscount;
    std::vector<engine::Ref<engine::Sprite>> discountStickers;
    std::vector<engine::Ref<engine::Label>> discountStickerLabels;
};

// Gives the footer of the characters, boards and trophies its texts.
class MeFooter final : public engine::Component {
public:
    static void Describe(engine::Fields<MeFooter>& fields);

private:
    void OnCreate() override;

    engine::Ref<engine::Label> menuLabel, charactersLabel, boarsLabel, trophiesLabel;
    engine::Ref<engine::Label> boardsGiftTopLabel, boardsGiftBottomLabel;
};

// Gives a footer to something that is not a screen.
class UIFooterLoader final : public engine::Component {
public:
    static void Describe(engine::Fields<UIFooterLoader>& fields);

private:
    void OnCreate() override;

    engine::Ref<engine::Object> FooterPrefab;
    int selectedButton = 0;
    engine::Ref<UIFooterHandler> _footerHandler;
};

}  // namespace dashmere
