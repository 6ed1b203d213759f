#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace dashmere {

// Whether the back key went down in this frame and nobody has acted on it yet. The first to ask has it, so that one
// press never also reaches the screen that it uncovers.
bool TakeBackKey();

// Asks the player whether to quit, and saves and quits if so.
class QuitConfirmation : public engine::Component {
protected:
    void AskToQuit();

private:
    void alertButtonClickedEvent(const std::string& buttonText);
};

// What the back key does on the screen or popup that this sits on.
class BackBtnBehaviourAndroid final : public QuitConfirmation {
public:
    ENGINE_NESTED_ENUM(ScreenChangeType, PushScreen, SwitchScreen, BackToPrevious, QueuePopup, ClosePopup, ExitGame,
                       SaveMePopup);

    static void Describe(engine::Fields<BackBtnBehaviourAndroid>& fields);

    // Give a screen or popup the usual handler for its id, unless its prefab brought one.
    static void AddToScreen(engine::Object& screen, std::string_view id);
    static void AddToPopup(engine::Object& popup, std::string_view id);

    void Send();

    engine::Ref<engine::Object> target;
    ScreenChangeType screenChangeType = ScreenChangeType::PushScreen;
    std::string ScreenNameToOpen;

private:
    void Update() override;
    void Act();
};

class ExitButton final : public QuitConfirmation {
public:
    static void Describe(engine::Fields<ExitButton>& fields) { fields.Message("OnClick", &ExitButton::OnClick); }

    void OnClick() { AskToQuit(); }
};

}  // namespace dashmere
