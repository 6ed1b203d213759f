/*
 * Keeps the open alerts as a stack whose last element is on top, and announces each push and pop
 * through `OnChanged`.
 */
#include "engine/device/NativeAlerts.h"

#include "engine/base/Services.h"
#include "engine/device/PlatformMessages.h"

namespace engine {

NativeAlerts& NativeAlerts::Instance() {
    return Service<NativeAlerts>();
}

void NativeAlerts::Show(Alert alert) {
    _alerts.push_back(std::move(alert));
    OnChanged();
}

void NativeAlerts::Press(std::size_t buttonIndex) {
    if (_alerts.empty()) return;
    // The lambda takes its own copy of the text, since the alert is gone before delivery. An index
    // out of range throws here, before anything is closed.
    PlatformMessages::Post([text = _alerts.back().buttons.at(buttonIndex)] { Instance().OnButtonClicked(text); });
    _alerts.pop_back();
    OnChanged();
}

void NativeAlerts::Cancel() {
    if (!_alerts.empty()) Press(_alerts.back().cancelButton);
}

}  // namespace engine
