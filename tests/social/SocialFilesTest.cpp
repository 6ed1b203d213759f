/*
 * Checks what the social code keeps on disk: the cash-ins and poke times in socialdata, and the
 * cached leaderboard with its time stamp in the preferences. Most tests change something, pause
 * the application to have it saved, restart the social part and log in again, so that what they
 * read has come from the files. The order matters, because a restart without a save before it
 * would lose the change under test. Failures are brought about through the file system's
 * shouldFail hook or by writing damaged bytes directly.
 */
#include <climits>

#include "engine/device/storage/FileWriter.h"
#include "engine/device/storage/Preferences.h"
#include "profile/PlayerInfo.h"
#include "profile/online/GameServer.h"
#include "profile/storage/FileUtil.h"
#include "social/friends/CachedLeaderboard.h"
#include "support/meta/FriendsTest.h"

namespace dashmere {
namespace {

using namespace testing;
using engine::DateTime;
using engine::TimeSpan;
using SocialFilesTest = FriendsTest;

TEST_F(SocialFilesTest, CashInsAndPokeClocksSurviveARestart) {
    LogIn();
    social().FindFriend(1)->games = 80;
    social().CollectFriendReward(*social().FindFriend(1));
    social().SetPokeFirstTime(*social().FindFriend(2));
    application().SetPaused(true);

    RestartSocial();
    // The last number of each entry is the friend's count of games. Friend 1 had 80 cashed in, so
    // 83 leaves 3.
    replies["friends2"] = Signed({{"friendslist", "(1;;a;1;1;83);(2;;b;1;1;2);(3;;c;1;1;0)"}});
    // 23.99 hours is 36 seconds short of a day, and the minute added below carries the poke clock
    // past it.
    clock().Skip(TimeSpan::FromHours(23.99));
    LogIn();
    EXPECT_EQ(social().FindFriend(1)->gamesToCashIn(), 3);
    EXPECT_EQ(social().FindFriend(2)->gamesToCashIn(), 0) << "the server counts fewer games than were cashed in";
    EXPECT_FALSE(social().FindFriend(2)->shouldBePoked());
    clock().Skip(TimeSpan::FromMinutes(1));
    EXPECT_TRUE(social().FindFriend(2)->shouldBePoked());
    EXPECT_FALSE(social().FindFriend(3)->shouldBeDuelPoked()) << "their clock was never started";
}

// A poke that a step of play saves with coins, held or not yet saved, must not land without them.
TEST_F(SocialFilesTest, TheSocialDataLandsAfterTheProfileThatWasChangedBeforeIt) {
    LogIn();
    player().Save();
    std::vector<std::string> landed;
    // Used only to listen, since it returns false for every operation. Ten characters are enough
    // to tell playerdata from socialdata and cut off whatever a copy adds to its name.
    files().shouldFail = [&](std::string_view operation, const std::string& path) {
        if (operation == "Rename") landed.push_back(path.substr(path.rfind('/') + 1, 10));
        return false;
    };
    for (const bool isHeld : {true, false}) {
        landed.clear();
        {
            std::optional<PlayerInfo::SaveHold> step;
            if (isHeld) step.emplace();
            player().AddCoins(10);
            // While the hold lasts this save is put off. In the other pass it is not called at
            // all, so saving the social data has to bring the changed profile along by itself.
            if (isHeld) player().SaveIfDirty();
            social().SetPokeFirstTime(*social().FindFriend(2));
            social().SaveIfDirty();
        }
        // Renames may still be queued for the writer, so the list is complete only after this.
        engine::FileWriter::Instance().Finish();
        EXPECT_THAT(landed, ElementsAre("playerdata", "playerdata", "socialdata")) << (isHeld ? "held" : "not saved");
    }
}

// The profile's note of a paid pouch must not outlive the social data that holds it, or it would hide the pouches of a
// friend whose runs the server counts again from fewer.
TEST_F(SocialFilesTest, AFriendWhoseRunsWereCountedAgainFillsAPouchAgain) {
    const auto restartWithGames = [&](int games) {
        PlayerInfo::Instance().SaveIfDirty();
        application().SetPaused(true);
        RestartSocial();
        replies["friends2"] = Signed({{"friendslist", fmt::format("(1;;a;1;1;{});(2;;b;1;1;2)", games)}});
        LogIn();
    };
    LogIn();
    social().FindFriend(1)->games = 80;
    social().CollectFriendReward(*social().FindFriend(1));
    ASSERT_TRUE(social().Save());

    // With 2 games against 80 cashed in, the cashed-in count drops to 2 and nothing is left to
    // collect. It has to be saved at that value: 52 games then give 52 - 2 = 50, where the old 80
    // would give none.
    restartWithGames(2);
    EXPECT_EQ(social().FindFriend(1)->gamesToCashIn(), 0);
    // Gives the social data a change to save, and the lowered count is written with it.
    social().SetPokeFirstTime(*social().FindFriend(2));
    restartWithGames(52);
    EXPECT_EQ(social().FindFriend(1)->gamesToCashIn(), 50);
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("CashedIn more runs that games run. 2")));
}

// As when the game has run out of descriptors at its start: the file may well be whole.
TEST_F(SocialFilesTest, AFileThatTheMachineFailedToReadIsNotSavedOver) {
    LogIn();
    social().FindFriend(1)->games = 80;
    social().CollectFriendReward(*social().FindFriend(1));
    application().SetPaused(true);
    FailReadsOf("socialdata");
    RestartSocial();
    LogIn();
    // The pause asks for a save, but what is in memory lacks the 80 cash-ins. Writing it would
    // destroy a file that may be sound, so the save is refused with an error.
    application().SetPaused(true);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("FileUtil.TryLoadFile: /data/socialdata: Too many open files",
                            "Could not load data: /data/socialdata: Too many open files",
                            "Error saving social data: FileUnavailable: /data/socialdata: It could not be read, so it "
                            "is not saved over"));

    files().shouldFail = nullptr;
    RestartSocial();
    replies["friends2"] = Signed({{"friendslist", "(1;;a;1;1;83)"}});
    LogIn();
    EXPECT_EQ(social().FindFriend(1)->gamesToCashIn(), 3);
}

TEST_F(SocialFilesTest, AnOldFileLoadsUpToItsDamageAndANewerOneNotAtAll) {
    const auto restartWith = [&](char version) {
        BinaryWriter file;
        file.WriteBytes(std::string(1, version));
        // Announces three entries although only two follow. Loading runs off the end at the third,
        // reports it and keeps the two already read.
        file.WriteInt32(3);
        for (const char* key : {"", "a"}) {
            file.WriteString(key);
            file.WriteInt32(2);
            // Bit 62 lies above the ticks of the date and has to be dropped on loading, or the
            // poke time would not equal the plain date expected below.
            file.WriteInt64(DateTime(2024, 1, 1).ticks() | std::int64_t{1} << 62);
        }
        FileUtil::Save({"/data/socialdata"}, GameServer::Secret(), file.bytes());
        RestartSocial();
        LogIn();
    };
    restartWith(1);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Could not load data: ")));
    EXPECT_EQ(social().FindFriend(1)->gamesToCashIn(), 3);
    EXPECT_EQ(social().FindFriend(1)->status->lastPokeTime, DateTime(2024, 1, 1));

    // The same entries under an unknown version are not read at all. A friend without a saved
    // status starts with nothing to cash in, hence 0 instead of 3.
    restartWith(3);
    EXPECT_THAT(TakeErrors(), ElementsAre("Could not load data: Unsupported playerdata file version"));
    EXPECT_EQ(social().FindFriend(1)->gamesToCashIn(), 0);
}

TEST_F(SocialFilesTest, NoCountInTheFilesIsBelowZero) {
    BinaryWriter file;
    file.WriteBytes(std::string(1, 2));
    file.WriteInt32(1);
    file.WriteString("a");
    // A negative count is taken as 0, which leaves all of the friend's games to cash in.
    // Subtracting INT_MIN from the games would overflow.
    file.WriteInt32(INT_MIN);
    file.WriteInt64(0);
    file.WriteInt64(0);
    FileUtil::Save({"/data/socialdata"}, GameServer::Secret(), file.bytes());
    RestartSocial();
    LogIn();
    EXPECT_EQ(social().FindFriend(1)->gamesToCashIn(), social().FindFriend(1)->games);

    Friends friends = CachedLeaderboard::Load();
    // One bad count makes the whole cached list unreadable; the other friends are not returned
    // without this one.
    friends.at(0)->games = -1;
    CachedLeaderboard::Save(friends);
    EXPECT_THAT(CachedLeaderboard::Load(), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("A friend's score, games or origin cannot be read")));
}

TEST_F(SocialFilesTest, TheCacheLastsADayAndReadsNamesWithCommas) {
    LogIn();
    EXPECT_EQ(engine::Preferences::GetString("HasCachedLeaderboard"), "06/15/2024 12:00:00");
    const Friends friends = CachedLeaderboard::Load();
    ASSERT_THAT(friends, SizeIs(3));
    EXPECT_EQ(friends[0]->name(), "Bo, Jr");
    EXPECT_EQ(friends[0]->score, 900);

    // Each pass saves again, so the hours count from a fresh stamp and do not add up. Exactly 24
    // hours is already too old, and a stamp 72 seconds in the future, as after the clock was set
    // back, is not accepted either.
    for (const auto& [hours, isAvailable] : {std::pair(23.0, true), {24.0, false}, {-0.02, false}}) {
        CachedLeaderboard::Save(friends);
        clock().Skip(TimeSpan::FromHours(hours));
        EXPECT_EQ(CachedLeaderboard::IsAvailable(), isAvailable) << hours;
    }
}

TEST_F(SocialFilesTest, ALogOutLeavesNoNameOfTheNetworksInAnyCopy) {
    LogIn();
    Friends friends = social().FriendsSortedByScore();
    // Gus has only a Game Center profile, so he must stay. That shows the removal picks out the
    // Facebook friends and does not simply empty the list.
    friends.emplace_back(std::make_shared<Friend>())->gcProfile =
        std::make_shared<GameCenterProfile>(GameCenterProfile{.alias = "Gus"});
    CachedLeaderboard::Save(friends);
    CachedLeaderboard::RemoveFacebookFriends();

    EXPECT_THAT(CachedLeaderboard::Load(), ElementsAre(Pointee(Property(&Friend::name, "Gus"))));
    // The backup copies count too: rewriting only the main file would leave the names in the
    // others.
    for (const std::string& name : files().List("/data")) {
        EXPECT_THAT(files().Read("/data/" + name), Not(HasSubstr("Ann"))) << name;
    }
}

TEST_F(SocialFilesTest, ACacheThatCannotBeReadIsToldOfOnceAndOfferedNoMore) {
    LogIn();
    // Every copy is emptied, because a single intact one would be enough for the load to succeed.
    for (const std::string& copy : FileUtil::GetFilesForPath("/data/leaderboard", false)) files().Write(copy, "");
    EXPECT_THAT(CachedLeaderboard::Load(), IsEmpty());
    EXPECT_THAT(TakeErrors(), Contains("Error loading leaderboard: File is corrupt along with all redundant files"));
    EXPECT_FALSE(CachedLeaderboard::IsAvailable());
    EXPECT_THAT(CachedLeaderboard::Load(), IsEmpty());
}

TEST_F(SocialFilesTest, ACacheThatCouldNotBeWrittenIsNotStamped) {
    LogIn();
    // The login has already cached and stamped a leaderboard. It has to go before the failures
    // begin, or its stamp could make the cache look available although the new save failed.
    CachedLeaderboard::DeleteFile();
    files().shouldFail = [](std::string_view, const std::string& path) {
        return path.starts_with("/data/leaderboard");
    };
    CachedLeaderboard::Save(social().FriendsSortedByScore());
    EXPECT_THAT(TakeErrors(), Contains(StartsWith("Error saving leaderboard: ")));
    EXPECT_FALSE(CachedLeaderboard::IsAvailable());
}

}  // namespace
}  // namespace dashmere
