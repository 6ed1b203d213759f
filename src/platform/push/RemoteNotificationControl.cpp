/*
 * Switches push messages on and off for the player and reports the device's token along with the
 * one it replaced. The choice is saved in the player's profile, while the last reported token is
 * kept in the preferences for comparison. Only Android goes on to request a token.
 */
#include "platform/push/RemoteNotificationControl.h"

#include <fmt/format.h>

#include "engine/device/Device.h"
#include "engine/device/storage/Preferences.h"
#include "platform/push/GCMPlugin.h"
#include "profile/PlayerInfo.h"

namespace dashmere {

using engine::Device;
using engine::Platform;
using engine::Preferences;

void RemoteNotificationControl::Enable(const RemoteNotificationsEnabledHandler& completionHandler,
                                       const std::string& soundToPlay) {
    PlayerInfo::Instance().SetRemoteNotificationsEnabled(true);
    const Platform platform = Device::Instance().platform;
    // There is no token to wait for here, so the handler is answered at once with an empty one.
    if (platform == Platform::IPhone && completionHandler) completionHandler("", std::nullopt);
    if (platform != Platform::Android) return;

    // A change of token that nobody hears of must still be a change the next time.
    const auto report = [completionHandler](const std::string& token) {
        if (completionHandler) completionHandler(token, CacheTokenAndGetOldIfChanged(token));
    };
    GCMPlugin::RequestDeviceToken(report, soundToPlay);
}

void RemoteNotificationControl::Disable() {
    PlayerInfo::Instance().SetRemoteNotificationsEnabled(false);
}

std::optional<std::string> RemoteNotificationControl::GetDeviceToken() {
    const bool isOn =
        PlayerInfo::Instance().remoteNotificationsEnabled() && Device::Instance().platform == Platform::Android;
    // Empty means switched off or not Android; unset means that the answer is still awaited.
    return isOn ? GCMPlugin::deviceToken() : std::string();
}

std::optional<std::string> RemoteNotificationControl::CacheTokenAndGetOldIfChanged(
    const std::optional<std::string>& token) {
    std::optional<std::string> cached;
    if (Preferences::HasKey(CACHED_DEVICE_TOKEN_KEY)) cached = Preferences::GetString(CACHED_DEVICE_TOKEN_KEY);
    // With "A" cached, a token "B" is stored and "A" returned; passing "B" again returns nothing.
    // A first token also returns nothing, since there is no old one.
    if (token == cached) return std::nullopt;
    if (token) {
        Preferences::SetString(CACHED_DEVICE_TOKEN_KEY, *token);
    } else {
        Preferences::DeleteKey(CACHED_DEVICE_TOKEN_KEY);
    }
    return cached;
}

std::string RemoteNotificationControl::ByteArrayToHex(std::span<const std::uint8_t> bytes) {
    // The format applies to each byte, so 0x0A and 0xFF give "0AFF".
    return fmt::format("{:02X}", fmt::join(bytes, ""));
}

}  // namespace dashmere
