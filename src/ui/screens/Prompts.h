#pragma once

#include "ui/screens/CharacterPopup.h"

namespace engine {
class Label;
}

// The popups with which the game itself asks for the player's attention.
namespace dashmere {

class Checkbox;

// What is new since the version that the player last saw.
class WelcomePopup final : public CharacterPopup {
public:
    static void Describe(engine::Fields<WelcomePopup>& fields);

    void Show() override;
    void OkClicked();
    void CloseClicked();
};

// Queues the welcome, once after an update, when the front screen's buttons have arrived.
class WelcomePopupStarter final : public engine::Component {
public:
    static void ShowPopUpsIfNeeded();

    // Also notes this version as seen.
    static bool ShouldDisplayChangeLog();

private:
    void OnEnable() override;
    void OnDisable() override;
};

class RatingPopup final : public CharacterPopup {
public:
    static void Describe(engine::Fields<RatingPopup>& fields);

    void Show() override;
    void OkClicked();
    void CancelClicked();

private:
    static void Answer(std::string_view result, bool neverAskAgain);

    engine::Ref<Checkbox> notAgainCheckBox;
};

// Offers the newer version that the online settings name.
class UpdateApp final : public CharacterPopup {
public:
    static void Describe(engine::Fields<UpdateApp>& fields);

    static void ShowIfNeeded();
    static void AllowAgainThisSession();

    void Show() override;
    void Hide() override;
    void OkClicked();
    void CloseClicked();

private:
    engine::Ref<engine::Label> changeListLabel;
};

}  // namespace dashmere
