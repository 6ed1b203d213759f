#pragma once

#include <optional>

#include "engine/widgets/Sprite.h"

namespace dashmere {

struct ButtonColorScheme {
    std::optional<engine::Color> light, selected, unavailable, original;
};

// A button's look: a coloured fill under a lighter overlay, darker while it is pressed. Selected and unavailable
// buttons take no touches.
class UIButtonOverlayOff final : public engine::Component {
public:
    ENGINE_NESTED_ENUM(ButtonType, Custom, Primary, Secondary, Tertiary, Facebook, GameCenter, Primary_inactive,
                       Tertiary_inactive, Footer_back, Footer_me, Footer_friends, Footer_shop, Seasonal, SocialGrey);

    static void Describe(engine::Fields<UIButtonOverlayOff>& fields);

    void Init();
    void SetButtonType(ButtonType type);

    void GoToNormalState();
    void GoToSelectedState() { GoToIdleState(&ButtonColorScheme::selected, "selected"); }
    void GoToNotAvailableState() { GoToIdleState(&ButtonColorScheme::unavailable, "unavailable"); }

    void SetAvailable(bool isAvailable) { isAvailable ? GoToNormalState() : GoToNotAvailableState(); }

    // While it is locked it stays in its state, and only a press still shows.
    void LockState(bool locked) { _buttonStateLocked = locked; }

    // Switches its touch area and its overlay.
    void SetTouchable(bool touchable);

    void ButtonPressed(bool pressed);
    void ResetTweens();

    engine::Ref<engine::Object> fillWithPrimeColor;
    engine::Ref<engine::Widget> fillSprite;
    engine::Ref<engine::Sprite> overlay;
    ButtonType buttonType = ButtonType::Custom;
    float DURATION = 0.05f;

private:
    void OnCreate() override { EnsureInit(); }
    void OnDisable() override;

    void EnsureInit();
    void GoToIdleState(std::optional<engine::Color> ButtonColorScheme::*color, std::string_view colorName);

    engine::Color originalFillColor;
    ButtonColorScheme buttonColorScheme;
    bool _initDone = false;
    bool _buttonStateLocked = false;
};

}  // namespace dashmere
