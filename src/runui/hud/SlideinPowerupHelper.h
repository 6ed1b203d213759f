#pragma once

#include <optional>
#include <string>

#include "profile/catalogues/PowerupType.h"
#include "ui/navigation/UIBasicButton.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace dashmere {

class SlideinPowerupButton;

// The two buttons that slide in at the start of a run, to spend a score booster or a head start.
class SlideinPowerupHelper final : public engine::Component {
public:
    ENGINE_NESTED_ENUM(SlideinPowerup, _notset, powerup1, powerup2);

    static void Describe(engine::Fields<SlideinPowerupHelper>& fields);
    // Empty while the HUD has not been shown.
    static engine::Ref<SlideinPowerupHelper> Instance();

    // Offers what the player owns, for a few seconds.
    void ShowPowerups();
    void HidePowerups(bool instant = false);
    void SlideinPowerupClicked(SlideinPowerup powerup);

private:
    struct Offer {
        static void Describe(engine::Fields<Offer>& fields);

        int amount() const;
        bool isOpen() const;
        void Show() const;
        void Hide(bool instant) const;

        PowerupType type;
        engine::Vec3 positionOff;
        engine::Vec3 positionOn;
        engine::Ref<SlideinPowerupButton> button{};
        engine::Ref<engine::Label> amountLabel{};
    };

    void OnCreate() override;
    void Update() override;

    void UpdateLabels();
    void OnChangedScreen(const std::string& id);

    Offer powerup1{PowerupType::scorebooster, {-100, 160, 0}, {50, 160, 0}};
    Offer powerup2{PowerupType::headstart2000, {-100, 60, 0}, {50, 60, 0}};
    // A deadline and not a routine, which a pause would end.
    std::optional<double> _hideTime;
};

// One of those buttons. With the trigger `OnPress` it darkens under the finger and acts when that lifts.
class SlideinPowerupButton final : public UIButtonSender {
public:
    static void Describe(engine::Fields<SlideinPowerupButton>& fields);

    void InitSlideinButton(SlideinPowerupHelper& helper, SlideinPowerupHelper::SlideinPowerup powerup);

    void Send() override;
    void Send(bool isPressed) override;

private:
    engine::Ref<engine::Sprite> _icon;
    engine::Ref<engine::Sprite> _background;
    engine::Ref<SlideinPowerupHelper> _helper;
    SlideinPowerupHelper::SlideinPowerup _powerupNumber = SlideinPowerupHelper::SlideinPowerup::_notset;
};

}  // namespace dashmere
