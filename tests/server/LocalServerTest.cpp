#include <unistd.h>

#include "engine/device/Config.h"
#include "engine/net/CurlHttp.h"
#include "profile/OnlineSettings.h"
#include "profile/online/GameServer.h"
#include "server/InProcessServer.h"
#include "support/profile/ProfileTest.h"
#include "support/profile/ServerProcess.h"

namespace dashmere::server {
namespace {

class LocalServerTest : public ProfileTest {
protected:
    void UseRealNetwork(const std::string& address) {
        engine::ProvideNew<engine::Clock, engine::SystemClock>();
        engine::ProvideNew<engine::Http, engine::CurlHttp>();
        engine::Config::Set("server.url", address);
    }

    void Download() {
        OnlineSettings::Instance().DownloadNow();
        while (OnlineSettings::Instance().isDownloading()) {
            Step();
            usleep(500);
        }
    }
};

TEST_F(LocalServerTest, ItsSettingsComeOverASocketAndKeepEverythingOnOfferWhenItHasGone) {
    std::string address;
    {
        const ServerProcess server("/nonexistent");
        address = server.address();
        ASSERT_THAT(address, testing::StartsWith("http://127.0.0.1:"));
        UseRealNetwork(address);
        Download();
    }
    Restart();
    UseRealNetwork(address);
    Download();
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::StartsWith("OnlineSettings download failed: ")));

    for (const auto character : Characters::characterOrder) {
        EXPECT_TRUE(player().isCharacterActive(character)) << engine::NameOf(character);
    }
    for (const auto& [board, row] : Hoverboards::boardData) {
        EXPECT_TRUE(!row.hasOnlineTimeLimit || player().isBoardActive(board)) << engine::NameOf(board);
    }
}

TEST_F(LocalServerTest, ReadsAPersonsSettingsAfreshOnTheGamesClock) {
    InProcessServer::Attach(http(), {"/data/server", "/settings.txt"});
    Download();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("/settings.txt")));

    files().Write("/settings.txt", "[from] {today-15}\n# [hidden] 1\n[until] {today}\n");
    Download();
    EXPECT_EQ(OnlineSettings::Instance().TryGetValue("from"), "31-05-2024 00:00:00");
    EXPECT_EQ(OnlineSettings::Instance().TryGetDate("until"), engine::DateTime(2024, 6, 15));
    EXPECT_FALSE(OnlineSettings::Instance().HasValue("hidden"));
}

TEST_F(LocalServerTest, ASignedScriptHearsOnlyTheGame) {
    LocalServer& server = InProcessServer::Attach(http(), {"/data/server"}).server;
    server.ServeSigned("/note.php", [&](const Request& request) {
        server.WriteState("notes", server.ReadState("notes").value_or("") + request.Field("text"));
        return *server.ReadState("notes");
    });

    std::string heard;
    const auto listen = [&](auto, const std::string& output, const std::any&) { heard = output; };
    for (auto request = GameServer::WWWRequestCoroutine(listen, "/note.php?android", {}, {{"text", "a b"}});
         request.Step();)
        Step();
    EXPECT_EQ(heard, "a b");

    engine::HttpRequest forged = http().requests.back();
    *forged.body += "c";
    EXPECT_EQ(server.Handle(forged).status, 403);
    EXPECT_EQ(server.Handle({"/../notes"}).status, 404);
    EXPECT_EQ(server.ReadState("notes"), "a b");
}

}  // namespace
}  // namespace dashmere::server
