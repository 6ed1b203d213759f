/*
 * Colours a button's fill and overlay from the scheme of its button type, and fades both when it
 * is pressed or let go. Init looks up the scheme and remembers the fill's resting colour, which
 * the later changes start from. State changes set colours at once, switch touch, and stop short
 * while the state is locked. A press fades over DURATION instead and does not look at the lock.
 */
#include "ui/widgets/buttons/UIButtonOverlayOff.h"

#include "engine/base/Log.h"
#include "engine/widgets/motion/Tween.h"
#include "engine/widgets/touch/TouchArea.h"
#include "ui/widgets/GlobalColors.h"

namespace dashmere {
namespace {

// Takes the same step off red, green and blue and keeps alpha. The clamp stops a dark channel at
// 0: with a step of 0.1, 0.5 becomes 0.4 and 0.05 becomes 0.
engine::Color Darkened(engine::Color color) {
    constexpr float STEP = GlobalColors::COLOR_BUTTON_PRESSED_OFFSET / 255.0f;
    return {engine::Clamp01(color.r - STEP), engine::Clamp01(color.g - STEP), engine::Clamp01(color.b - STEP), color.a};
}

// A fade that is still running would paint over it.
void SetColorNow(engine::Widget& widget, engine::Color color) {
    if (const auto fade = widget.GetComponent<engine::TweenColor>()) fade->SetEnabled(false);
    widget.SetColor(color);
}

}  // namespace

ENGINE_COMPONENT(UIButtonOverlayOff);

void UIButtonOverlayOff::Describe(engine::Fields<UIButtonOverlayOff>& fields) {
    fields.Required("fillWithPrimeColor", &UIButtonOverlayOff::fillWithPrimeColor);
    fields.Optional("fillSprite", &UIButtonOverlayOff::fillSprite);
    fields.Optional("overlay", &UIButtonOverlayOff::overlay);
    fields.Optional("buttonType", &UIButtonOverlayOff::buttonType);
    fields.Optional("DURATION", &UIButtonOverlayOff::DURATION);
    fields.Message("OnPress", &UIButtonOverlayOff::ButtonPressed);
}

void UIButtonOverlayOff::EnsureInit() {
    if (!_initDone) Init();
}

void UIButtonOverlayOff::Init() {
    _initDone = true;
    if (!fillSprite) fillSprite = fillWithPrimeColor->GetComponent<engine::Widget>();
    buttonColorScheme = GlobalColors::GetButtonColorScheme(buttonType, object());
    if (buttonColorScheme.original) fillSprite->SetColor(*buttonColorScheme.original);
    // Read back after the scheme's colour is applied, so a type without an original colour takes
    // whatever the fill shows now as its resting colour.
    originalFillColor = fillSprite->color();
    if (!overlay) return;
    overlay->SetEnabled(true);
    if (buttonColorScheme.light) overlay->SetColor(*buttonColorScheme.light);
}

void UIButtonOverlayOff::SetButtonType(ButtonType type) {
    buttonType = type;
    // Init is called directly, as EnsureInit would skip the lookup for the new type once the first
    // one is done.
    Init();
    ButtonPressed(false);
}

void UIButtonOverlayOff::GoToNormalState() {
    EnsureInit();
    if (_buttonStateLocked) return;
    SetTouchable(true);
    SetColorNow(*fillSprite, originalFillColor);
    if (overlay && buttonColorScheme.light) SetColorNow(*overlay, *buttonColorScheme.light);
}

// The member pointer picks the colour of the scheme, so both idle states share this path. Touch
// goes off even when the scheme lacks that colour; the fill then keeps the one it has.
void UIButtonOverlayOff::GoToIdleState(std::optional<engine::Color> ButtonColorScheme::*color,
                                       std::string_view colorName) {
    EnsureInit();
    if (_buttonStateLocked) return;
    SetTouchable(false);
    if (const std::optional<engine::Color>& fill = buttonColorScheme.*color) {
        SetColorNow(*fillSprite, *fill);
    } else {
        engine::Log::Warning("No '{}' color found for button type: {}", colorName, engine::NameOf(buttonType));
    }
}

void UIButtonOverlayOff::SetTouchable(bool touchable) {
    if (const auto area = GetComponent<engine::TouchArea>()) area->SetEnabled(touchable);
    if (overlay) overlay->SetEnabled(touchable);
}

void UIButtonOverlayOff::ButtonPressed(bool pressed) {
    if (!enabled()) return;
    EnsureInit();
    // With a light colour the overlay fades to transparent and back. Without one there is no
    // colour to fade to, so its object is switched off and on.
    if (overlay && buttonColorScheme.light) {
        const engine::Color light = *buttonColorScheme.light;
        engine::TweenColor::Begin(overlay->object(), DURATION, pressed ? light.WithAlpha(0) : light);
    } else if (overlay) {
        overlay->object().SetActive(!pressed);
    }
    engine::TweenColor::Begin(fillSprite->object(), DURATION,
                              pressed ? Darkened(originalFillColor) : originalFillColor);
}

void UIButtonOverlayOff::ResetTweens() {
    ButtonPressed(false);
}

void UIButtonOverlayOff::OnDisable() {
    // A fill caught in the middle of a fade, or left in an idle colour, is reset at once, unless
    // the state is locked.
    if (fillSprite && fillSprite->color() != originalFillColor) GoToNormalState();
}

}  // namespace dashmere
