#pragma once

#include "ui/navigation/UIScreen.h"

namespace engine {
class Grid;
class Label;
}  // namespace engine

namespace dashmere {

// The settings, on a sheet that is as long as the rows that apply.
class SettingsPopup final : public UIScreen {
public:
    static void Describe(engine::Fields<SettingsPopup>& fields);

    // Later systems switch push messages in their own settings.
    static bool IsMessagesButtonActive();
    static bool AreFacebookFriendsConsolidated();

    void Init() override;
    void Show() override;

private:
    void Shorten(int rows);

    engine::Ref<engine::Object> fillParent;
    engine::Ref<engine::Object> fill;
    engine::Ref<engine::Grid> grid;
    engine::Ref<engine::Object> gameCenterButton;
    engine::Ref<engine::Object> logOutFBButton;
    engine::Ref<engine::Object> messagesButton;
    float originalFillScale = 0;
};

// A row that switches an option: it says which way it stands, and its icon is struck through while it is off.
class OptionButton : public engine::Component {
public:
    static void Describe(engine::Fields<OptionButton>& fields);

protected:
    virtual void Click() = 0;
    void ShowOption(bool isOn, const std::string& text);

private:
    engine::Ref<engine::Object> iconOff;
    engine::Ref<engine::Label> label;
};

class SoundButton final : public OptionButton {
    void OnEnable() override;
    void Click() override;
    void SetupButton(bool isOn);
};

class SettingsReminderBtn final : public OptionButton {
    void OnCreate() override { SetupButton(); }
    void Click() override;
    void SetupButton();
};

// Lays the privacy notice over the screen that it is on, outside the popup queue.
class PrivacyPolicyButton final : public engine::Component {
public:
    static void Describe(engine::Fields<PrivacyPolicyButton>& fields);

private:
    void OnClick();

    engine::Ref<UIScreen> myScreen;
};

// Asks before it opens the privacy policy's web page. While it is up it has the back key.
class PrivacyPolicyPopUp final : public engine::Component {
public:
    static void Describe(engine::Fields<PrivacyPolicyPopUp>& fields);

    void ClosePopup();
    void ReadPrivacyPolicy();

private:
    void OnEnable() override { LeaveBackKeyToScreen(false); }
    void Update() override;
    void OnDestroy() override { LeaveBackKeyToScreen(true); }
    void LeaveBackKeyToScreen(bool leave);

    engine::Ref<engine::Component> _screenBackKey;
};

}  // namespace dashmere
