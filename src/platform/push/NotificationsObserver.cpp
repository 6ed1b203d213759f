/*
 * Turns raw push payloads into notifications for its listeners. On Android it subscribes to the
 * GCMPlugin event when it starts, parses each payload as JSON and raises its own event with the
 * type and the message. One observer at a time holds the shared slot.
 */
#include "platform/push/NotificationsObserver.h"

#include "common/Json.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "platform/Bridge.h"
#include "platform/push/GCMPlugin.h"

namespace dashmere {
namespace {

// Malformed text and valid JSON that is not an object, such as [1], both give nothing, so
// OnPayload drops them silently.
std::optional<Json> ObjectIn(std::string_view payload) {
    try {
        const Json json = Json::Parse(payload);
        return json.isObject() ? std::optional(json) : std::nullopt;
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

}  // namespace

NotificationsObserver& NotificationsObserver::Instance() {
    if (!InstanceSlot<NotificationsObserver>()) CreateBridge<NotificationsObserver>("NotificationsObserver");
    return *InstanceSlot<NotificationsObserver>();
}

void NotificationsObserver::OnCreate() {
    if (InstanceSlot<NotificationsObserver>()) {
        engine::Log::Error("There is more than one NotificationsObserver in the scene!");
        // The first observer keeps the slot, and the later one removes its whole object.
        object().Destroy();
    } else {
        InstanceSlot<NotificationsObserver>() = this;
    }
}

void NotificationsObserver::OnStart() {
    if (engine::Device::Instance().platform != engine::Platform::Android) return;
    GCMPlugin::onNotificationReceived().Add(this, &NotificationsObserver::OnPayload);
}

void NotificationsObserver::OnPayload(std::string_view payload) {
    if (const auto json = ObjectIn(payload)) {
        onNotificationReceived({json->Text(TYPE_DICT_KEY), json->Text(MESSAGE_DICT_KEY)});
    }
}

}  // namespace dashmere
