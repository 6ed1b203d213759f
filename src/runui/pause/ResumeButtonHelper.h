#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace dashmere {

// Greys the resume button out for a moment when the player comes back to the game.
class ResumeButtonHelper final : public engine::Component {
public:
    static void Describe(engine::Fields<ResumeButtonHelper>& fields);

    void EnableButton() { SetButtonEnabled(true); }
    void DisableButton() { SetButtonEnabled(false); }
    bool isButtonEnabled() const { return buttonEnabled; }

private:
    void OnApplicationPause(bool paused) override;

    void SetButtonEnabled(bool isEnabled);
    engine::Routine EnableAfterWait();

    engine::Ref<engine::Label> label;
    bool buttonEnabled = true;
};

}  // namespace dashmere
