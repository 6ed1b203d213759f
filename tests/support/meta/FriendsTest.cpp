/*
 * Plays the push service, the social network and the game server for the social manager. Connect
 * installs them in the running application, and LogIn steps it until the scripted answers have
 * gone through. Replies are looked up when a request is answered, so a test may change them at any
 * time. TakePosts then reads back what was sent.
 */
#include "support/meta/FriendsTest.h"

#include <fmt/format.h>

#include "engine/device/Config.h"
#include "engine/device/PlatformMessages.h"
#include "profile/online/GameServer.h"

namespace dashmere {
namespace {

using namespace engine;

constexpr int FRAMES_FOR_A_LOGIN = 12;

class WorkingPush final : public PushService {
    void Register(const std::string&) override {
        // Posted as a platform message, as the bridge would, so the game hears it in a later
        // frame.
        PlatformMessages::Post(GCMPlugin::GAMEOBJECT_NAME, "OnGCMRegistrationComplete", "token");
    }
};

bool IsFor(const HttpRequest& request, std::string_view script) {
    return request.url == fmt::format("/{}.php?android", script);
}

}  // namespace

bool ScriptedNetwork::OpenForRead() {
    if (opens) ChangeState("OPENED");
    return true;
}

bool ScriptedNetwork::GraphRequest(Text path, Text, Text, int cookie) {
    lastCookie = cookie;
    // Answers within the call. A path without a result gets no answer, and a test can complete it
    // later with the cookie kept above.
    if (const auto result = results.find(path); result != results.end()) CompleteRequest(cookie, result->second, error);
    return true;
}

bool ScriptedNetwork::ShowDialog(Text, Text parameters, int) {
    lastDialog = parameters;
    return true;
}

void FriendsTest::Connect() {
    ProvideNew<PushService, WorkingPush>();
    ProvideNew<FacebookNative, ScriptedNetwork>().results = {
        {"me", R"({"id": "me", "name": "Robin Quayle", "first_name": "Robin"})"},
        {"me/friends", R"({"data": [{"id": "a", "name": "Ann A", "first_name": "Ann", "installed": true},
                                    {"id": "b", "name": "Bo B", "first_name": "Bo, Jr", "installed": true},
                                    {"id": "x", "name": "Has No Game"},
                                    {"id": "c", "name": "Cy C", "first_name": "Cy", "installed": true}]})"},
    };
    http().responder = [this](const HttpRequest& request) -> std::optional<HttpResponse> {
        for (const auto& [script, reply] : replies) {
            if (IsFor(request, script)) return HttpResponse{"<result>" + reply + "</result>"};
        }
        // No answer at all, which differs from a script whose reply is empty.
        return std::nullopt;
    };
}

void FriendsTest::RestartSocial() {
    // The relaunch replaces the network and the services, so they have to be connected again after
    // it.
    Restart();
    Connect();
}

std::string FriendsTest::Signed(const Form& values) {
    std::string reply, signedText;
    for (const auto& [key, value] : values) {
        reply += fmt::format("[{}]{}", key, value);
        // The checksum covers the values alone, joined in order: userid 7 and score 0 are signed
        // as "70".
        signedText += value;
    }
    return reply + "[checksum]" + GameServer::GetChecksum(signedText);
}

std::optional<bool> FriendsTest::LogIn() {
    // Shared with the callback, which may still come after this function has returned.
    const auto outcome = std::make_shared<std::optional<bool>>();
    social().FacebookLogin([outcome](bool success) { *outcome = success; });
    Step(FRAMES_FOR_A_LOGIN);
    return *outcome;
}

std::vector<std::string> FriendsTest::TakePosts(std::string_view script) {
    std::vector<std::string> posts;
    // Takes out the matching requests and leaves those to other scripts for a later call.
    std::erase_if(http().requests, [&](const HttpRequest& request) {
        if (!IsFor(request, script)) return false;
        const Form form = DecodeForm(*request.body);
        std::vector<std::string> fields;
        // Skips the two leading fields, so a form with fewer than two must not get here.
        for (const auto& [key, value] : std::span(form).subspan(2)) fields.push_back(fmt::format("{}={}", key, value));
        posts.push_back(Join(fields, " "));
        return true;
    });
    return posts;
}

}  // namespace dashmere
