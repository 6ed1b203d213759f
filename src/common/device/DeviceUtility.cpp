/*
 * Answers questions about the device from the engine's device record, and shows native alerts. For
 * an alert with a callback, one shared listener remembers whom to tell, waits for the next click
 * and passes it on as a message to a scene object found by name.
 */
#include "common/device/DeviceUtility.h"

#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/device/NativeAlerts.h"
#include "engine/scene/Scene.h"

namespace dashmere {

using engine::Device;
using engine::NativeAlerts;

namespace {

class AlertCallback : public engine::Tracked {
public:
    // Overwrites the names of an earlier alert, so only the latest caller gets an answer.
    void Await(std::string objectName, std::string messageName, std::string button1String) {
        _objectName = std::move(objectName);
        _messageName = std::move(messageName);
        _button1String = std::move(button1String);
        // Without this, a second call before any click would leave two subscriptions.
        Unsubscribe();
        NativeAlerts::Instance().OnButtonClicked.Add(this, &AlertCallback::Answer);
    }

private:
    void Unsubscribe() { NativeAlerts::Instance().OnButtonClicked.RemoveAll(this); }

    void Answer(const std::string& clickedText) {
        // Done before sending, so that a receiver that opens another popup at once does not lose
        // its new subscription.
        Unsubscribe();
        // Looked up at the click, not before: if the object has gone by then, the answer is
        // dropped.
        if (const auto receiver = engine::Scene::FindObject(_objectName)) {
            // Buttons are compared by their text, so two with equal titles both give "0".
            receiver->Send(std::string(_messageName), std::string(clickedText == _button1String ? "0" : "1"));
        }
    }

    std::string _objectName;
    std::string _messageName;
    std::string _button1String;
};

}  // namespace

std::string DeviceUtility::GetSavePath() {
    return Device::Instance().dataFolder;
}

std::string DeviceUtility::GetLocale() {
    return Device::Instance().locale;
}

std::string DeviceUtility::GetBundleVersion() {
    return Device::Instance().bundleVersion;
}

int DeviceUtility::GetVersionCode() {
    const std::optional<int> code = Device::Instance().versionCode;
    if (!code) engine::Log::Warning("GetVersionCode: Not an android device.");
    return code.value_or(-1);
}

int DeviceUtility::GetApiLevelAndroid() {
    return Device::Instance().apiLevel;
}

std::string DeviceUtility::GetDeviceUniqueIdentifier() {
    return Device::Instance().uniqueIdentifier;
}

void DeviceUtility::showNativePopup(std::string title, std::string message, std::string cancelButtonTitle) {
    NativeAlerts::Instance().Show({std::move(title), std::move(message), {std::move(cancelButtonTitle)}});
}

void DeviceUtility::showNativePopupWithCallback(std::string callbackObjectName, std::string callbackMessageName,
                                                std::string title, std::string message, std::string cancelButtonTitle,
                                                std::optional<std::string> optionalButton2,
                                                const std::optional<std::string>&) {
    // Subscribes before the alert is shown, and takes a copy of the first button's title, which is
    // moved away just below.
    engine::Service<AlertCallback>().Await(std::move(callbackObjectName), std::move(callbackMessageName),
                                           cancelButtonTitle);
    engine::Alert alert{std::move(title), std::move(message), {std::move(cancelButtonTitle)}};
    if (optionalButton2) alert.buttons.push_back(std::move(*optionalButton2));
    NativeAlerts::Instance().Show(std::move(alert));
}

}  // namespace dashmere
