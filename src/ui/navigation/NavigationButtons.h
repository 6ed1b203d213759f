#pragma once

#include <string>

#include "ui/navigation/UIBasicButton.h"

namespace dashmere {

// Opens a screen or a popup, or closes one. The navigation controller reads the id back from the sender.
class UIButtonChangeScreen : public UIBasicButton {
public:
    // Each is also the name of the message that is sent.
    ENGINE_NESTED_ENUM(ScreenChangeType, PushScreen, SwitchScreen, BackToPrevious, QueuePopup, ClosePopup, PushPopup);

    static void Describe(engine::Fields<UIButtonChangeScreen>& fields);

    // Logs an error when a message that needs an id is about to be sent without one.
    static void CheckId(const engine::Component& sender, std::string_view functionName, std::string_view id);

    void Send() override;

    // Has the button carry an id and send nothing.
    void SetScreenNameAndDoNotUseSendMessage(std::string id);

    engine::Ref<engine::Object> target;
    ScreenChangeType screenChangeType = ScreenChangeType::PushScreen;
    std::string ScreenNameToOpen;
    bool useSend = true;
};

// Sends any message, with its own object, to a target and all below it.
class UIButtonMessageCenter final : public UIBasicButton {
public:
    static void Describe(engine::Fields<UIButtonMessageCenter>& fields);

    void Send() override;

    engine::Ref<engine::Object> target;
    std::string functionName;
};

// Starts a run.
class UIButtonGame : public UIBasicButton {
public:
    ENGINE_NESTED_ENUM(GameMessage, _notSet, StartNewRun, RestartFromPause);

    static void Describe(engine::Fields<UIButtonGame>& fields);

    void Send() override;

protected:
    virtual bool LeadsToDuels() const { return false; }

private:
    GameMessage messageType = GameMessage::_notSet;
};

// Plays again; after a duel run it leads back to the duels instead.
class UIGameOverScreenButton final : public UIButtonGame {
    bool LeadsToDuels() const override;
};

// Marks the front screen's start button.
class UIStartGameButton final : public engine::Component {};

}  // namespace dashmere
