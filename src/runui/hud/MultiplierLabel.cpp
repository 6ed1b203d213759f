/*
 * Counts a boosted score multiplier upwards on its label and colours each step. Update drives this
 * while a boost is on and the count is unfinished; lerpFactor runs from 0 to 1 for a step, and
 * then resetMultiplierLabel raises the number by one. That method also listens to the profile, so
 * a change in the multiplier reaches the label without waiting for a step to end.
 */
#include "runui/hud/MultiplierLabel.h"

#include "core/GameStats.h"
#include "engine/base/time/Time.h"
#include "engine/widgets/Label.h"
#include "profile/PlayerInfo.h"
#include "ui/widgets/GlobalColors.h"
#include "world/powerups/mystery/PlusMultiplier.h"

namespace dashmere {

namespace {

constexpr engine::Color SCOREBOOSTER_ELECTRICBLUE = engine::Color::Bytes(0, 156, 255);
constexpr engine::Color SCOREBOOSTER_WHITE = engine::WHITE;
constexpr float BOOSTER_STEPS_A_SECOND = 2;
constexpr float PLUS_STEPS_A_SECOND = 4;

bool IsBoosted() {
    return GameStats::Instance().scoreBoosterActivated() || PlusMultiplier::plusMultiplierEnabled();
}

}  // namespace

ENGINE_COMPONENT(MultiplierLabel);

void MultiplierLabel::OnCreate() {
    label = GetComponent<engine::Label>();
    PlayerInfo::Instance().onScoreMultiplierChanged.Add(this, &MultiplierLabel::resetMultiplierLabel);
    ShowNumber(PlayerInfo::Instance().scoreMultiplier());
}

void MultiplierLabel::Update() {
    if (IsBoosted() && !_isMultiplierLabelUpdated) UpdateMultiplierLable();
}

// An unboosted or doubled multiplier is shown at once. Otherwise, with 9 shown and 10 to reach,
// the first call shows 10, the second sets doLastIteration, and the third sets
// _isMultiplierLabelUpdated, which stops Update. A higher multiplier clears both flags again, so
// the count resumes.
void MultiplierLabel::resetMultiplierLabel() {
    const int multiplier = PlayerInfo::Instance().scoreMultiplier();
    if (!IsBoosted() || PlayerInfo::Instance().doubleScore()) return ShowNumber(multiplier);

    const bool hasArrived = _shown >= multiplier;
    _isMultiplierLabelUpdated = hasArrived && doLastIteration;
    doLastIteration = hasArrived;
    ShowNumber(hasArrived ? multiplier : _shown + 1);
}

void MultiplierLabel::UpdateMultiplierLable() {
    const bool isPlus = PlusMultiplier::plusMultiplierEnabled();
    lerpFactor += engine::Time::Delta() * (isPlus ? PLUS_STEPS_A_SECOND : BOOSTER_STEPS_A_SECOND);
    if (lerpFactor > 1) {
        resetMultiplierLabel();
        lerpFactor = 0;
    } else if (!isPlus) {
        // The last flash ends in the colour that ReturnToNormal gives while the booster is active,
        // so the label can stay as it is when the flashing stops.
        const bool isLast = doLastIteration && _shown == PlayerInfo::Instance().scoreMultiplier();
        SetColor(Lerp(SCOREBOOSTER_WHITE, isLast ? SCOREBOOSTER_ACTIVE_COLOR : SCOREBOOSTER_ELECTRICBLUE, lerpFactor));
    } else if (!doLastIteration) {
        SetColor(Lerp(GlobalColors::MULTIPLIER_DARK_PURPLE, GlobalColors::MULTIPLIER_LIGHT_PURPLE, lerpFactor));
    }
}

void MultiplierLabel::ShowNumber(int number) {
    _shown = number;
    label->SetText("x" + std::to_string(number));
}

engine::Color MultiplierLabel::color() const {
    return label->color();
}

void MultiplierLabel::SetColor(engine::Color color) {
    label->SetColor(color);
}

void MultiplierLabel::ReturnToNormal() {
    SetColor(GameStats::Instance().scoreBoosterActivated() ? SCOREBOOSTER_ACTIVE_COLOR
                                                           : MULTIPLIER_LABEL_ORIGINAL_COLOR);
}

}  // namespace dashmere
