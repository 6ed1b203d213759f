#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace dashmere {

// The text in the middle of a run's screen. It shows for two seconds of game time and is then squashed flat. It sits
// above its label and stays active, so that messages that overlap all come to their end.
class UIMessageHelper final : public engine::Component {
public:
    static void Describe(engine::Fields<UIMessageHelper>& fields);

    void ShowMessage(std::string_view text, bool big);

    // Hides the message that is showing for good. It still ends on time.
    void DisableShowLabel();
    void SetTemporaryHidden(bool hidden);

    engine::Event<> OnFinished;

private:
    void OnCreate() override;
    engine::Routine FadeOut();

    engine::Ref<engine::Label> _label;
    engine::Color shownColor;
    bool _wasPermanentlyHidden = false;
};

}  // namespace dashmere
