/*
 * Runs two timed offers at the edge of the screen and carries out the one that is tapped.
 * ShowPowerups slides in the buttons of what the player owns and sets a deadline; Update, a tap or
 * the save-me popup slides them out again. A button reports its release to the helper it was given
 * in OnCreate, and the helper decides whether the tap still counts. The enabled state of a
 * button's touch area is the record of whether its offer is open.
 */
#include "runui/hud/SlideinPowerupHelper.h"

#include "core/Game.h"
#include "core/GameStats.h"
#include "engine/base/Log.h"
#include "engine/base/time/Time.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/motion/Spring.h"
#include "engine/widgets/touch/TouchArea.h"
#include "missions/sets/MissionsManager.h"
#include "profile/PlayerInfo.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {

namespace {

constexpr float OFFER_SECONDS = 5;
constexpr float SPRING_STRENGTH = 10;

constexpr engine::Color PRESSED_ICON = engine::Color::Bytes(100, 100, 100);
constexpr engine::Color PRESSED_BACKGROUND = engine::Color::Bytes(0, 0, 0, 220);
constexpr engine::Color RESTING_BACKGROUND = engine::Color::Bytes(0, 0, 0, 128);

}  // namespace

ENGINE_COMPONENT(SlideinPowerupHelper);
ENGINE_COMPONENT(SlideinPowerupButton);

void SlideinPowerupHelper::Offer::Describe(engine::Fields<Offer>& fields) {
    fields.Required("button", &Offer::button);
    fields.Required("amountLabel", &Offer::amountLabel);
    fields.Optional("positionOff", &Offer::positionOff);
    fields.Optional("positionOn", &Offer::positionOn);
}

int SlideinPowerupHelper::Offer::amount() const {
    return PlayerInfo::Instance().GetUpgradeAmount(type);
}

// Hide disables the touch area at once, while the button may still be sliding out. A second tap
// during that slide is therefore refused.
bool SlideinPowerupHelper::Offer::isOpen() const {
    return button->GetComponent<engine::TouchArea>()->enabled();
}

void SlideinPowerupHelper::Offer::Show() const {
    // With nothing to spend, the button stays where it is and its touch area is not enabled.
    if (amount() < 1) return;
    // Puts the button back at its start, so that it slides the whole way even if an earlier slide
    // was cut short.
    button->object().SetLocalPosition(positionOff);
    engine::Spring::Begin(button->object(), positionOn, SPRING_STRENGTH);
    button->GetComponent<engine::TouchArea>()->SetEnabled(true);
}

void SlideinPowerupHelper::Offer::Hide(bool instant) const {
    // The button then already stands at the spring's goal, so there is no visible slide. OnCreate
    // uses this to start with both buttons out of sight.
    if (instant) button->object().SetLocalPosition(positionOff);
    engine::Spring::Begin(button->object(), positionOff, SPRING_STRENGTH);
    button->GetComponent<engine::TouchArea>()->SetEnabled(false);
}

void SlideinPowerupHelper::Describe(engine::Fields<SlideinPowerupHelper>& fields) {
    fields.Required("powerup1", &SlideinPowerupHelper::powerup1);
    fields.Required("powerup2", &SlideinPowerupHelper::powerup2);
}

engine::Ref<SlideinPowerupHelper> SlideinPowerupHelper::Instance() {
    return engine::SceneInstance<SlideinPowerupHelper>();
}

void SlideinPowerupHelper::OnCreate() {
    // The buttons must know their helper and their number before a tap, since Send() logs an error
    // and does nothing without a helper.
    powerup1.button->InitSlideinButton(*this, SlideinPowerup::powerup1);
    powerup2.button->InitSlideinButton(*this, SlideinPowerup::powerup2);
    HidePowerups(true);
    UpdateLabels();
    PlayerInfo::Instance().onPowerupAmountChanged.Add(this, &SlideinPowerupHelper::UpdateLabels);
    UIScreenController::Instance().OnChangedScreen.Add(this, &SlideinPowerupHelper::OnChangedScreen);
}

void SlideinPowerupHelper::Update() {
    // HidePowerups clears the deadline, so this fires once for each showing.
    if (_hideTime && engine::Time::Now() >= *_hideTime) HidePowerups();
}

void SlideinPowerupHelper::ShowPowerups() {
    powerup1.Show();
    powerup2.Show();
    // Calling this again moves the deadline: shown at 10 and again at 12, the offers close at 17.
    // It is set even if neither offer opened, and hiding them then does no harm.
    _hideTime = engine::Time::Now() + OFFER_SECONDS;
}

void SlideinPowerupHelper::HidePowerups(bool instant) {
    powerup1.Hide(instant);
    powerup2.Hide(instant);
    _hideTime.reset();
}

// A dead runner gets no head start, so none may count for the missions.
void SlideinPowerupHelper::SlideinPowerupClicked(SlideinPowerup powerup) {
    // A tap during a pause is dropped, and the offer stays open.
    if (Game::Instance().isPaused()) return;
    // Checks isOpen again because a finger can go down before the deadline and lift after it. The
    // tap then spends nothing and counts for no mission.
    if (powerup == SlideinPowerup::powerup1 && powerup1.isOpen()) {
        GameStats::Instance().SetScoreBoosterActivated(true);
        PlayerInfo::Instance().UseUpgrade(powerup1.type);
        powerup1.Hide(false);
        MissionsManager::Instance().PlayerDidThis(MissionTarget::ScoreBooster, 1);
    } else if (powerup == SlideinPowerup::powerup2 && powerup2.isOpen() && !Game::Instance().isDead) {
        Game::Instance().Megaheadstart();
        powerup2.Hide(false);
        MissionsManager::Instance().PlayerDidThis(MissionTarget::Headstart, 1);
    }
}

void SlideinPowerupHelper::UpdateLabels() {
    // Goes through pointers, so the offers are not copied. Both labels are kept up to date even
    // while their buttons are hidden.
    for (const Offer* offer : {&powerup1, &powerup2}) offer->amountLabel->SetText(std::to_string(offer->amount()));
}

void SlideinPowerupHelper::OnChangedScreen(const std::string& id) {
    // Slides both offers out and drops the deadline, so they do not wait out their seconds behind
    // the popup.
    if (id == UIScreens::SAVE_ME_POPUP) HidePowerups();
}

void SlideinPowerupButton::Describe(engine::Fields<SlideinPowerupButton>& fields) {
    fields.Inherit<UIBasicButton>();
    fields.Required("icon", &SlideinPowerupButton::_icon);
    fields.Required("background", &SlideinPowerupButton::_background);
}

void SlideinPowerupButton::InitSlideinButton(SlideinPowerupHelper& helper,
                                             SlideinPowerupHelper::SlideinPowerup powerup) {
    _helper = helper;
    _powerupNumber = powerup;
}

void SlideinPowerupButton::Send() {
    if (!_helper) return engine::Log::Error("{} was used without being initialized", name());
    _helper->SlideinPowerupClicked(_powerupNumber);
}

// A press changes just the colours. The release restores them first and then acts, so the button
// looks at rest whether or not the helper accepts the tap.
void SlideinPowerupButton::Send(bool isPressed) {
    _icon->SetColor(isPressed ? PRESSED_ICON : engine::WHITE);
    _background->SetColor(isPressed ? PRESSED_BACKGROUND : RESTING_BACKGROUND);
    if (!isPressed) Send();
}

}  // namespace dashmere
