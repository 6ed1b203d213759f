/*
 * Hands the game its token, then asks the local server for messages every two seconds and passes
 * each line on as a notification.
 */
#include "sandbox/social/SimulatedPush.h"

#include "engine/base/text/Text.h"
#include "engine/device/PlatformMessages.h"
#include "engine/net/Http.h"
#include "profile/online/GameServer.h"
#include "sandbox/People.h"

namespace dashmere::sandbox {
namespace {

using namespace engine;

constexpr float POLL_SECONDS = 2;

}  // namespace

void SimulatedPush::Register(const std::string&) {
    PlatformMessages::Post(GCMPlugin::GAMEOBJECT_NAME, "OnGCMRegistrationComplete", _token);
    // A second Register only repeats the token; another Poll would start a second chain of timers.
    if (!_transfer) Poll();
}

void SimulatedPush::Poll() {
    // Booked first, so that the early return below does not end the polling.
    PlatformMessages::Post([this] { Poll(); }, POLL_SECONDS);
    if (_transfer) {
        if (!_transfer->isDone()) return;
        for (const std::string& payload : Split(_transfer->text(), '\n', EmptyItems::Drop)) {
            PlatformMessages::Post(GCMPlugin::GAMEOBJECT_NAME, "OnNotificationReceived", payload);
        }
    }
    _transfer = Http::Post(GameServer::AddressOf(INBOX_PATH), {{"devicetoken", _token}});
}

}  // namespace dashmere::sandbox
