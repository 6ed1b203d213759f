/*
 * Tests what the profile exchanges with its server: downloaded settings, the update prompt fed by
 * them, and signed requests and replies. The helpers play the server by giving http() an answer
 * and then stepping until the call ends. Signatures are SHA-1 digests over values followed by the
 * secret that the fixture configures. What was sent is read back from http().requests.
 */
#include "engine/base/Sha1.h"
#include "engine/device/Config.h"
#include "engine/device/Device.h"
#include "profile/OnlineSettings.h"
#include "profile/online/GameServer.h"
#include "profile/online/UpdatePrompt.h"
#include "support/profile/ProfileTest.h"

namespace dashmere {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class OnlineTest : public ProfileTest {
protected:
    OnlineTest() {
        engine::Config::Set("server.url", "http://host");
        engine::Config::Set("server.secret", "secret");
    }

    static OnlineSettings& settings() { return OnlineSettings::Instance(); }
    // The digest covers the body and the secret but not the line ends, so for a body x it is the
    // digest of "xsecret". The secret here must equal server.secret above.
    static std::string Signed(const std::string& body) {
        return engine::Sha1Hex(body + "secret") + "\r\n" + body + "\n";
    }

    void Download(const std::string& reply, int status = 200) {
        http().AlwaysAnswer(reply, status);
        settings().DownloadNow();
        Step(2);
    }

    // The output, or nothing for an error.
    std::optional<std::string> Request(std::vector<GameServer::PostItem> items = {}) {
        std::optional<std::string> answer;
        const auto complete = [&](GameServer::WWWRequestResult result, const std::string& output,
                                  const std::any& cookie) {
            EXPECT_EQ(std::any_cast<int>(cookie), 7);
            if (result == GameServer::WWWRequestResult::Success) answer = output;
        };
        // Drives the coroutine by hand: while it has more to do, the fixture's Step() runs between
        // its steps.
        for (engine::Routine request = GameServer::WWWRequestCoroutine(complete, "/a.php?android", 7, items);
             request.Step();)
            Step();
        return answer;
    }
};

TEST_F(OnlineTest, AsksForSettingsWithTheDevicesFactsEncoded) {
    clock().utcOffset = engine::TimeSpan::FromHours(-3.5);
    engine::Device::Instance().locale = "en&x=1";
    Download(Signed("[rate] 12.5 [on] TRUE"));
    // An & or = in the locale would otherwise start a new parameter, so en&x=1 goes out as
    // en%26x%3D1; the offset of -3.5 hours gets two decimals.
    EXPECT_EQ(http().requests.at(0).url,
              "http://host/newonlinesettings.php?platform=android&locale=en%26x%3D1&timezone=-3.50&version=1.0.0");
    EXPECT_EQ(settings().GetValue("rate", 0.0), 12.5);
    EXPECT_TRUE(settings().GetValue("on", false));
    EXPECT_EQ(settings().GetValue("missing", "text"), "text");
    EXPECT_EQ(settings().GetValue("rate", 3), 3);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("OnlineSettings.GetValue() rate returns the defaultValue because send string was 12.5"));
}

TEST_F(OnlineTest, OnlyASignedReplyReplacesTheSettingsAndEveryDownloadEnds) {
    int finished = 0;
    settings().OnFinishedDownloading.Add([&] { ++finished; });
    Download(Signed("[old] 1"));
    // Forty hex digits and the CR make the 41 characters kept, so this reply has an upper-case
    // digest, a bare CR as its line end and no final newline, and is still accepted.
    Download(engine::ToUpper(Signed("[a] 1")).substr(0, 41) + "[a] 1");
    EXPECT_FALSE(settings().HasValue("old"));

    for (const std::string& reply :
         {std::string(), std::string("[a] 2"), "\n" + Signed("[a] 2"), Signed("[a] 2") + "0", Signed("[a] 2 <html>")}) {
        Download(reply);
        EXPECT_THAT(TakeErrors(), SizeIs(1)) << reply;
    }
    Download(Signed("[a] 2"), 500);
    // The digest is right here, so it is the 3 << 20 = 3145728 characters of padding that get it
    // refused.
    Download(Signed("[a] 2 [padding] " + std::string(3 << 20, 'x')));
    http().NeverAnswer();
    settings().DownloadNow();
    settings().DownloadNow();
    Run(31);

    EXPECT_THAT(TakeWarnings(), SizeIs(4));
    // Two good replies, five bad ones, the 500, the padded one and the unanswered one make ten;
    // the second DownloadNow() during a download adds none.
    EXPECT_EQ(finished, 10);
    EXPECT_FALSE(settings().isDownloading());
    EXPECT_EQ(settings().GetValue("a", 0), 1);
    Relaunch();
    EXPECT_EQ(settings().GetValue("a", 0), 1);
}

TEST_F(OnlineTest, ANewerVersionIsOfferedOnceASession) {
    int popups = 0;
    UpdatePrompt& prompt = UpdatePrompt::Instance();
    const auto popupsAfterNews = [&](const char* latest) {
        SetOnlineSettings({{"latestversion", latest}});
        prompt.ShowIfNeeded([&] { ++popups; });
        prompt.isUpdateNowOnScreen = false;
        return popups;
    };
    engine::Device::Instance().bundleVersion = "1.7.3";
    EXPECT_EQ(popupsAfterNews("1.7.3"), 0);
    EXPECT_EQ(popupsAfterNews("next"), 0);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    // Versions compare number by number: 10 is above 3, although as text 1.7.10 sorts before
    // 1.7.3.
    EXPECT_EQ(popupsAfterNews("1.7.10"), 1);
    EXPECT_EQ(popupsAfterNews("1.7.10"), 1);
    prompt.AllowAgainThisSession();
    EXPECT_EQ(popupsAfterNews("1.7.10"), 2);
}

TEST_F(OnlineTest, ARequestSignsAFreshIdentifierAndItsValues) {
    Request();
    Request({{"friend", "12"}, {std::nullopt, "lost"}, {"empty", std::nullopt}, {"name", "Zo\u00eb & co"}});
    EXPECT_THAT(TakeErrors(),
                ElementsAre("WWWRequestCoroutine: Post item key 1 is null, excluding item",
                            "WWWRequestCoroutine: Value for Post item empty is null, using empty string"));

    const engine::Form form = engine::DecodeForm(*http().requests.at(1).body);
    const std::string identifier = form.at(0).second;
    EXPECT_THAT(identifier, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_NE(identifier, engine::DecodeForm(*http().requests.at(0).body).at(0).second);
    // The checksum runs over the identifier, the values in item order and the secret, with the
    // values as they were before form encoding; the empty one adds nothing.
    EXPECT_EQ(form, (engine::Form{{"identifier", identifier},
                                  {"checksum", engine::Sha1Hex(identifier + "12Zo\u00eb & cosecret")},
                                  {"friend", "12"},
                                  {"empty", ""},
                                  {"name", "Zo\u00eb & co"}}));
}

TEST_F(OnlineTest, TheOutputIsWhatStandsBetweenTheFirstMarkers) {
    EXPECT_EQ(Request(), std::nullopt);
    // Markers match in either case and the first pair counts. An empty result is a success, unlike
    // a closing marker that comes first or alone.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"x<RESULT> a </Result><result>b</result>", " a "},
        {"<result></result>", ""},
        {"</result><result>a", std::nullopt},
        {"a</result>", std::nullopt},
    };
    for (const auto& [reply, output] : cases) {
        http().AlwaysAnswer(reply);
        EXPECT_EQ(Request(), output) << reply;
    }
}

TEST_F(OnlineTest, AReplyIsSignedOverItsValuesInTheGivenOrder) {
    const Properties reply = {{"b", "2"}, {"a", "1"}, {"checksum", engine::ToUpper(engine::Sha1Hex("12secret"))}};
    // The checksum was made over 1, 2 and the secret, so the list of names decides the order and
    // not the reply, which has b first.
    EXPECT_TRUE(GameServer::IsSigned(reply, {"a", "b"}));
    EXPECT_FALSE(GameServer::IsSigned(reply, {"b", "a"}));
    EXPECT_FALSE(GameServer::IsSigned({{"a", "1"}}, {"a"}));
}

}  // namespace
}  // namespace dashmere
