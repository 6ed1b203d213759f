/*
 * Runs the countdown of the revive offer. Enabling the popup starts a routine that drains the dial
 * frame by frame and, if the time runs out, declines for the player. The time left is also what
 * the cancel button uses to ignore early clicks.
 */
#include "runui/revive/SaveMePopup.h"

#include "engine/base/Log.h"
#include "engine/base/time/Time.h"
#include "engine/widgets/Sprite.h"
#include "runui/hud/IngameScreen.h"
#include "runui/revive/SaveMeManager.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {

namespace {

// The offer stands this long after the dial is empty.
constexpr float GRACE_SECONDS = 0.2f;

}  // namespace

ENGINE_COMPONENT(SaveMeAnimateClock);
ENGINE_COMPONENT(SaveMePopup);

void SaveMeAnimateClock::Describe(engine::Fields<SaveMeAnimateClock>& fields) {
    fields.Optional("clockSprite", &SaveMeAnimateClock::clockSprite);
}

void SaveMeAnimateClock::FillSpriteAmount(float amount) {
    // The sprite is optional: without it the countdown still runs, just with no dial to see.
    if (!clockSprite) return engine::Log::Info("ClockSprite == NULL");
    clockSprite->fillAmount = amount;
}

void SaveMePopup::Describe(engine::Fields<SaveMePopup>& fields) {
    fields.Inherit<UIScreen>();
    fields.Required("outline", &SaveMePopup::_outline);
    fields.Required("saveMeAnimateClock", &SaveMePopup::saveMeAnimateClock);
}

void SaveMePopup::Init() {
    UIScreen::Init();
    const engine::Vec2 offset = UIScreenController::SAVEME_POPUP_POSITION;
    InitializeCoinbox(_outline, false, false, true, offset.x, offset.y);
}

void SaveMePopup::OnEnable() {
    Start(RunClock());
    // PayAndRevive shows the pause button again.
    if (const auto hud = IngameScreen::OnTop()) hud->SetPauseButtonVisibility(false);
}

engine::Routine SaveMePopup::RunClock() {
    // Starts from the full time on each enable, so an offer that returns after the shop is not cut
    // short.
    timeLeft = ANIMATION_DURATION;
    while (timeLeft > -GRACE_SECONDS) {
        // 1.5 seconds left fills half the dial. Below zero the clamp keeps it empty through the
        // grace time.
        saveMeAnimateClock->FillSpriteAmount(engine::Clamp01(timeLeft / ANIMATION_DURATION));
        timeLeft -= engine::Time::Delta();
        co_await engine::NextFrame();
    }
    SaveMeManager::DeclineOffer();
}

}  // namespace dashmere
