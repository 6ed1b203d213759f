#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace dashmere {

// The device's push service, which answers `GCMPlugin` by messages. This one is that of a phone without any.
class PushService {
public:
    static constexpr const char* NOT_AVAILABLE = "SERVICE_NOT_AVAILABLE";

    virtual ~PushService() = default;

    virtual void Register(const std::string& soundToPlay);
};

// The bridge to the push service: it asks for the device's token, and receives the token and the payloads.
class GCMPlugin final : public engine::Component {
public:
    static constexpr const char* GAMEOBJECT_NAME = "GCMPluginRegistration";

    using RegistrationCompleteHandler = std::function<void(const std::string& token)>;

    static void Describe(engine::Fields<GCMPlugin>& fields);

    // Nothing until the service has answered, and empty when it has refused.
    static std::optional<std::string> deviceToken();

    // A later request takes the place of one that is still waiting.
    static void RequestDeviceToken(RegistrationCompleteHandler completionHandler, const std::string& soundToPlay);
    static void UnregisterDevice();

    static engine::Event<std::string_view>& onNotificationReceived();

private:
    static GCMPlugin& CallbackObject();

    void OnGCMRegistrationComplete(std::string_view regId);
    void OnGCMRegistrationError(std::string_view errorId);
    void OnNotificationReceived(std::string_view payload) { onNotificationReceived()(payload); }
    void CompleteRegistration(const std::string& token);

    RegistrationCompleteHandler _registrationCompleteHandler;
};

}  // namespace dashmere
