/*
 * Shows how many hoverboards the player owns and animates each one gained. A change in PlayerInfo
 * calls UpdateLabels, which either shows the amount at once or starts CountUp. That routine steps
 * _lastAmountSet towards the owned amount, and at each step flashes a sprite and spawns a
 * ScrollingTextLabel. The spawned text runs on its own routine and destroys itself at the end, so
 * the counter keeps no hold on it.
 */
#include "ui/widgets/amounts/UIHoverboardUpdateLabel.h"

#include "common/motion/pTween.h"
#include "engine/base/Log.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "profile/PlayerInfo.h"

namespace dashmere {
namespace {

constexpr float BLINK_SPEED = 4;
constexpr float DELAY_AFTER_BLINK = 0.1f;
constexpr float SCROLL_TEXT_DURATION = 1;
constexpr float SCROLL_TEXT_FADEOUT_DURATION = 0.5f;
const engine::Vec3 SCROLL_TEXT_STARTOFFSET{0, -20, 0};
const engine::Vec3 SCROLL_TEXT_ENDOFFSET{0, 20, 0};

int OwnedBoards() {
    return PlayerInfo::Instance().GetUpgradeAmount(PowerupType::hoverboard);
}

}  // namespace

ENGINE_COMPONENT(UIHoverboardUpdateLabel);
ENGINE_COMPONENT(ScrollingTextLabel);

void UIHoverboardUpdateLabel::Describe(engine::Fields<UIHoverboardUpdateLabel>& fields) {
    fields.Required("amountLabel", &UIHoverboardUpdateLabel::amountLabel);
    fields.Required("blinkSprite", &UIHoverboardUpdateLabel::blinkSprite);
    fields.Required("scrollingLabelPrefab", &UIHoverboardUpdateLabel::scrollingLabelPrefab);
}

void UIHoverboardUpdateLabel::OnEnable() {
    PlayerInfo::Instance().onPowerupAmountChanged.Add(this, &UIHoverboardUpdateLabel::UpdateLabels);
    // Forgetting the last amount makes UpdateLabels show the current one directly, so gains made
    // while disabled are not counted up.
    _lastAmountSet = NOTHING_SHOWN;
    UpdateLabels();
    // OnDisable may have stopped the count in the middle of a flash, with the sprite still on.
    blinkSprite->SetEnabled(false);
}

void UIHoverboardUpdateLabel::OnDisable() {
    PlayerInfo::Instance().onPowerupAmountChanged.RemoveAll(this);
    _countUp.Stop();
}

void UIHoverboardUpdateLabel::UpdateLabels() {
    // A first showing or a loss is shown at once, and only a gain is counted up. A count that is
    // already running needs no second one, because it reads the owned amount again at each step.
    if (_lastAmountSet == NOTHING_SHOWN || _lastAmountSet >= OwnedBoards()) {
        ShowAmount(OwnedBoards());
    } else if (!_countUp.isRunning()) {
        _countUp = Start(CountUp());
    }
}

void UIHoverboardUpdateLabel::ShowAmount(int amount) {
    _lastAmountSet = amount;
    amountLabel->SetText(std::to_string(amount));
}

engine::Routine UIHoverboardUpdateLabel::CountUp() {
    // Going from 3 to 5 shows 4 and then 5. Each step takes 0.25 seconds of flash and 0.1 of
    // pause, so the count lasts about 0.7 seconds.
    while (_lastAmountSet < OwnedBoards()) {
        ShowAmount(_lastAmountSet + 1);
        SpawnScrollingLabel();
        blinkSprite->SetEnabled(true);
        co_await pTween::To(1 / BLINK_SPEED, 1, 0,
                            [this](float alpha) { blinkSprite->SetColor(engine::WHITE.WithAlpha(alpha)); });
        blinkSprite->SetEnabled(false);
        co_await engine::Seconds(DELAY_AFTER_BLINK);
    }
    ShowAmount(OwnedBoards());
}

void UIHoverboardUpdateLabel::SpawnScrollingLabel() {
    const auto text = scrollingLabelPrefab->Instantiate(object())->GetComponent<ScrollingTextLabel>();
    if (!text) return engine::Log::Error("No ScrollingTextLabel component on scrollingLabelPrefab");
    // The text scrolls for a second, longer than one step of the count, so several can be on their
    // way at once.
    text->StartScrolling("+1", SCROLL_TEXT_STARTOFFSET, SCROLL_TEXT_ENDOFFSET, SCROLL_TEXT_DURATION,
                         SCROLL_TEXT_FADEOUT_DURATION, true);
}

void ScrollingTextLabel::Describe(engine::Fields<ScrollingTextLabel>& fields) {
    fields.Required("label", &ScrollingTextLabel::label);
}

// One that was to destroy itself, and was cut short, does so now.
void ScrollingTextLabel::OnEnable() {
    label->SetEnabled(false);
    // StartScrolling relies on this having run, as the fade is worked out from this colour.
    _labelBaseColor = label->color();
    if (_destroyOnDisable) object().Destroy();
}

void ScrollingTextLabel::StartScrolling(std::string_view text, engine::Vec3 from, engine::Vec3 to, float duration,
                                        float fadeOutDuration, bool destroyWhenDone) {
    // The duration is a divisor below, so zero must not get through.
    if (duration <= 0) return engine::Log::Error("Duration must be > 0");
    if (_scrolling.isRunning()) return;
    _destroyOnDisable = destroyWhenDone;
    label->SetEnabled(true);
    label->SetText(text);
    from.z = to.z = -1;
    // The fade starts at a share of the whole scroll: (1 - 0.5) / 1 = 0.5 for the hoverboard text.
    // A fade longer than the scroll is clamped to 0 and runs from the beginning.
    _scrolling = Start(Scroll(from, to, duration, engine::Clamp01((duration - fadeOutDuration) / duration)));
}

// The parameters are taken by value so that they live in the routine itself. The lambda refers to
// them for as long as the tween runs.
engine::Routine ScrollingTextLabel::Scroll(engine::Vec3 from, engine::Vec3 to, float duration, float fadeStart) {
    co_await pTween::To(duration, [&](float share) {
        label->object().SetLocalPosition(engine::Lerp(from, to, share));
        // With a fade start of 0.5, a share of 0.75 leaves half of the base alpha.
        label->SetColor(_labelBaseColor.WithAlpha(_labelBaseColor.a * (1 - engine::InverseLerp(fadeStart, 1, share))));
    });
    label->SetEnabled(false);
    if (_destroyOnDisable) object().Destroy();
}

}  // namespace dashmere
