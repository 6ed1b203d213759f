#pragma once

#include <optional>
#include <string>

namespace dashmere {

// What the game asks of the device. A question that the platform cannot answer gives an empty text or 0.
class DeviceUtility {
public:
    // The private data folder, without a closing slash.
    static std::string GetSavePath();
    static std::optional<std::string> GetExternalSavePath() { return std::nullopt; }

    // Language and country, joined by "_" or "-".
    static std::string GetLocale();
    static std::string GetBundleVersion();

    // -1, with a warning, on a platform that has none.
    static int GetVersionCode();
    static int GetApiLevelAndroid();
    static std::string GetDeviceUniqueIdentifier();
    static std::string GetIosSystemVersion() { return {}; }
    static std::string GetIosNotificationTypes() { return {}; }
    static bool IsOtherAudioPlaying() { return false; }

    static void showNativePopup(std::string title, std::string message, std::string cancelButtonTitle);

    // Sends the named object the named message with "0" for the first button and "1" for the other. A later alert
    // replaces the callback of one that is still up. The device shows no third button.
    static void showNativePopupWithCallback(std::string callbackObjectName, std::string callbackMessageName,
                                            std::string title, std::string message, std::string cancelButtonTitle,
                                            std::optional<std::string> optionalButton2 = {},
                                            const std::optional<std::string>& optionalButton3 = {});
};

}  // namespace dashmere
