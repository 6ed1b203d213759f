#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"

namespace engine {

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    // The one that the back key presses, as a phone's dialog takes it.
    std::size_t cancelButton = 0;
};

// The device's modal dialogs, with one button or two. A new alert covers those that are still up.
class NativeAlerts {
public:
    static NativeAlerts& Instance();

    void Show(Alert alert);

    // The alert on top, or null.
    const Alert* current() const { return _alerts.empty() ? nullptr : &_alerts.back(); }

    // Closes the alert on top by one of its buttons, for whoever draws it. The game hears of it in the next frame.
    void Press(std::size_t buttonIndex);

    // Closes the alert on top by its cancel button.
    void Cancel();

    // Carries the text of the button.
    Event<const std::string&> OnButtonClicked;

    // `current()` is another.
    Event<> OnChanged;

private:
    std::vector<Alert> _alerts;
};

}  // namespace engine
