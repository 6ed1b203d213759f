/*
 * Obtains the device's push token and passes incoming payloads on to listeners. A request stores
 * its handler on a bridge object and asks the push service to register; the answer comes back as a
 * message to that object by name, is stored in the shared state and then given to the handler. The
 * token and the payload event live in that state, apart from the component.
 */
#include "platform/push/GCMPlugin.h"

#include "engine/base/Log.h"
#include "engine/device/PlatformMessages.h"
#include "platform/Bridge.h"

namespace dashmere {
namespace {

struct PushState {
    // Unset means no answer yet, and empty means refused or unregistered.
    std::optional<std::string> deviceToken;
    engine::Event<std::string_view> onNotificationReceived;
};

PushState& State() {
    return engine::Service<PushState>();
}

}  // namespace

void PushService::Register(const std::string&) {
    engine::PlatformMessages::Post(GCMPlugin::GAMEOBJECT_NAME, "OnGCMRegistrationError", NOT_AVAILABLE);
}

void GCMPlugin::Describe(engine::Fields<GCMPlugin>& fields) {
    fields.Message("OnGCMRegistrationComplete", &GCMPlugin::OnGCMRegistrationComplete);
    fields.Message("OnGCMRegistrationError", &GCMPlugin::OnGCMRegistrationError);
    fields.Message("OnNotificationReceived", &GCMPlugin::OnNotificationReceived);
}

// It stays after the registration, for the payloads.
GCMPlugin& GCMPlugin::CallbackObject() {
    engine::Ref<GCMPlugin>& instance = InstanceSlot<GCMPlugin>();
    if (!instance) instance = CreateBridge<GCMPlugin>(GAMEOBJECT_NAME);
    return *instance;
}

std::optional<std::string> GCMPlugin::deviceToken() {
    // Only makes sure that the bridge exists to receive messages; it does not request a token.
    if (!State().deviceToken) CallbackObject();
    return State().deviceToken;
}

void GCMPlugin::RequestDeviceToken(RegistrationCompleteHandler completionHandler, const std::string& soundToPlay) {
    // Unset and empty are treated alike, so a request after a refusal or an unregistration
    // registers again.
    if (const std::string known = State().deviceToken.value_or(""); !known.empty()) {
        if (completionHandler) completionHandler(known);
        return;
    }
    // This comes before Register because the answer is addressed to the bridge by name and needs
    // the handler in place.
    CallbackObject()._registrationCompleteHandler = std::move(completionHandler);
    engine::Service<PushService>().Register(soundToPlay);
}

void GCMPlugin::UnregisterDevice() {
    State().deviceToken = "";
}

engine::Event<std::string_view>& GCMPlugin::onNotificationReceived() {
    return State().onNotificationReceived;
}

// The token is a secret, so it stays out of the log.
void GCMPlugin::OnGCMRegistrationComplete(std::string_view regId) {
    engine::Log::Info("GCMPlugin.OnGCMRegistrationComplete: (hidden)");
    CompleteRegistration(std::string(regId));
}

void GCMPlugin::OnGCMRegistrationError(std::string_view errorId) {
    engine::Log::Write(
        errorId == PushService::NOT_AVAILABLE ? engine::LogLevel::ServiceAbsent : engine::LogLevel::Error,
        "GCMPlugin.OnGCMRegistrationError: " + std::string(errorId));
    CompleteRegistration("");
}

void GCMPlugin::CompleteRegistration(const std::string& token) {
    State().deviceToken = token;
    // The token is stored first, so the handler can already read it through deviceToken(). The
    // exchange empties the member before the call, so a handler runs once, and one that makes a
    // new request does not have its new handler wiped.
    if (const auto handler = std::exchange(_registrationCompleteHandler, nullptr)) handler(token);
}

}  // namespace dashmere
