/*
 * Plays the device's part where no login can succeed: opening a session ends in
 * CLOSED_LOGIN_FAILED with a fixed error. Messages go to the session's object by name as JSON
 * text, each with the cookie that tells the session what it belongs to.
 */
#include "social/facebook/FacebookNative.h"

#include <fmt/core.h>

#include "engine/device/PlatformMessages.h"
#include "social/facebook/FacebookSession.h"

namespace dashmere {
namespace {

constexpr const char* NO_NETWORK_ERROR =
    R"({"category": "CLIENT", "shouldnotifyuser": true, "useractionmessage": "You cannot log in on this device."})";

// The value and the error are pasted in as they stand, so both must already be JSON, such as an
// object, null or a quoted string.
void Post(const char* message, int cookie, std::string_view key, std::string_view value, std::string_view error) {
    engine::PlatformMessages::Post(
        FacebookSession::GAMEOBJECT_NAME, message,
        fmt::format(R"({{"cookie": {}, "{}": {}, "error": {}}})", cookie, key, value, error));
}

}  // namespace

bool FacebookNative::Init(int cookie, const std::optional<std::string>&, Text) {
    _cookie = cookie;
    // This object serves one session after another, so the state left by a closed one must be
    // replaced here.
    _state = "CREATED";
    return true;
}

bool FacebookNative::OpenForRead() {
    ChangeState("CLOSED_LOGIN_FAILED", NO_NETWORK_ERROR);
    // The attempt counts as accepted; its failure travels in the state message.
    return true;
}

void FacebookNative::Close(bool) {
    ChangeState("CLOSED");
}

void FacebookNative::ChangeState(Text state, Text error) {
    _state = state;
    // The state is a bare name, so it gets its JSON quotes here.
    Post("OnFacebookSessionStateChanged", _cookie, "state", '"' + _state + '"', error);
}

void FacebookNative::CompleteRequest(int cookie, Text result, Text error) {
    Post("OnFacebookSessionRequestComplete", cookie, "result", result, error);
}

void FacebookNative::CompleteDialog(int cookie, Text result, Text error) {
    Post("OnFacebookSessionDialogComplete", cookie, "result", result, error);
}

}  // namespace dashmere
