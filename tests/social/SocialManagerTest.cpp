/*
 * Logs a scripted player in, then changes the server's replies, the profile or the clock, and
 * checks what is posted, which friends are kept and which errors are logged. Replies come as
 * frames are stepped, so a test runs some frames before it looks for their effect; LogIn steps its
 * own. TakePosts and TakeErrors remove what they return, so a later call shows what came since. An
 * error left untaken fails the test at its end.
 */
#include "platform/push/RemoteNotificationControl.h"
#include "social/friends/CachedLeaderboard.h"
#include "support/meta/FriendsTest.h"

namespace dashmere {
namespace {

using namespace testing;
using engine::TimeSpan;

// Keeps the order of the list, so one matcher checks both the scores and the sorting.
std::vector<int> ScoresOf(const Friends& friends) {
    std::vector<int> scores;
    for (const FriendPtr& someone : friends) scores.push_back(someone->score);
    return scores;
}

// Has no checksum, so that a case can send it bare or with a wrong one.
std::string User(const std::string& score) {
    return "[userid]7[score]" + score + "[meters]0[games]0[rank]0";
}

TEST_F(FriendsTest, ALoginRegistersThePlayerAndMatchesTheFriendsWhoHaveTheGame) {
    clock().utcOffset = TimeSpan::FromHours(-3.5);
    player().SetHighestScore(250);
    EXPECT_EQ(LogIn(), true);

    EXPECT_THAT(TakePosts("register2"),
                Contains("version=1.0.0 gcid= fbid=me devicetoken=token score=250 meters=0 games=0 rank=0 "
                         "timezone=-3.5 locale=en_US"));
    // The network also lists x, but without the installed flag, so x is not sent.
    EXPECT_THAT(TakePosts("friends2"), ElementsAre("fblist=a;b;c gclist="));
    EXPECT_EQ(social().localUserId(), 7);
    EXPECT_EQ(player().highestScore(), 0) << "the server's word stands";
    EXPECT_TRUE(social().hasFacebookFriends());
    EXPECT_THAT(ScoresOf(social().FriendsSortedByScore()), ElementsAre(900, 500, 100));
    EXPECT_EQ(social().FindFriend(2)->rank, 3);
    // The 60 games that the friend arrives with are the starting point, so none of them is there
    // to cash in.
    EXPECT_EQ(social().FindFriend(2)->gamesToCashIn(), 0);
}

TEST_F(FriendsTest, TheServerIsAskedAgainOnlyAfterAnHourOrAChange) {
    const auto registrationsAtLogin = [&] {
        // Drops the requests of earlier logins, so that the count is of this one alone.
        http().requests.clear();
        LogIn();
        return TakePosts("register2").size();
    };
    LogIn();
    clock().Skip(TimeSpan::FromMinutes(59));
    EXPECT_EQ(registrationsAtLogin(), 0);
    EXPECT_THAT(TakePosts("friends2"), IsEmpty());
    clock().Skip(TimeSpan::FromMinutes(1));
    EXPECT_EQ(registrationsAtLogin(), 1);
    // No time has passed since the last registration, so the changed score alone must bring on
    // this one.
    player().SetHighestScore(10);
    EXPECT_EQ(registrationsAtLogin(), 1);
}

TEST_F(FriendsTest, ABadRegistrationReplyLeavesTheProfileAlone) {
    // A wrong checksum, no checksum at all, and a rightly signed score that is too large for a
    // 32-bit integer.
    const std::pair<std::string, std::string> cases[] = {
        {User("1") + "[checksum]0123", "corrupted or tampered"},
        {User("1"), "Error parsing"},
        {Signed({{"userid", "7"}, {"score", "99999999999"}, {"meters", "0"}, {"games", "0"}, {"rank", "0"}}),
         "Error parsing"},
    };
    player().SetHighestScore(250);
    for (const auto& [reply, error] : cases) {
        replies["register2"] = reply;
        // Each turn must log an error of its own, which also shows that a failed registration does
        // not hold back the next.
        LogIn();
        EXPECT_THAT(TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr(error))));
        EXPECT_EQ(social().localUserId(), 0);
        EXPECT_EQ(player().highestScore(), 250);
    }
}

TEST_F(FriendsTest, BadFriendRowsAreSkippedAndABadSignatureKeepsTheOldList) {
    // The first row is good. The second has too few fields, the third a score beyond 32 bits, and
    // the fourth names x, who is not among the friends sent to the server.
    replies["friends2"] = Signed({{"friendslist", "(1;;a;100;10;5);(2;;b);(3;;c;99999999999;0;0);(4;;x;1;1;1)"}});
    LogIn();
    EXPECT_THAT(TakeErrors(), ElementsAre("Malformed friend: (2;;b)", StartsWith("Friend parse error"),
                                          StartsWith("Friend parse error")));
    EXPECT_THAT(ScoresOf(social().FriendsSortedByScore()), ElementsAre(100));

    // With no minimum interval the second login asks for the friends again at once, where it would
    // otherwise wait out the hour.
    SetOnlineSettings({{"social_consolidate_min_seconds", "0"}});
    replies["friends2"] = "[friendslist](1;;a;7;7;7)[checksum]0123";
    LogIn();
    EXPECT_THAT(TakeErrors(), ElementsAre("SocialManager: Consolidated friend data corrupted"));
    EXPECT_THAT(ScoresOf(social().FriendsSortedByScore()), ElementsAre(100));
}

TEST_F(FriendsTest, ASlowReplyThatComesAfterTheLogOutBringsNoFriendsBack) {
    // Without its reply the request stays open through the log-out. Putting the reply back
    // afterwards makes it the late answer.
    const std::string reply = replies.extract("friends2").mapped();
    LogIn();
    social().FacebookLogout();
    replies["friends2"] = reply;
    Step(3);
    EXPECT_THAT(social().FriendsSortedByScore(), IsEmpty());
    EXPECT_FALSE(CachedLeaderboard::Exists());

    LogIn();
    EXPECT_THAT(social().FriendsSortedByScore(), SizeIs(3));
}

TEST_F(FriendsTest, ScoresAreRefreshedEveryTwoMinutesAndUpToTheFirstBadRow) {
    LogIn();
    std::vector<bool> outcomes;
    const auto refreshAfter = [&](int seconds) {
        clock().Skip(TimeSpan::FromSeconds(seconds));
        social().UpdateFriendScores([&](bool success) { outcomes.push_back(success); });
        Step(3);
    };
    // Row 99 is no friend of the player and is passed over without an error, while the row after
    // it still counts.
    replies["scores2"] = Signed({{"scores", "(99;1;1;1);(1;150;15;55)"}});
    refreshAfter(0);
    refreshAfter(119);
    EXPECT_THAT(TakePosts("scores2"), ElementsAre("idlist=1;2;3"));
    // The friend came with 5 games and now has 55, which leaves 50 to cash in.
    EXPECT_EQ(social().FindFriend(1)->gamesToCashIn(), 50);

    replies["scores2"] = Signed({{"scores", "(2;950;1;60);(3;1;1);(1;999;1;55)"}});
    // 119 seconds and this one make the two minutes, so the scores are asked for again.
    refreshAfter(1);
    // Three refreshes give two outcomes, as the one that came too early does not call back.
    EXPECT_THAT(outcomes, ElementsAre(true, false));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Malformed score (3;1;1)"), HasSubstr("Error parsing")));
    // Friend 2 stood before the bad row and moves to 950. Friend 1 stood after it and keeps 150
    // instead of 999.
    EXPECT_THAT(ScoresOf(social().FriendsSortedByScore()), ElementsAre(950, 500, 150));
}

TEST_F(FriendsTest, GamesAreReportedWithANewBestByTheFiveOrAfterTwentyMinutes) {
    const auto play = [&](int games, bool isNewBest = false) {
        for (; games > 0; --games) social().ReportScore(30, isNewBest, 1);
        Step(3);
        return TakePosts("report2");
    };
    // An empty reply is still an answer, unlike a missing one, so the reported games are settled.
    replies["report2"] = "";
    EXPECT_THAT(play(1, true), IsEmpty()) << "there is no user id yet";
    LogIn();
    EXPECT_THAT(play(4), IsEmpty());
    // Four games and this one make five. The game played before the login is not among them.
    EXPECT_THAT(play(1), ElementsAre("userid=7 score=30 games=5"));
    EXPECT_THAT(play(1), IsEmpty());
    // One second more than twenty minutes.
    clock().Skip(TimeSpan::FromSeconds(1201));
    replies.erase("report2");
    // The game held back before the wait and this one make two. With the reply erased they stay
    // unsettled, so the next report counts them again and says three.
    EXPECT_THAT(play(1), ElementsAre(EndsWith("games=2")));
    EXPECT_THAT(play(1, true), ElementsAre(EndsWith("games=3"))) << "the last report had no answer";
}

TEST_F(FriendsTest, MessagesToFriendsCarryTheirFieldsInOrder) {
    LogIn();
    player().SetHighestScore(100);
    player().BragCompleted();
    player().SetHighestScore(900);
    // Friend 1 ties the old best of 100 and counts as just beaten. Friend 2 ties the new best of
    // 900 and does not.
    social().BragNotify(100, social().FriendsJustBeaten());
    // A blank friend has no relation to be reached by, so no second brag is posted.
    social().BragNotify(100, {std::make_shared<Friend>()});
    social().AnnounceToFriends(Friend::RELATION_FACEBOOK_MASK);
    // None of the friends comes from this relation, so this call posts nothing.
    social().AnnounceToFriends(Friend::RELATION_GAMECENTER_MASK);
    social().Poke(*social().FindFriend(3), SocialManager::PokeType::Duel);

    EXPECT_THAT(TakePosts("brag"),
                ElementsAre("oldscore=100 newscore=900 useridlist=3;1 relationlist=1;1 fbname=Robin Quayle gcname="));
    EXPECT_THAT(TakePosts("announce"),
                ElementsAre("useridlist=1;2;3 relationlist=1;1;1 fbname=Robin Quayle gcname= fbid=me gcid="));
    EXPECT_THAT(TakePosts("poke"), ElementsAre("friend=3 name=Robin Quayle"));
    // No reply is scripted for the poke and no frame has run since, so its time is not yet set.
    EXPECT_EQ(social().FindFriend(3)->status->lastPokeTime, engine::DateTime::Min());
}

TEST_F(FriendsTest, MessagesAreSwitchedOnOnlyWhenAskedAndNeverStayLocked) {
    replies["unregisterdevice"] = "";
    LogIn();
    social().UpdateRemoteNotificationControl(false);
    EXPECT_TRUE(social().requestInvolvingDevicetokenInProgress());
    Step(3);
    EXPECT_THAT(TakePosts("unregisterdevice"), ElementsAre("devicetoken=token"));
    social().UpdateRemoteNotificationControl(false);
    EXPECT_FALSE(player().remoteNotificationsEnabled());
    EXPECT_EQ(RemoteNotificationControl::GetDeviceToken(), "");

    // The registration now gets no answer, and the 31 seconds outlast the wait for one. The lock
    // must then be let go.
    const std::string reply = replies.extract("register2").mapped();
    social().UpdateRemoteNotificationControl(true);
    EXPECT_TRUE(social().requestInvolvingDevicetokenInProgress());
    Run(31);
    EXPECT_FALSE(social().requestInvolvingDevicetokenInProgress()) << "the registration has failed";

    replies["register2"] = reply;
    // This login registers with success, so switching on afterwards has nothing to send and must
    // not take the lock.
    LogIn();
    social().UpdateRemoteNotificationControl(true);
    EXPECT_FALSE(social().requestInvolvingDevicetokenInProgress()) << "no registration was due";
}

TEST_F(FriendsTest, AChangedTokenUnregistersTheOldOne) {
    // Stands for the token of an earlier launch. It is the first one cached, so there is no older
    // one to give back.
    EXPECT_EQ(RemoteNotificationControl::CacheTokenAndGetOldIfChanged("old"), std::nullopt);
    // The bare call is there to create the manager. The push service then posts "token", which the
    // steps deliver.
    social();
    Step(2);
    EXPECT_THAT(TakePosts("unregisterdevice"), ElementsAre("devicetoken=old"));
    // The files outlast the restart, so the same token comes again and nothing has to be
    // unregistered.
    RestartSocial();
    social();
    Step(2);
    EXPECT_THAT(TakePosts("unregisterdevice"), IsEmpty());
}

}  // namespace
}  // namespace dashmere
