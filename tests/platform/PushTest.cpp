/*
 * Exercises push registration, the handling of incoming payloads and the cache of the device
 * token. Registration takes effect over the following steps, so the tests step before they read
 * the token. The cached token is kept in the preferences and carries over from one call to the
 * next, which makes the order of calls matter.
 */
#include "engine/device/PlatformMessages.h"
#include "engine/device/storage/Preferences.h"
#include "platform/push/NotificationsObserver.h"
#include "platform/push/RemoteNotificationControl.h"
#include "support/meta/FriendsTest.h"

namespace dashmere {
namespace {

using namespace testing;
using PushTest = FriendsTest;

TEST_F(PushTest, PayloadsArriveAfterTheRegistrationAndTheTokenIsNotLogged) {
    const engine::Tracked listener;
    std::vector<std::string> log, received;
    // Listens before registration starts, so that anything logged on the way is caught too.
    engine::Log::OnMessage().Add(&listener,
                                 [&](engine::LogLevel, std::string_view message) { log.emplace_back(message); });
    NotificationsObserver::Instance().onNotificationReceived.Add([&](const Notification& notification) {
        received.push_back(notification.type.value_or("none") + ' ' + notification.message.value_or("none"));
    });
    RemoteNotificationControl::Enable(nullptr, "cpush.wav");
    EXPECT_EQ(RemoteNotificationControl::GetDeviceToken(), std::nullopt);
    Step(2);
    EXPECT_EQ(RemoteNotificationControl::GetDeviceToken(), "token");
    EXPECT_THAT(log, Each(Not(HasSubstr("token"))));

    // Four payloads give two notifications. Of the three odd ones, two are dropped and one arrives
    // with neither type nor message.
    for (const char* payload : {R"({"type": "duel42", "message": "Go"})", "{", "[1]", R"({"type": 5})"}) {
        engine::PlatformMessages::Post(GCMPlugin::GAMEOBJECT_NAME, "OnNotificationReceived", payload);
    }
    Step(2);
    EXPECT_THAT(received, ElementsAre("duel42 Go", "none none"));
}

TEST_F(PushTest, TheCacheNamesTheOldTokenOnlyWhenTheTokenChanges) {
    using Token = std::optional<std::string>;
    const struct {
        Token token, old;
    } reports[] = {
        {"a", std::nullopt}, {"a", std::nullopt}, {"b", "a"}, {std::nullopt, "b"}, {std::nullopt, std::nullopt}};
    // Each row builds on the token left by the row before: "b" names "a" as the old one, and a
    // missing token names "b" and removes the stored key.
    for (const auto& [token, old] : reports) {
        EXPECT_EQ(RemoteNotificationControl::CacheTokenAndGetOldIfChanged(token), old) << token.value_or("none");
    }
    EXPECT_FALSE(engine::Preferences::HasKey(RemoteNotificationControl::CACHED_DEVICE_TOKEN_KEY));
    // Each byte becomes two capital digits, so 10 keeps its leading zero as 0A.
    EXPECT_EQ(RemoteNotificationControl::ByteArrayToHex(std::vector<std::uint8_t>{10, 255}), "0AFF");
}

TEST_F(PushTest, ATokenThatNobodyHearsOfIsNotCachedAndSwitchedOffNoneIsHandedOut) {
    RemoteNotificationControl::Enable(nullptr, "cpush.wav");
    Step(2);
    RemoteNotificationControl::Enable(nullptr, "cpush.wav");
    // Both calls pass nullptr, so the token reaches no one. Caching it would make a later
    // registration look unchanged.
    EXPECT_FALSE(engine::Preferences::HasKey(RemoteNotificationControl::CACHED_DEVICE_TOKEN_KEY));
    EXPECT_EQ(RemoteNotificationControl::GetDeviceToken(), "token");
    RemoteNotificationControl::Disable();
    EXPECT_EQ(RemoteNotificationControl::GetDeviceToken(), "");
}

}  // namespace
}  // namespace dashmere
