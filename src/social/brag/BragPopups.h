#pragma once

#include "ui/navigation/UIScreen.h"
#include "ui/notices/UISlideIn.h"

namespace engine {
class Label;
}

namespace dashmere {

// The game-over screen's way to the brag popups, which is grey and takes no touch unless there is something to brag of.
class BragButtonHelper final : public engine::Component {
public:
    void EnableButton();
    void DisableButton();

    bool buttonEnabled = false;
};

// One of the two ways to brag: a button of up to three lines, which can be used once.
class BragSendHelper final : public engine::Component {
public:
    static void Describe(engine::Fields<BragSendHelper>& fields);

    void Show(bool isAvailable, std::string_view first, std::string_view second = {}, std::string_view third = {});

private:
    engine::Ref<engine::Label> line1, line2, line3;
};

// Says that the score has been posted.
class UISlideInBrag final : public UISlideIn {};

// Asks whether the player wants to brag.
class UIPreBragPopupHelper final : public UIScreen {
public:
    static void Describe(engine::Fields<UIPreBragPopupHelper>& fields);

    void Show() override;

private:
    void BragClicked();
    void CloseClicked();

    engine::Ref<engine::Label> description;
};

// Offers a message to the friends who were passed, and a post to the feed. It closes when both have been made.
class BragPopup final : public UIScreen {
public:
    static void Describe(engine::Fields<BragPopup>& fields);

    void Show() override;

private:
    void SetupMessageButton();
    void SetupFacebookButton();
    void SendMessageButtonClicked();
    void FacebookBragButtonClicked();
    void OnLoginCompleted(bool success);
    static void CheckCompletion();

    engine::Ref<BragSendHelper> SendMessageButton;
    engine::Ref<BragSendHelper> FacebookBragButton;
};

}  // namespace dashmere
