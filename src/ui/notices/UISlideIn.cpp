/*
 * Springs a banner between its places on and off the screen and decides when it goes. SetupSlideIn
 * activates it and slides it in; a timed one holds for three seconds and then calls SlideOut
 * itself, while the spinner waits for a caller. SlideOut allows one second for the way out, after
 * which the banner is switched off and OnFinished raised. Hold and Leave share the routine name
 * "Slide", so that starting one replaces the other.
 */
#include "ui/notices/UISlideIn.h"

#include "engine/base/time/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/motion/Spring.h"
#include "ui/navigation/UIScreenController.h"
#include "ui/navigation/UIScreens.h"

namespace dashmere {
namespace {

constexpr float SPRING_STRENGTH = 10;
constexpr float HOLD_SECONDS = 3;
constexpr float LEAVING_SECONDS = 1;

bool IsHudOnTop() {
    return UIScreenController::isInstanced() &&
           UIScreenController::Instance().GetTopScreenName() == UIScreens::INGAME_SCREEN;
}

}  // namespace

ENGINE_COMPONENT(UISlideInUnlock);
ENGINE_COMPONENT(UISlideInErrorMessage);
ENGINE_COMPONENT(UISlideInSpinner);

void UISlideIn::Describe(engine::Fields<UISlideIn>& fields) {
    fields.Optional("posOff", &UISlideIn::posOff);
    fields.Optional("posOn", &UISlideIn::posOn);
    fields.Optional("posOnInRun", &UISlideIn::posOnInRun);
}

void UISlideIn::SetupSlideIn() {
    object().SetActive(true);
    SlideIn();
}

void UISlideIn::SlideIn() {
    _isShowing = true;
    engine::Spring::Begin(object(), IsHudOnTop() ? posOnInRun : posOn, SPRING_STRENGTH);
    // Ends a Hold or Leave of an earlier showing, which would otherwise put this one away too
    // soon.
    Stop("Slide");
    if (IsTimed()) Start(Hold(), "Slide");
}

void UISlideIn::SlideOut() {
    engine::Spring::Begin(object(), posOff, SPRING_STRENGTH);
    // Hold gets here from inside "Slide", so this stops the very routine that is calling; keep the
    // call as Hold's last step.
    Stop("Slide");
    Start(Leave(), "Slide");
}

engine::Routine UISlideIn::Hold() {
    co_await engine::RealSeconds(HOLD_SECONDS);
    SlideOut();
}

engine::Routine UISlideIn::Leave() {
    co_await engine::RealSeconds(LEAVING_SECONDS);
    ReadyForNewMessage();
}

void UISlideIn::ReadyForNewMessage() {
    _isShowing = false;
    object().SetActive(false);
    // Comes last, as a handler may announce this same banner at once. Raised earlier, it would
    // have the two lines above switch the new showing off again.
    OnFinished();
}

// One that is announced meanwhile stays, or the queue would wait for it for ever.
engine::Routine UISlideIn::PreloadSlideIn() {
    object().SetActive(true);
    co_await engine::Frames(2);
    object().SetActive(_isShowing);
}

void UISlideInUnlock::Describe(engine::Fields<UISlideInUnlock>& fields) {
    fields.Inherit<UISlideIn>();
    fields.Required("UnlockName", &UISlideInUnlock::UnlockName);
}

void UISlideInUnlock::SetupSlideInUnlock(std::string_view unlockedName) {
    UnlockName->SetText(unlockedName);
    SetupSlideIn();
}

void UISlideInErrorMessage::Describe(engine::Fields<UISlideInErrorMessage>& fields) {
    fields.Inherit<UISlideIn>();
    fields.Required("messageLabel", &UISlideInErrorMessage::messageLabel);
}

void UISlideInErrorMessage::SetupErrorMessage(std::string_view message) {
    messageLabel->SetText(message);
    SetupSlideIn();
}

void UISlideInSpinner::Describe(engine::Fields<UISlideInSpinner>& fields) {
    fields.Inherit<UISlideIn>();
    fields.Required("messageLabel", &UISlideInSpinner::messageLabel);
    fields.Required("spinner", &UISlideInSpinner::spinner);
    fields.Optional("singleStepRotation", &UISlideInSpinner::_singleStepRotation);
    fields.Optional("singleStepThreshold", &UISlideInSpinner::_singleStepThreshold);
    fields.Optional("numberofSteps", &UISlideInSpinner::numberofSteps);
}

void UISlideInSpinner::SetupSlidein(std::string_view message) {
    messageLabel->SetText(message);
    SetupSlideIn();
}

void UISlideInSpinner::Update() {
    _currentDuration += engine::Time::Delta();
    if (_currentDuration <= _singleStepThreshold) return;
    // Keeps the remainder, so that the pace holds: with frames of 0.04 s the third reaches 0.12,
    // turns one step and leaves 0.02. A long frame still turns one step, and later frames work off
    // the rest.
    _currentDuration -= _singleStepThreshold;
    spinner->object().SetLocalRotation(spinner->object().localRotation() * engine::Euler(_singleStepRotation));
    // With 8 steps the count goes from 7 back to 0, after 8 times 45 degrees, one full turn. The
    // branch for 0 avoids a remainder by zero.
    _currentStep = numberofSteps == 0 ? _currentStep + 1 : (_currentStep + 1) % numberofSteps;
}

}  // namespace dashmere
