#pragma once

#include "ui/screens/SettingsPopup.h"

// The social buttons that do one small thing each.
namespace dashmere {

// Recommends the game on the player's feed, or logs in first.
class FacebookInviteButton final : public engine::Component {
public:
    static void Describe(engine::Fields<FacebookInviteButton>& fields);

private:
    void OnClick();
};

// Only explains how to sign in.
class GameCenterFrontButton final : public engine::Component {
public:
    static void Describe(engine::Fields<GameCenterFrontButton>& fields);

private:
    void OnClick();
};

// A row of the settings, which is spent by a click until it is next shown.
class FBLogOutButton final : public engine::Component {
public:
    static void Describe(engine::Fields<FBLogOutButton>& fields);

private:
    void OnEnable() override;
    void OnClick();

    engine::Ref<engine::Label> _title;
    engine::Ref<engine::Label> _description;
};

// The settings' switch for push messages. A change takes effect when the settings close.
class NotificationsButton final : public OptionButton {
    void OnEnable() override { SetupButton(); }
    void OnDisable() override;
    void Click() override;
    void SetupButton();
};

}  // namespace dashmere
