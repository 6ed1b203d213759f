#pragma once

#include <string>

#include "engine/base/Services.h"

namespace dashmere {

// What a run asks of the screens around it. Where none are provided, it goes on without them.
class RunScreens {
public:
    static RunScreens& Instance() { return engine::Service<RunScreens>(); }

    virtual ~RunScreens() = default;

    virtual void ShowMainMenu() {}
    virtual void GameOverTriggered() {}

    // Whether a dead runner is offered a revive. The offer answers with `Game::Revive` or `Game::SkipRevive`.
    virtual bool IsSaveMePopupEnabled() { return false; }
    virtual void QueuePopup([[maybe_unused]] const std::string& popupName) {}

    // A text in the middle of the screen: at once, or after those that are waiting.
    virtual void ShowMessage([[maybe_unused]] const std::string& text, [[maybe_unused]] bool big) {}
    virtual void QueueMessage([[maybe_unused]] const std::string& text) {}

    // Slides the buttons for the head start and the score booster out of view.
    virtual void HidePowerups() {}
};

}  // namespace dashmere
