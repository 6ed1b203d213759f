/*
 * Draws one power-up's icon, amount and remaining time, and flashes the HUD's multiplier for the
 * doubled one. SetPowerupSlot sets the kind first and then the time. It then either advances the
 * flash or, if this bar was flashing for an earlier power-up, ends it. The flash writes to the
 * MultiplierLabel that the whole HUD shares, so a bar must restore that label's colour when it
 * stops or is disabled.
 */
#include "runui/hud/UIPowerupHelper.h"

#include <cmath>

#include "common/device/DeviceInfo.h"
#include "engine/base/time/Time.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "profile/PlayerInfo.h"
#include "profile/catalogues/Upgrades.h"
#include "runui/hud/MultiplierLabel.h"
#include "world/pickups/MysteryPowerup.h"
#include "world/powerups/hoverboard/Hoverboard.h"

namespace dashmere {

namespace {

using engine::Color;

constexpr float AMOUNT_LABEL_HIGH_RES_OFFSET = 0.5f;
constexpr float COLOR_CHANGE_SPEED = 8.2343f;
// By `FadeTarget`.
constexpr Color colorTargets[] = {engine::WHITE, Color::Bytes(149, 192, 34), Color::Bytes(84, 118, 64)};

constexpr Color GREY{0.5f, 0.5f, 0.5f};
constexpr float COOLDOWN_BLINKS_A_SECOND = 2;
// How far the track reaches under the icon.
constexpr float OVERLAP = 5;
constexpr float SLIDER_STEPS_PER_UNIT = 2;

bool IsMysteryEffect(PowerupType type) {
    return type == PowerupType::swapCharacter || type == PowerupType::doubleCoinsMysteryPowerup ||
           type == PowerupType::doubleJump || type == PowerupType::plusMultiplier;
}

// The pogo stick has no row in the upgrade table, and its record lasts no time at all, so its bar only shows when
// the game pauses as it is picked up.
std::string IconOf(PowerupType type) {
    if (const Upgrade* row = Upgrades::upgrades.Find(type)) return row->iconName;
    return type == PowerupType::pogostick ? "icon_pogo" : "";
}

}  // namespace

ENGINE_COMPONENT(UIPowerupHelper);

void UIPowerupHelper::Describe(engine::Fields<UIPowerupHelper>& fields) {
    fields.Required("slider", &UIPowerupHelper::slider);
    fields.Required("sliderBG", &UIPowerupHelper::sliderBG);
    fields.Required("icon", &UIPowerupHelper::icon);
    fields.Required("iconBG", &UIPowerupHelper::iconBG);
    fields.Required("amountLabel", &UIPowerupHelper::amountLabel);
    fields.Required("container", &UIPowerupHelper::container);
}

void UIPowerupHelper::OnCreate() {
    _multiplier = engine::Scene::Find<MultiplierLabel>();
    engine::Object& amount = amountLabel->object();
    if (DeviceInfo::Instance().isHighres) amount.SetLocalX(amount.localPosition().x + AMOUNT_LABEL_HIGH_RES_OFFSET);
}

// The badge and the track lie side by side, with their local scales serving as sizes. A track of
// 100 and a badge of 40 make a width of 135.
engine::Vec2 UIPowerupHelper::size() const {
    const engine::Vec3 badge = iconBG->object().localScale();
    return {sliderBG->object().localScale().x + badge.x - OVERLAP, badge.y};
}

void UIPowerupHelper::SetPowerupSlot(const ActivePowerup& powerup) {
    ShowKind(powerup.type);
    ShowTimeLeft(powerup);
    if (powerup.type == PowerupType::doubleMultiplier) {
        FadingToWhiteToGreenToDarkGreen();
    } else if (_isFlashing) {
        ReturnToNormal();
    }
}

void UIPowerupHelper::ShowKind(PowerupType type) {
    const bool isBoard = type == PowerupType::hoverboard;
    // The hoverboard is asked only when the bar shows a board. A mystery board gets the violet
    // badge and its own icon, and no amount.
    const bool isMysteryBoard = isBoard && Hoverboard::Instance().isMysteryPowerup;
    iconBG->SetSpriteName(isMysteryBoard || IsMysteryEffect(type) ? "icon_background_violet"
                                                                  : "icon_background_normal");
    icon->SetSpriteName(isMysteryBoard ? std::string(MysteryPowerup::GetRandomBoardIconName()) : IconOf(type));
    icon->MakePixelPerfect();

    amountLabel->SetEnabled(isBoard && !isMysteryBoard);
    if (amountLabel->enabled()) amountLabel->SetText(std::to_string(PlayerInfo::Instance().GetUpgradeAmount(type)));
}

// A board's time runs on below zero while it cools down.
void UIPowerupHelper::ShowTimeLeft(const ActivePowerup& powerup) {
    const float steps = SLIDER_STEPS_PER_UNIT * std::trunc(slider->fullWidth());
    const float share =
        engine::InverseLerp(0, PlayerInfo::Instance().GetPowerupDuration(powerup.type), powerup.timeLeft);
    // Rounds to half units of the track. A full width of 60.7 gives 120 steps, so a share of 0.334
    // becomes 40 / 120.
    slider->SetValue(std::round(share * steps) / steps);

    const bool isCoolingDown = powerup.timeLeft < 0;
    // Is 1 at time 0, 0 at -0.25 and 1 again at -0.5. The cooldown thus starts from white, without
    // a jump, and turns grey twice a second.
    const float blink = std::cos(2 * engine::PI * COOLDOWN_BLINKS_A_SECOND * powerup.timeLeft) / 2 + 0.5f;
    const Color tint = isCoolingDown ? Lerp(GREY, engine::WHITE, blink) : engine::WHITE;
    slider->object().SetActive(!isCoolingDown);
    // Also runs outside the cooldown, which brings a grey icon back to white when the bar is
    // refilled.
    icon->SetColor(tint);
    iconBG->SetColor(tint);
}

void UIPowerupHelper::FadingToWhiteToGreenToDarkGreen() {
    _isFlashing = true;
    // Up to 1 the colour goes to green, and from 1 to 2 to dark green or white. As lerpTime rests
    // at 1, a new flash starts with full green. The full cycle is green, dark green, green, white,
    // with each fade lasting about 0.12 seconds.
    if (lerpTime <= 1) {
        FadeTowards(FadeTarget::green, lerpTime);
    } else if (lerpTime <= 2) {
        FadeTowards(inverse ? FadeTarget::white : FadeTarget::darkgreen, lerpTime - 1);
    } else {
        // This frame sets no colour. The next one starts towards green from whatever the label
        // shows.
        currentFadeTarget = FadeTarget::none;
        inverse = !inverse;
        lerpTime = 0;
    }
    lerpTime += engine::Time::Delta() * COLOR_CHANGE_SPEED;
}

void UIPowerupHelper::FadeTowards(FadeTarget target, float share) {
    // The start colour is taken once, when the target changes. Taking it in each frame would bend
    // the even fade. The target must not be none, which has no entry in colorTargets.
    if (std::exchange(currentFadeTarget, target) != target) storedColor = _multiplier->color();
    _multiplier->SetColor(Lerp(storedColor, colorTargets[static_cast<int>(target)], share));
}

// Any bar that leaves does this, which also ends the purple that the plus multiplier leaves behind.
void UIPowerupHelper::ReturnToNormal() {
    _isFlashing = false;
    lerpTime = 1;
    inverse = false;
    currentFadeTarget = FadeTarget::none;
    // The scene may have had no multiplier label when OnCreate looked for one.
    if (_multiplier) _multiplier->ReturnToNormal();
}

}  // namespace dashmere
