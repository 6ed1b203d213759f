/*
 * Answers the game's Facebook calls from the list of invented people, with no real network behind
 * them. A login moves the state from "CREATED" or "CREATED_TOKEN_LOADED" through "OPENING" to
 * "OPENED", and the preferences remember who logged in. Requests and dialogs are answered as JSON
 * under the cookie they came with.
 */
#include "sandbox/social/SimulatedNetwork.h"

#include <fmt/core.h>

#include "common/Json.h"
#include "engine/base/text/Text.h"
#include "engine/device/PlatformMessages.h"
#include "engine/device/storage/Preferences.h"
#include "sandbox/SandboxPanel.h"

namespace dashmere::sandbox {
namespace {

using engine::Preferences;

constexpr const char* LOGGED_IN_KEY = "sandbox_social_network_user";
constexpr float LOGIN_SECONDS = 0.6f;

std::string Describe(const Person& person) {
    // The doubled braces are fmt's escape for single ones. Names go in unescaped, so they must
    // hold no quotes or backslashes.
    return fmt::format(R"({{"id": "{}", "name": "{}", "first_name": "{}", "installed": true}})", person.id,
                       person.fullName(), person.firstName);
}

std::string FriendsOf(const Person& player) {
    std::vector<std::string> friends;
    for (const Person& person : PEOPLE) {
        // Leaves the player out: of the twelve people, eleven are friends.
        if (person.id != player.id) friends.push_back(Describe(person));
    }
    return R"({"data": [)" + engine::Join(friends, ", ") + "]}";
}

}  // namespace

bool SimulatedNetwork::Init(int cookie, const std::optional<std::string>& permissions, Text audience) {
    FacebookNative::Init(cookie, permissions, audience);
    // Compares ids, so a login stored for another person does not count for this one.
    if (Preferences::GetString(LOGGED_IN_KEY) == _player.id) _state = "CREATED_TOKEN_LOADED";
    return true;
}

// With a token it opens at once.
bool SimulatedNetwork::OpenForRead() {
    // Read before ChangeState overwrites it.
    const float seconds = _state == "CREATED" ? LOGIN_SECONDS : 0;
    ChangeState("OPENING");
    const auto open = [this] {
        // Drops the login if the state has changed during the wait, and then nothing is stored.
        if (_state != "OPENING") return;
        Preferences::SetString(LOGGED_IN_KEY, _player.id);
        ChangeState("OPENED");
    };
    engine::PlatformMessages::Post(open, seconds);
    return true;
}

void SimulatedNetwork::Close(bool clearToken) {
    // Without clearToken the stored id stays, and the next Init starts with a token.
    if (clearToken) Preferences::DeleteKey(LOGGED_IN_KEY);
    FacebookNative::Close(clearToken);
}

bool SimulatedNetwork::GraphRequest(Text path, Text, Text, int cookie) {
    if (path == "me") {
        CompleteRequest(cookie, Describe(_player));
    } else if (path == "me/friends") {
        CompleteRequest(cookie, FriendsOf(_player));
    } else {
        CompleteRequest(cookie, "null", R"({"category": "BAD_REQUEST", "requeststatuscode": 404})");
    }
    return true;
}

bool SimulatedNetwork::ShowDialog(Text, Text parameters, int cookie) {
    const auto answer = [cookie](const char* result, const char* error) {
        // Keeps bare pointers, so both texts must be literals or live as long as the question.
        return [=] { CompleteDialog(cookie, result, error); };
    };
    SandboxPanel::Instance().Ask(_player.fullName() + "'s feed", Json::Parse(parameters).Text("caption").value_or(""),
                                 {{"Post", answer(R"({"post_id": "1"})", "null")},
                                  {"Fail", answer("null", R"({"category": "SERVER"})")},
                                  {"Cancel", answer("{}", "null")}});
    return true;
}

}  // namespace dashmere::sandbox
