#pragma once

#include "engine/scene/Component.h"

namespace dashmere {

// The coin box of a popup that sells for coins. It leads to the quick coin shop, after which the popup comes back.
class MoreCoinsButton : public engine::Component {
public:
    static void Describe(engine::Fields<MoreCoinsButton>& fields);

    // Gives a coin box this kind of button in place of its usual one.
    template <class Button>
    static void PutOn(engine::Object& coinBox) {
        RemoveUsualButton(coinBox).AddComponent<Button>();
    }

private:
    static engine::Object& RemoveUsualButton(engine::Object& coinBox);

    void OnClick();
    virtual void OpenCoinShop() = 0;
};

// In the hoverboard popup.
class ForceCoinScreenButton final : public MoreCoinsButton {
    void OpenCoinShop() override;
};

// In the quick upgrade shop.
class UpgradeCoinboxButton final : public MoreCoinsButton {
    void OpenCoinShop() override;
};

}  // namespace dashmere
