/*
 * Plays duels through the server's scripts, handled in the test's own process, and checks the
 * result codes, the lists of duels, the messages in the inbox and the two state files, duels.json
 * and players.json. A test starts a duel, sends a result for one side or both, and asks for the
 * list as either player sees it. Between two requests it may skip time on the clock, make a file
 * operation fail or rewrite a state file, and the next request has to cope with what it finds. The
 * first duel started gets the id 1, and the helper that sends results relies on that.
 */
#include <functional>

#include "engine/base/text/Text.h"
#include "engine/device/Config.h"
#include "engine/device/storage/FileSystem.h"
#include "engine/net/Url.h"
#include "profile/online/GameServer.h"
#include "sandbox/People.h"
#include "server/LocalServer.h"
#include "server/Players.h"
#include "support/profile/ProfileTest.h"
#include "support/profile/ServerProcess.h"

namespace dashmere::server {
namespace {

using engine::TimeSpan;
using testing::StartsWith;

// Users 1 and 2 are real, and the others invented.
class DuelScriptsTest : public ProfileTest {
protected:
    // The change is made on a Players of its own and reaches the scripts through Save, so it has
    // to be saved before the first request.
    DuelScriptsTest() {
        Players players(server);
        for (const int userid : {1, 2}) players.ById(userid)->isSimulated = false;
        players.Save();
    }

    // Signs the form and reads the reply's properties up to the last "</result>", which would
    // otherwise end up in the last value. A reply without that mark is parsed whole, since substr
    // then gets npos as its length.
    Properties Ask(const std::string& script, engine::Form form) {
        const std::string reply = server.Handle({.url = script, .body = SignedForm(std::move(form))}).body;
        return StringUtility::ParseProperties(reply.substr(0, reply.rfind("</result>")));
    }

    Properties Start(const char* attacker, const char* defender) {
        return Ask("/duel.php", {{"attacker", attacker}, {"defender", defender}});
    }

    // The role is the name of the form's field, "attacker" or "defender", and the userid its
    // value. The duel is number 1 whatever has been started since, so a second duel cannot be
    // played through this.
    Properties Send(const char* role, const char* userid, const char* result) {
        return Ask("/duel.php", {{"duelid", "1"}, {role, userid}, {"result", result}});
    }

    // The user must exist already, as the pointer from ById is used unchecked. The token is also
    // the key to the inbox in MessagesFor.
    void GiveADevice(int userid, const std::string& deviceToken) {
        Players players(server);
        players.ById(userid)->deviceToken = deviceToken;
        players.Save();
    }

    // What the device takes from its inbox, one message a line.
    std::vector<std::string> MessagesFor(const std::string& deviceToken) {
        // Asking empties the inbox: a second call gives only what has come since. This request is
        // not signed, unlike those of Ask.
        const std::string taken =
            server.Handle({.url = sandbox::INBOX_PATH, .body = "devicetoken=" + deviceToken}).body;
        // Without dropping the empty items, an empty inbox would count as one empty message.
        return engine::Split(taken, '\n', engine::EmptyItems::Drop);
    }

    // An empty text stands for no duels, and also for a reply that has no "duelslist" at all.
    std::string ListOf(const char* userid, const char* friends = "1;2") {
        return Ask("/duelstatus.php", {{"userid", userid}, {"idlist", friends}}).ValueOr("duelslist", "");
    }

    // Built before the constructor's body, which already needs it to reach the players. The tests
    // read and damage the state files under this folder by their full paths.
    LocalServer server{{"/data/server", ""}};
};

TEST_F(DuelScriptsTest, AResultIsRecordedOnceAndEachSideSeesItUntilItSaysSo) {
    EXPECT_EQ(Start("1", "2").at("resultcode"), "1");
    EXPECT_EQ(Start("2", "1").at("resultcode"), "2");
    EXPECT_EQ(Send("attacker", "2", "999").at("resultcode"), "5");
    EXPECT_EQ(Send("attacker", "1", "300").at("resultcode"), "3");
    // Too early, as the defender has not played: the code is 2, and the attacker still finds the
    // duel in the list at the end.
    EXPECT_EQ(Ask("/duelfinish.php", {{"duelid", "1"}, {"attacker", "1"}}).at("resultcode"), "2");
    EXPECT_EQ(Send("defender", "2", "200").at("resultcode"), "3");

    // The defender's 200 stands: the second result, 900, is answered with 4, and the duel in the
    // reply still reads 300 against 200.
    const Properties again = Send("defender", "2", "900");
    EXPECT_EQ(again.at("resultcode"), "4");
    EXPECT_THAT(again.at("duel"), StartsWith("1;1;1;2;300;200;"));
    EXPECT_EQ(again.at("opponent"), "1;1;0;0;0;0;1;0;0");

    Ask("/duelfinish.php", {{"duelid", "1"}, {"defender", "2"}});
    EXPECT_EQ(ListOf("2"), "");
    EXPECT_THAT(ListOf("1"), StartsWith("(1;"));
}

// The list gives the time left in seconds. Four days after the start it is -86400, a day overdue,
// so the duel ran for three days. By then it is gone from the list of the attacker, who has
// played, while the defender still sees it with -1 for the missing result and can send one.
TEST_F(DuelScriptsTest, AnExpiredDuelStillTakesALateResultForAWhile) {
    Start("1", "2");
    Send("attacker", "1", "300");
    clock().Skip(TimeSpan::FromDays(4));
    EXPECT_EQ(ListOf("1"), "");
    EXPECT_EQ(ListOf("2"), "(1;1;1;2;300;-1;-86400;0)");
    EXPECT_EQ(Send("defender", "2", "200").at("resultcode"), "3");

    Start("1", "2");
    clock().Skip(TimeSpan::FromDays(11));
    // Looks for the second duel by its id, and so says nothing of whether the first is still
    // listed.
    EXPECT_THAT(ListOf("1"), testing::Not(testing::HasSubstr("(2;")));
}

TEST_F(DuelScriptsTest, TheDuelsCanBeClosedAndAnOldVersionAskedToUpdate) {
    engine::Config::Set("localServer.oldestDuelsVersion", "1.2");
    const auto startIn = [this](const char* version) {
        return Ask("/duel.php", {{"attacker", "1"}, {"defender", "2"}, {"version", version}}).at("resultcode");
    };
    // A version that cannot be read counts as too old, and 1.2.0 as no older than 1.2. The two
    // refused starts open no duel, or the third would get 2, the code for a pair that has one
    // open.
    EXPECT_EQ(startIn("1.1.9"), "7");
    EXPECT_EQ(startIn("nonsense"), "7");
    EXPECT_EQ(startIn("1.2.0"), "1");
    // A result from an old version is answered with 7 but kept all the same: the duel in the reply
    // holds the 300.
    const Properties taken =
        Ask("/duel.php", {{"duelid", "1"}, {"attacker", "1"}, {"result", "300"}, {"version", "1.0"}});
    EXPECT_EQ(taken.at("resultcode"), "7");
    EXPECT_THAT(taken.at("duel"), testing::HasSubstr(";1;2;300;-1;"));

    engine::Config::Set("localServer.duelsOfflineMessage", "Back at noon");
    for (const char* script : {"/duelstatus.php", "/duel.php", "/duelfinish.php", "/avatar.php"}) {
        const Properties reply = Ask(script, {{"userid", "1"}});
        EXPECT_EQ(reply.at("resultcode"), "6") << script;
        EXPECT_EQ(reply.at("servermessage"), "Back at noon") << script;
    }
}

// A result changes the duel and the inbox of the player who is told of it. A request that cannot store both stores
// neither, so that the result can be sent again.
TEST_F(DuelScriptsTest, AResultThatCannotBeStoredWholeIsNotStoredAtAll) {
    struct Failure {
        std::function<void(const std::string& path)> fail;
        int status;
    };
    const Failure failures[] = {
        {[](const std::string& path) { throw engine::FileTooLarge(path + ": File too large"); }, 507},
        {[](const std::string& path) { throw engine::FileUnavailable(path + ": Too many open files"); }, 503},
    };
    Start("1", "2");
    const std::string duels = files().Read("/data/server/duels.json");
    const std::string players = files().Read("/data/server/players.json");
    for (const Failure& failure : failures) {
        files().shouldFail = [&](std::string_view operation, const std::string& path) {
            // Matching the start of the path catches the draft, players.json.tmp, as well as the
            // file itself. The false below lets the other operations through, those on duels.json
            // among them.
            if (operation == "Write" && path.starts_with("/data/server/players.json")) failure.fail(path);
            return false;
        };
        const engine::Form result = {{"duelid", "1"}, {"attacker", "1"}, {"result", "300"}};
        EXPECT_EQ(server.Handle({.url = "/duel.php", .body = SignedForm(result)}).status, failure.status);
        files().shouldFail = nullptr;
        EXPECT_EQ(files().Read("/data/server/duels.json"), duels) << failure.status;
        EXPECT_EQ(files().Read("/data/server/players.json"), players) << failure.status;
    }
    // The file too large is logged as an error, and the shortage of descriptors, which may pass,
    // as a warning.
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    EXPECT_THAT(TakeWarnings(), testing::SizeIs(1));
    // The code is 3, for a result newly taken. A trace of the failed attempts in the duel would
    // make it 4.
    EXPECT_EQ(Send("attacker", "1", "300").at("resultcode"), "3");
}

// The duels' file takes its place before the players', so a kill between the two leaves a result whose message is not
// in the inbox. The game may send the result again meanwhile, to be cut short in turn. The next request, such as the
// device asking for its messages, sends it, and no later one sends it again.
TEST_F(DuelScriptsTest, AMessageLostBetweenTheTwoFilesGoesOutOnceWithTheNextRequest) {
    GiveADevice(2, "two");
    Start("1", "2");
    // Only the last step of storing the players fails, when the draft takes the file's place. The
    // duels have been stored by then.
    files().shouldFail = [](std::string_view operation, const std::string& path) {
        return operation == "Rename" && path == "/data/server/players.json.tmp";
    };
    for (int attempt = 0; attempt < 2; ++attempt) Send("attacker", "1", "300");
    files().shouldFail = nullptr;
    EXPECT_THAT(TakeErrors(), testing::SizeIs(2));

    EXPECT_THAT(MessagesFor("two"), testing::ElementsAre(testing::HasSubstr("challenges you to a duel!")));
    // The result was stored by the attempts cut short, so it counts as sent already, and sending
    // it again puts no second message in the inbox.
    EXPECT_EQ(Send("attacker", "1", "300").at("resultcode"), "4");
    EXPECT_THAT(MessagesFor("two"), testing::IsEmpty());
}

// Players started afresh from a damaged file have lost their inboxes, and hear nothing of what went before again.
TEST_F(DuelScriptsTest, PlayersStartedAfreshAreSentNoEarlierMessageAgain) {
    GiveADevice(2, "two");
    Start("1", "2");
    Send("attacker", "1", "300");
    EXPECT_THAT(MessagesFor("two"), testing::SizeIs(1));

    // Broken JSON, so that the next request sets the file aside with a warning and starts the
    // players afresh, while duels.json still holds the duel and its result.
    files().Write("/data/server/players.json", "{");
    Ask("/register2.php", {{"fbid", std::string(sandbox::PEOPLE[1].id)}, {"devicetoken", "two"}});
    EXPECT_THAT(TakeWarnings(), testing::SizeIs(1));
    // One more request after the registration, which gives the server another occasion to send the
    // old message.
    Ask("/avatar.php", {{"userid", "2"}});
    EXPECT_THAT(MessagesFor("two"), testing::IsEmpty());
}

// Files written before the saves were counted hold no count, and lose nothing.
TEST_F(DuelScriptsTest, TheFilesOfAnEarlierFormStillLoad) {
    Start("1", "2");
    Send("attacker", "1", "300");
    for (const char* name : {"duels.json", "players.json"}) {
        const std::string path = std::string("/data/server/") + name;
        nlohmann::json state = nlohmann::json::parse(files().Read(path));
        // The same names are erased from both files, as erasing a key that an object does not have
        // does nothing.
        for (const char* added : {"saves", "sent", "duelBookSave"}) state.erase(added);
        files().Write(path, state.dump());
    }
    EXPECT_THAT(ListOf("2"), StartsWith("(1;1;1;2;300;-1;"));
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

TEST_F(DuelScriptsTest, TheInventedTakeAMomentToAnswer) {
    // User 3 has to be named as a friend here, since ListOf asks about 1 and 2 by default. In a
    // set such as 1;1;1;2;300;-1;-86400;0, item 5 is the defender's result, -1 until there is one.
    // With no duel listed, at(0) throws and the test fails.
    const auto duelsOf = [this](const char* friends) { return StringUtility::ParseSets(ListOf("1", friends)); };
    Start("1", "3");
    Send("attacker", "1", "300");
    EXPECT_EQ(duelsOf("3").at(0).at(5), "-1");
    clock().Skip(TimeSpan::FromMinutes(1));
    EXPECT_NE(duelsOf("3").at(0).at(5), "-1");
}

}  // namespace
}  // namespace dashmere::server
