#pragma once

#include <map>

#include "platform/push/GCMPlugin.h"
#include "social/SocialManager.h"
#include "social/facebook/FacebookNative.h"
#include "support/profile/ProfileTest.h"

namespace dashmere {

// A social network that answers what the test has put in it, and is silent about the rest.
class ScriptedNetwork final : public FacebookNative {
public:
    using FacebookNative::ChangeState;
    using FacebookNative::CompleteRequest;

    bool OpenForRead() override;
    bool GraphRequest(Text path, Text parameters, Text method, int cookie) override;
    bool ShowDialog(Text action, Text parameters, int cookie) override;

    bool opens = true;
    std::map<std::string, std::string, std::less<>> results;
    std::string error = "null";
    int lastCookie = 0;
    std::string lastDialog;
};

// The social manager with a push token, a network on which the player "me" has the friends a, b and c, and a game
// server that answers from `replies` and is silent about the rest.
class FriendsTest : public ProfileTest {
protected:
    FriendsTest() { Connect(); }

    static SocialManager& social() { return SocialManager::Instance(); }
    static ScriptedNetwork& network() { return static_cast<ScriptedNetwork&>(FacebookNative::Instance()); }

    // A reply with these keys and their checksum.
    static std::string Signed(const engine::Form& values);

    // Gives what the login completed with, if it has.
    std::optional<bool> LogIn();
    void RestartSocial();

    // The forms that have been posted to a script since this was last asked, less their identifiers and checksums.
    std::vector<std::string> TakePosts(std::string_view script);

    std::map<std::string, std::string> replies = {
        {"register2", Signed({{"userid", "7"}, {"score", "0"}, {"meters", "0"}, {"games", "0"}, {"rank", "0"}})},
        {"friends2", Signed({{"friendslist", "(1;;a;100;10;5);(2;;b;900;90;60;3);(3;;c;500;50;0)"}})},
    };

private:
    void Connect();
};

}  // namespace dashmere
