/*
 * Checks the duels from the server's reply to the state that the player sees, and from a finished
 * run to the result that is sent and stored. Each test sets the reply with Answer or Refresh, lets
 * frames pass with Step so that requests can complete, and then reads the manager, the recorded
 * requests, the log or the file. Results wait in a queue of their own, which is saved to disk and
 * outlives a Restart, so several tests follow one result through failures, restarts and a change
 * of user.
 */
#include "duels/service/DuelManager.h"
#include "duels/widgets/DuelsScreenCharacters.h"
#include "engine/device/Config.h"
#include "platform/push/NotificationsObserver.h"
#include "profile/storage/FileUtil.h"
#include "support/profile/ProfileTest.h"

namespace dashmere {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int ME = 9;

// The player is user 9, and the friends are 5 and 6.
class DuelManagerTest : public ProfileTest {
protected:
    static DuelManager& duels() { return DuelManager::Instance(); }

    // Replaces the reply to whatever is requested from now on, so it has to come before the call
    // that it is meant for. The host name can never resolve.
    void Answer(const std::string& fields) {
        engine::Config::Set("server.url", "http://server.invalid");
        http().AlwaysAnswer("<result>" + fields + "</result>");
    }

    // A duel in the list reads id, rule, attacker, defender, the result of each, the time left and
    // a last field for who has seen the outcome. A result of -1 means not yet played.
    void Refresh(const std::string& list, int userId = ME) {
        Answer("[resultcode]0[duelslist]" + list);
        duels().RefreshAllDuels(userId, {5, 6});
        Step(10);
    }

    // The forms of the results that have been sent.
    std::vector<std::string> SentResults() {
        std::vector<std::string> forms;
        for (const engine::HttpRequest& request : http().requests) {
            // A request without a body counts as an empty form and is passed over. The cut starts
            // at "duelid=", so fields in front of it do not matter, but a form with a result must
            // contain it or substr throws.
            const std::string form = request.body.value_or("");
            if (form.find("&result=") != std::string::npos) forms.push_back(form.substr(form.find("duelid=")));
        }
        return forms;
    }

    static DuelState StateOf(DuelId id) { return duels().GetDuelState(duels().GetDuel(id)); }
};

TEST_F(DuelManagerTest, ADuelsStateFollowsFromItsResultsAndItsTime) {
    // Seen by user 9. A result of 0 is a real one, unlike -1. Time running out matters only when
    // it is this player's turn: with -60 left, a defender whose attacker has not played still
    // waits. A last field of 2 marks the outcome as seen by the defender, which ends a finished
    // duel for this player, while 1 does not.
    const std::pair<const char*, DuelState> cases[] = {{"None;9;5;10;20;60;0", DuelState::NotStarted},
                                                       {"0;9;5;-1;-1;60;0", DuelState::WaitingForMe},
                                                       {"0;9;5;-1;-1;0;0", DuelState::Expired},
                                                       {"0;9;5;0;-1;-60;0", DuelState::WaitingForOpponent},
                                                       {"0;5;9;-1;-1;-60;0", DuelState::WaitingForOpponent},
                                                       {"NoJumps;5;9;1200;-1;60;0", DuelState::WaitingForMe},
                                                       {"0;5;9;1200;-1;-60;0", DuelState::Expired},
                                                       {"0;5;9;500;500;-60;1", DuelState::Finished},
                                                       {"0;5;9;500;500;60;2", DuelState::NotStarted}};
    for (const auto& [text, state] : cases) {
        Refresh(fmt::format("(17;{})", text));
        EXPECT_EQ(StateOf(17), state) << text;
    }
}

TEST_F(DuelManagerTest, ABadReplyLeavesTheTableAndPutsTheServiceInError) {
    // The duels that fail have a field too few, a rule that does not exist and a number too large
    // for an int. The result code is kept apart from the error: a reply with code 0 and broken
    // data leaves Success behind although the service is in error.
    const std::tuple<const char*, DuelResultCode, const char*> cases[] = {
        {"[resultcode]0[duelslist](2;0;5;9;1;-1;60)", DuelResultCode::Success, "Duel data is malformed"},
        {"[resultcode]0[duelslist](2;7;5;9;1;-1;60;0)", DuelResultCode::Success, "Duel data is malformed"},
        {"[resultcode]0[duelslist](2;0;5;9;99999999999;-1;60;0)", DuelResultCode::Success, "Duel data is malformed"},
        {"[resultcode]0[friendslist](5;1;2)", DuelResultCode::Success, "Friend Extras data is malformed"},
        {"[resultcode]6[servermessage]Back soon", DuelResultCode::ServerOffline, "Result: ServerOffline"},
        {"[duelslist]", DuelResultCode::None, "No result code"}};
    for (const auto& [reply, code, complaint] : cases) {
        // Puts a good table in place first, so that duel 1 can prove afterwards that the bad reply
        // has not touched it.
        Refresh("(1;0;5;9;100;-1;60;0)");
        Answer(reply);
        duels().RefreshAllDuels(ME, {5});
        Step(5);
        EXPECT_EQ(duels().state(), DuelManagerState::Error) << reply;
        EXPECT_EQ(duels().lastResultCode(), code) << reply;
        EXPECT_EQ(StateOf(1), DuelState::WaitingForMe) << reply;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(complaint)));
    }
}

TEST_F(DuelManagerTest, TheBadgeIsAnnouncedWhenItChangesAndAFinishedDuelIsFoundFirst) {
    std::vector<int> announced;
    duels().onBadgeNumberChanged.Add([&](int number) { announced.push_back(number); });
    // Duel 1 is finished and unseen and duel 2 waits for this player, which makes the badge 2;
    // duel 3 waits for the opponent and does not count.
    const std::string list = "(1;0;5;9;100;50;60;0);(2;0;5;9;100;-1;60;0);(3;0;9;6;100;-1;60;0)";
    Refresh(list);
    // The same list again gives the same number, so nothing more is announced.
    Refresh(list);
    EXPECT_EQ(duels().FindDuelWithUserId(5)->duelId, 1u);

    duels().MarkDuelResultAsSeen(1);
    Step(5);
    EXPECT_EQ(duels().FindDuelWithUserId(5)->duelId, 2u);
    EXPECT_THAT(announced, ElementsAre(2, 1));

    duels().SetFriends({6});
    // Only the duel with user 6 is left once user 5 is no longer a friend.
    EXPECT_EQ(duels().duels().size(), 1u);
}

TEST_F(DuelManagerTest, FullRefreshesKeepTheirDistanceAndAPushRefreshesOneDuel) {
    SetOnlineSettings({{"duels_refresh_min_time", "2"}});
    Refresh("(1;0;9;5;100;-1;60;0);(2;0;6;9;100;-1;60;0)");
    EXPECT_FALSE(duels().shouldRefreshAllDuels());
    Run(2);
    EXPECT_TRUE(duels().shouldRefreshAllDuels());

    http().requests.clear();
    Answer("[resultcode]0[duelslist](1;0;9;5;100;70;60;0)[friendslist](5;0;1;0;3;0;4;5;6)");
    // Only the last type names a duel: the others have a capital letter, no number, or another
    // word, and none of them may cause a request.
    for (const char* type : {"Duel1", "duelx", "poke", "duel1"}) {
        NotificationsObserver::Instance().onNotificationReceived({type, ""});
    }
    Step(5);
    ASSERT_EQ(http().requests.size(), 1u);
    EXPECT_THAT(*http().requests[0].body, HasSubstr("userid=9&duelid=1&idlist=5%3B6&version="));
    EXPECT_EQ(duels().GetDuel(1)->result(), DuelResult::Win);
    // The reply held duel 1 alone, so duel 2 must have kept its place: a push updates the table
    // and does not replace it.
    EXPECT_EQ(StateOf(2), DuelState::WaitingForMe);
    EXPECT_EQ(duels().GetUserExtras(5).lossesAgainstMe, 1);
    EXPECT_EQ(duels().GetUserExtras(5).character, 3);
}

TEST_F(DuelManagerTest, AResultLeavesTheQueueOnlyWhenTheServerSettlesIt) {
    // A result is settled by code 3 or 7 if the reply brings back that very duel, and by code 5
    // without one. Code 3 with no duel, or with duel 2 when duel 1 was sent, leaves it in the
    // queue.
    const std::pair<const char*, bool> cases[] = {{"[resultcode]3[duel]1;1;5;9;100;250;60;0", true},
                                                  {"[resultcode]7[duel]1;1;5;9;100;250;60;0", true},
                                                  {"[resultcode]5", true},
                                                  {"[resultcode]3", false},
                                                  {"[resultcode]3[duel]2;1;6;9;100;250;60;0", false}};
    for (const auto& [reply, isSettled] : cases) {
        Refresh("(1;1;5;9;100;-1;60;0)");
        http().requests.clear();
        Answer(reply);
        int completions = 0;
        duels().DuelRunFinished(1, 250, "Robin", [&] { ++completions; });
        Step(20);
        EXPECT_THAT(SentResults(),
                    ElementsAre(testing::MatchesRegex("duelid=1&defender=9&result=250&rule=1&version=.*&name=Robin")));
        // The caller is told once in either case, so a screen waiting for it is not held up by an
        // unsettled result.
        EXPECT_EQ(completions, 1) << reply;

        // The queue is read back from the file, which shows that the outcome was saved and not
        // merely held in memory.
        Restart();
        EXPECT_EQ(duels().shouldSendPendingResults(), !isSettled) << reply;
    }
}

// As at a game over on a full disk, which saves the run's coins after the duel's end in the same frame: else a kill
// could keep the result of a run whose coins and best were lost.
TEST_F(DuelManagerTest, AResultIsStoredAndSentOnlyOnceTheRunIsSaved) {
    Refresh("(1;1;5;9;100;-1;60;0)");
    http().requests.clear();
    // Saving the player's data fails, while other files can still be written, so a missing duel
    // file is a matter of waiting and not of the disk.
    files().shouldFail = [](std::string_view, const std::string& path) {
        return path.find("playerdata") != std::string::npos;
    };
    duels().DuelRunFinished(1, 250, "Robin");
    player().AddCoins(21);
    player().SaveIfDirty();
    Step(5);
    // Discards the complaints about the failed save, which are expected here.
    TakeErrors();
    EXPECT_FALSE(files().Exists(PendingResults::GetSaveDataPath()));
    EXPECT_THAT(SentResults(), IsEmpty());
    // In memory the result counts at once; only the file and the request wait.
    EXPECT_EQ(StateOf(1), DuelState::Finished);

    files().shouldFail = nullptr;
    player().SaveIfDirty();
    Step(5);
    EXPECT_TRUE(files().Exists(PendingResults::GetSaveDataPath()));
    EXPECT_THAT(SentResults(), ElementsAre(HasSubstr("duelid=1&defender=9&result=250")));
}

// The duels screen reads the code when a duel changes: code 7 asks the player to update the game.
TEST_F(DuelManagerTest, ADuelChangesOnceTheReplysCodeIsKnown) {
    using enum DuelResultCode;
    std::vector<DuelResultCode> codes;
    // Added before the refresh, which must not announce anything here: the four codes expected
    // come from the four calls below.
    duels().onDuelChanged.Add([&](DuelId) { codes.push_back(duels().lastResultCode()); });
    Refresh("(1;1;5;9;100;-1;60;0);(2;0;9;6;100;50;60;0)");

    Answer("[resultcode]7[duel]3;0;9;6;-1;-1;60;0");
    duels().StartDuel(6);
    Step(5);
    Answer("[resultcode]7[duel]1;1;5;9;100;250;60;0");
    duels().DuelRunFinished(1, 250, "Robin");
    Step(5);
    // The code changes from 7 to 0 here, so an announcement made before the reply's code was
    // stored would still show VersionTooOld.
    Answer("[resultcode]0");
    duels().MarkDuelResultAsSeen(2);
    Step(5);
    Answer("[resultcode]0[duelslist](1;1;5;9;100;250;60;0)");
    NotificationsObserver::Instance().onNotificationReceived({"duel1", ""});
    Step(5);
    EXPECT_THAT(codes, ElementsAre(VersionTooOld, VersionTooOld, Success, Success));
}

// An unreachable server is the weather of a phone, and what it asks for is tried again later.
TEST_F(DuelManagerTest, AServerOutOfReachIsAWarning) {
    Refresh("(1;1;5;9;100;-1;60;0);(2;0;9;6;100;50;60;0)");
    // Without a responder no request gets a reply.
    http().responder = nullptr;
    duels().DuelRunFinished(1, 250, "Robin");
    Step(1);
    duels().StartDuel(6);
    duels().MarkDuelResultAsSeen(2);
    NotificationsObserver::Instance().onNotificationReceived({"duel1", ""});
    Step(5);
    // A superset, as further warnings may appear; each of the four kinds of request has to leave
    // its own.
    EXPECT_THAT(TakeWarnings(),
                testing::IsSupersetOf({HasSubstr("StartDuelRequestCompleted: Request failed"),
                                       HasSubstr("MarkDuelResultAsSeenRequestCompleted: Request failed"),
                                       HasSubstr("SendPendingResultRequestCompleted: Request failed"),
                                       HasSubstr("DuelStatusRequestCompleted: Request failed")}));
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_EQ(duels().state(), DuelManagerState::Error);
}

TEST_F(DuelManagerTest, AnotherUsersResultIsDroppedAndOneOfAnUnknownDuelIsKept) {
    Refresh("", 4);
    // Stored under user 4. The refresh below is made for user 9 and must drop it, or one player's
    // result would be sent as another's.
    duels().SetResult(1, 10, "Someone");
    Refresh("");
    EXPECT_FALSE(duels().shouldSendPendingResults());

    duels().SetResult(2, 20, "Robin");
    Refresh("");
    // The list does not name duel 2 yet, so there is no telling whether to send the player as
    // attacker or defender, and the result stays queued.
    EXPECT_THAT(SentResults(), IsEmpty());
    Refresh("(2;0;9;5;-1;-1;60;0)");
    EXPECT_THAT(SentResults(), ElementsAre(HasSubstr("duelid=2&attacker=9&result=20")));
    // The server's list still has -1 for the player although a result of 20 is kept here, which is
    // neither a turn to play nor a wait for the opponent.
    EXPECT_EQ(StateOf(2), DuelState::WaitingForSystem);
}

TEST_F(DuelManagerTest, TheFileKeepsItsLayoutAndRefusesAnotherVersion) {
    PendingResults results;
    // The id is above 255 on purpose: 258 = 2 + 1 * 256 needs two bytes and so fixes their order
    // in the file, the lower one first.
    results.Set({258, 3, ME, "Al"});
    ASSERT_TRUE(results.Save());
    std::string payload = FileUtil::Load(PendingResults::GetSaveDataPath(), PendingResults::Salt());
    // The length is given because the text contains zero bytes, at the first of which a plain
    // literal would end.
    EXPECT_EQ(payload, std::string("\1\1\0\0\0\2\1\0\0\3\0\0\0\x09\0\0\0\2Al", 20));

    payload[0] = 2;
    // Saved with the same salt, so the file itself loads and is refused for its version alone.
    FileUtil::Save({PendingResults::GetSaveDataPath()}, PendingResults::Salt(), payload);
    EXPECT_FALSE(duels().shouldSendPendingResults());
    EXPECT_THAT(TakeErrors(), ElementsAre("Could not load data: DuelManager.ReadFrom: Unsupported file version"));
}

// As when the game has run out of descriptors at its start: the file may well be whole.
TEST_F(DuelManagerTest, AFileThatTheMachineFailedToReadIsNotSavedOver) {
    duels().SetResult(1, 100, "Robin");
    duels().SaveIfDirty();
    FailReadsOf("dueldata");
    Restart();
    // This result exists in memory only, since saving is refused as long as the file could not be
    // read.
    duels().SetResult(2, 200, "Robin");
    duels().SaveIfDirty();
    EXPECT_THAT(TakeErrors(),
                ElementsAre("FileUtil.TryLoadFile: /data/dueldata: Too many open files",
                            "Could not load data: /data/dueldata: Too many open files",
                            "Error saving duel data: FileUnavailable: /data/dueldata: It could not be read, so it is "
                            "not saved over"));

    files().shouldFail = nullptr;
    Restart();
    PendingResults results;
    results.Load();
    // The first result is intact and the second never reached the file.
    EXPECT_THAT(results.entries(), ElementsAre(testing::Key(1u)));
}

TEST_F(DuelManagerTest, ARunnerOrOutfitThatTheGameLacksBecomesTheFirst) {
    using enum Characters::CharacterType;
    // A missing outfit alone keeps the runner, as 99 for runner 4 gives outfit 0. A missing runner
    // takes the outfit with it: 30 with outfit 1 becomes the default duellist.
    const std::tuple<int, int, Duellist> cases[] = {
        {0, 1, {runner00, 1}}, {4, 99, {runner04, 0}}, {0, -1, {runner00, 0}}, {30, 1, {}}, {-1, 0, {}}};
    for (const auto& [character, outfit, shown] : cases) {
        EXPECT_EQ(Duellist::Opponent({.character = character, .characterTheme = outfit}), shown) << character;
    }
}

}  // namespace
}  // namespace dashmere
