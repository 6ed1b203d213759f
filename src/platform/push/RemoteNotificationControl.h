#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace dashmere {

// Switches push messages on and off, and remembers the token that was last reported so as to tell when it changes.
class RemoteNotificationControl {
public:
    static constexpr const char* CACHED_DEVICE_TOKEN_KEY = "remote_notifications_cached_device_token";

    // There is an old token only when it differs from the new one.
    using RemoteNotificationsEnabledHandler =
        std::function<void(const std::string& token, const std::optional<std::string>& oldToken)>;

    static void Enable(const RemoteNotificationsEnabledHandler& completionHandler, const std::string& soundToPlay);
    static void Disable();

    // Nothing while the service has yet to answer; empty while messages are off, or where there are none.
    static std::optional<std::string> GetDeviceToken();

    static std::optional<std::string> CacheTokenAndGetOldIfChanged(const std::optional<std::string>& token);
    static std::string ByteArrayToHex(std::span<const std::uint8_t> bytes);
};

}  // namespace dashmere
