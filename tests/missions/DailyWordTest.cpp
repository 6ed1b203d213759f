/*
 * Runs the daily word download against a scripted server and checks which replies may change the
 * player's word, its expiry and the known server time. Serve installs the reply, and DownloadAfter
 * moves the clock, starts a download and runs the frames in which the reply is handled.
 */
#include "engine/base/Sha1.h"
#include "engine/device/Config.h"
#include "missions/daily/DailyWord.h"
#include "support/profile/ProfileTest.h"

namespace dashmere {
namespace {

const engine::Setting DAILY_WORD_SALT("server.dailyWordSalt");

class DailyWordTest : public ProfileTest {
protected:
    // Has the server answer with this word, signed with the request's key unless another is given.
    void Serve(const std::string& word, const std::string& seconds = "3600", const std::string& month = "6",
               const std::string& otherKey = "") {
        // Captures by value, because the responder runs after Serve has returned.
        http().responder = [=](const engine::HttpRequest& request) {
            const std::string key = otherKey.empty() ? engine::DecodeForm(*request.body).at(0).second : otherKey;
            // The key and the salt are part of the signed text but are not sent back. The reply
            // carries the checksum between the year and the month.
            const std::string checksum =
                engine::Sha1Hex("7" + word + "2024" + key + engine::Config::Text(DAILY_WORD_SALT) + month + "15" + "9" +
                                "8" + "7" + seconds);
            return engine::HttpResponse{"7;" + word + ";2024;" + checksum + ";" + month + ";15;9;8;7;" + seconds +
                                        "\n"};
        };
    }

    void DownloadAfter(double seconds) {
        clock().Skip(engine::TimeSpan::FromSeconds(seconds));
        // The component is built once and kept, so the waiting time carries over from one call to
        // the next.
        if (!DailyWord::Instance()) Build("components: {DailyWord: }");
        DailyWord::Instance()->DownloadDaily();
        Step(3);
    }
};

TEST_F(DailyWordTest, ASignedWordArrivesAtMostEveryTwoMinutes) {
    Serve("TIDE");
    DownloadAfter(0);
    EXPECT_EQ(player().dailyWord(), "TIDE");
    EXPECT_NEAR(player().dailyWordTimeLeft().totalSeconds(), 3600, 1);
    EXPECT_EQ(player().lastKnownServerTime(), engine::DateTime(2024, 6, 15, 9, 8, 7));
    EXPECT_THAT(*http().requests.at(0).body, testing::MatchesRegex("key=[A-Z]{4}[0-9]{1,3}[A-Z]{2}"));

    Serve("GULL");
    // At 119 seconds no second request goes out. Two more make 121, past the two minutes.
    DownloadAfter(119);
    EXPECT_EQ(http().requests.size(), 1u);
    DownloadAfter(2);
    EXPECT_EQ(player().dailyWord(), "GULL");
}

TEST_F(DailyWordTest, ABadReplyLeavesTheOldWordAndItsLetters) {
    Serve("TIDE");
    DownloadAfter(0);
    // With T found the next new letter is I. Had a bad reply reset the letters, T would come up
    // again.
    player().PickedupLetter('T');
    const engine::DateTime expiry = player().dailyWordExpireTime();

    const std::function<void()> badServers[] = {
        [&] { Serve("GULL", "3600", "6", "ABCD1EF"); },
        [&] { Serve(std::string(32, 'A')); },
        [&] { Serve("Gull"); },
        [&] { Serve(""); },
        [&] { Serve("GULL", "soon"); },
        [&] { http().AlwaysAnswer("7;GULL"); },
        [&] { http().AlwaysAnswer("", 500); },
    };
    for (const auto& serve : badServers) {
        serve();
        // Waiting 121 seconds makes sure each bad server is really asked, which the request count
        // confirms at the end. Seven rounds take 847 seconds, well within the word's 3600.
        DownloadAfter(121);
        EXPECT_EQ(player().dailyWord(), "TIDE");
        EXPECT_EQ(player().GetNewDailyLetter(), 'I');
        EXPECT_EQ(player().dailyWordExpireTime(), expiry);
    }
    EXPECT_EQ(http().requests.size(), 1 + std::size(badServers));
}

TEST_F(DailyWordTest, ABadServerDateCostsOnlyTheDate) {
    // The checksum is made with month 13 too, so the signature holds and just the date cannot be
    // read. The word is taken, the server time keeps its default and one error is logged.
    Serve("TIDE", "3600", "13");
    DownloadAfter(0);
    EXPECT_EQ(player().dailyWord(), "TIDE");
    EXPECT_EQ(player().lastKnownServerTime(), engine::DateTime());
    EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace

}  // namespace dashmere
