/*
 * Counts down on real time, then unpauses the game. Begin notes the start, and Update works out
 * the remaining count from it in each frame, so frame length does not add up to an error. Going
 * through zero ends the pause; being disabled clears the count but leaves the pause alone.
 */
#include "runui/hud/ResumeCountdown.h"

#include <cmath>

#include "core/Game.h"
#include "core/character/Character.h"
#include "engine/base/text/Numbers.h"
#include "engine/base/time/Time.h"
#include "engine/widgets/Label.h"

namespace dashmere {

namespace {

constexpr float FIRST_DIGIT = 3;
constexpr float DIGITS_A_SECOND = 1.75f;
// Each digit appears this large, and shrinks to its size.
constexpr float ENTRY_SCALE = 1.5f;

}  // namespace

ENGINE_COMPONENT(ResumeCountdown);

void ResumeCountdown::Describe(engine::Fields<ResumeCountdown>& fields) {
    fields.Required("countdownStartingLabel", &ResumeCountdown::countdownStartingLabel);
    fields.Required("countdownLabel", &ResumeCountdown::countdownLabel);
}

void ResumeCountdown::OnCreate() {
    // Taken before ShowDigit first changes the scale. Each later scale is a multiple of this one,
    // so the enlargements do not build up.
    _cachedCountdownLabelScale = countdownLabel->object().localScale();
    SetCountingDown(false);
}

void ResumeCountdown::Begin() {
    _startTime = engine::Time::RealNow();
    _countdownSeconds = FIRST_DIGIT;
    SetCountingDown(true);
    ShowDigit();
}

void ResumeCountdown::Update() {
    if (!_countingDown) return;
    // The three digits last 3 / 1.75, or about 1.7 seconds.
    _countdownSeconds = FIRST_DIGIT - static_cast<float>(engine::Time::RealNow() - _startTime) * DIGITS_A_SECOND;
    if (_countdownSeconds > 0) return ShowDigit();

    SetCountingDown(false);
    Game::Instance().TriggerPause(false);
    // Restarts the lane timer, so the time spent paused does not count as staying in one lane.
    Game::Instance().character->sameLaneTimeStamp = engine::Time::Now();
}

void ResumeCountdown::SetCountingDown(bool isCounting) {
    _countingDown = isCounting;
    countdownStartingLabel->SetEnabled(isCounting);
    countdownLabel->SetEnabled(isCounting);
}

void ResumeCountdown::ShowDigit() const {
    // At 2.3 the digit is 3 and its age 0.7, which gives a scale of 1.15.
    const float age = std::ceil(_countdownSeconds) - _countdownSeconds;
    countdownLabel->SetText(std::to_string(engine::CeilToInt(_countdownSeconds)));
    countdownLabel->object().SetLocalScale(_cachedCountdownLabelScale * engine::Lerp(ENTRY_SCALE, 1, age));
}

}  // namespace dashmere
