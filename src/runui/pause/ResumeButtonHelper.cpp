/*
 * Greys the resume button out whenever the application is paused or comes back, and on the way
 * back starts a routine that enables it after a short wait.
 */
#include "runui/pause/ResumeButtonHelper.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/motion/Tween.h"
#include "profile/text/Strings.h"
#include "ui/widgets/GlobalColors.h"
#include "ui/widgets/buttons/UIButtonOverlayOff.h"

namespace dashmere {

namespace {

constexpr float MIN_WAIT_TIME = 1;

}  // namespace

ENGINE_COMPONENT(ResumeButtonHelper);

void ResumeButtonHelper::Describe(engine::Fields<ResumeButtonHelper>& fields) {
    fields.Required("label", &ResumeButtonHelper::label);
}

void ResumeButtonHelper::OnApplicationPause(bool paused) {
    // A wait left over from an earlier return would otherwise enable the button too early, in the
    // middle of the new one.
    StopAllRoutines();
    DisableButton();
    if (!paused) Start(EnableAfterWait());
}

engine::Routine ResumeButtonHelper::EnableAfterWait() {
    // The first frame back may be as long as the whole absence.
    co_await engine::NextFrame();
    co_await engine::RealSeconds(MIN_WAIT_TIME);
    EnableButton();
}

void ResumeButtonHelper::SetButtonEnabled(bool isEnabled) {
    // The exchange stores the new state and yields the old one, so a repeated call neither
    // restarts the colour tween nor rewrites the label.
    if (std::exchange(buttonEnabled, isEnabled) == isEnabled) return;
    const auto look = GetComponent<UIButtonOverlayOff>();
    isEnabled ? look->GoToNormalState() : look->GoToNotAvailableState();
    engine::TweenColor::Begin(
        *look->fillWithPrimeColor, look->DURATION,
        isEnabled ? GlobalColors::FOOTER_BIG_PLAY_RESUME_COLOR : GlobalColors::FOOTER_BIG_WAIT_COLOR);
    label->SetText(
        Strings::Get(isEnabled ? StringID::RESUME_BUTTON_HELPER_RESUME : StringID::RESUME_BUTTON_HELPER_WAIT));
}

}  // namespace dashmere
