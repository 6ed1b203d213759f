#include "engine/device/PlatformMessages.h"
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

    for (const char* payload : {R"({"type": "duel42", "message": "Go"})", "{", "[1]", R"({"type": 5})"}) {
        engine::PlatformMessages::Post(GCMPlugin::GAMEOBJECT_NAME, "OnNotificationReceived", payload);
    }
    Step(2);
    EXPECT_THAT(received, ElementsAre("duel42 Go", "none none"));
}

}  // namespace
}  // namespace dashmere
