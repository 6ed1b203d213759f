/*
 * Tests that a profile survives being written, read, damaged and refused by the storage. Most
 * tests follow one round: change player(), save, Relaunch() so that the next player() loads from
 * the files, and compare. A test can copy, put back or damage the contents of files(), and its
 * shouldFail hook makes chosen operations fail while it is set. A save leaves numbered copies of
 * playerdata, and loading falls back from a bad copy to another one.
 */
#include "engine/base/Log.h"
#include "engine/device/storage/FileWriter.h"
#include "profile/player/ProfileFormat.h"
#include "profile/storage/FileUtil.h"
#include "support/profile/ProfileTest.h"

namespace dashmere {
namespace {

using enum Characters::CharacterType;
using enum Hoverboards::BoardType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class ProfileFileTest : public ProfileTest {
protected:
    using Numbers = std::vector<std::pair<std::string, int>>;

    // A file as another program would write it.
    void StartFrom(const Properties& keys, const Numbers& amounts = {}, const Numbers& tiers = {}) {
        // The payload is an int32, the keys as a string dictionary, then the amounts and the
        // tiers, each as a count followed by names and numbers. An empty list still writes its
        // count of 0, so that the tiers are not read as amounts. The game's own saves start with
        // 1, as SavedKeys() checks; the 7 here is read as well.
        BinaryWriter writer;
        writer.WriteInt32(7);
        FileUtil::WriteStringStringDictionary(writer, keys);
        for (const Numbers& numbers : {amounts, tiers}) {
            writer.WriteInt32(static_cast<int>(numbers.size()));
            for (const auto& [name, number] : numbers) {
                writer.WriteString(name);
                writer.WriteInt32(number);
            }
        }
        FileUtil::Save({PlayerInfo::GetSavePath(), 1, 5}, PlayerInfo::Secret(), writer.bytes());
        Relaunch();
    }

    static Properties SavedKeys() {
        // Save() writes even when nothing has changed, which SaveIfDirty() does not. The amounts
        // and tiers behind the keys are left unread.
        player().Save();
        const std::string payload = FileUtil::Load(PlayerInfo::GetSavePath(), PlayerInfo::Secret());
        BinaryReader reader(payload);
        EXPECT_EQ(reader.ReadInt32(), 1);
        return FileUtil::ReadStringStringDictionary(reader);
    }

    static void SaveCoins(int coins) {
        // Setting the balance already held does not make the profile dirty, so on a clean profile
        // a repeated amount writes nothing.
        player().SetAmountOfCoins(coins);
        player().SaveIfDirty();
    }

    int CoinsAtNextLaunch() {
        Relaunch();
        return player().amountOfCoins();
    }
};

TEST_F(ProfileFileTest, ANewPlayerHasALittleMoreThanAFileWithoutKeys) {
    EXPECT_EQ(player().GetUpgradeAmount(PowerupType::hoverboard), 3);
    EXPECT_TRUE(player().shouldShowDuelsBreadcrumb());
    EXPECT_THAT(TakeWarnings(), ElementsAre(testing::StartsWith("Error loading player info: ")));
    player().SaveIfDirty();
    EXPECT_TRUE(files().files.empty());
    EXPECT_THAT(SavedKeys(), SizeIs(86));

    // A file that lacks a key is not treated as a new player: the hoverboards come to 0 instead of
    // 3 and the duels breadcrumb is off. The old best score is not given here and takes the 5000
    // of HighestScore.
    StartFrom({{"TutorialCompleted", "true"}, {"HighestScore", "5000"}});
    EXPECT_EQ(player().GetUpgradeAmount(PowerupType::hoverboard), 0);
    EXPECT_FALSE(player().shouldShowDuelsBreadcrumb());
    EXPECT_EQ(player().amountOfKeys(), 5);
    EXPECT_TRUE(player().isSaveMePopupEnabled());
    EXPECT_EQ(player().oldHighestScore(), 5000);
    EXPECT_FALSE(player().dirty());
}

TEST_F(ProfileFileTest, WritesEachKindOfValueInItsTextFormAndReadsItBack) {
    player().SetCurrentCharacter(runner05);
    player().SetCurrentHoverboard(board07);
    player().InitCurrentMissionSet(4, 3, true);
    player().SetCurrentMissionProgress(1, 12);
    player().UnlockTrophy(Trophies::Trophy::goldbar);
    player().UnlockHoverboard(board05);
    player().UnlockHoverboard(board01);
    player().UnlockTheme(runner00, 1);
    player().UnlockTheme(runner05, 2);
    player().UnlockTheme(runner00, 2);
    player().SetCurrentThemeIndex(2);
    player().AddTransactionToHistory("order", "item");
    player().UpdateLastPurchasedBundle();
    player().IncrementUnreportedGames();
    player().AddPendingReward({CelebrationRewardOrigin::MysteryBox, CelebrationRewardType::coins, 1000});

    const Properties saved = SavedKeys();
    // The boards stand in the order of unlocking, each with True after it, while themes are
    // grouped by character, so that runner00's 1 and 2 share an entry. The timestamp counts ticks
    // of 100 ns: 638540496000000000 / 864000000000 = 739051.5 days, whose half is the same noon as
    // in the interstitial's time. Fields that the reward above leaves out are written with their
    // defaults.
    const Properties expected = {
        {"CurrentCharacter", "5"},
        {"CurrentHoverboard", "board07"},
        {"CurrentMissionSetProgress", "0,12,0"},
        {"UnlockedTrophies", "False,True,False,False,False,False,False,False"},
        {"UnlockedHoverboardTypes", "board05,True,board01,True"},
        {"CharacterThemesUnlocked", "runner05-2;runner00-1,2"},
        {"CharacterLastSelectedThemes", "runner05,2"},
        {"HistoryOfInapp", "order,item"},
        {"LastPurchasedBundle", "BundleTier1"},
        {"UnreportedGamesTimestamp", "638540496000000000"},
        {"DailyInterstitialExpireTime", "2024-06-16 12:00:00"},
        {"LastKnownServerTime", "0001-01-01 00:00:00"},
        {"PendingRewards", "MysteryBox,coins,1000,runner00,0,board00,diamond,_notset,0"},
    };
    EXPECT_THAT(saved, SizeIs(87));
    EXPECT_THAT(saved, testing::IsSupersetOf(expected));

    clock().Skip(engine::TimeSpan::FromDays(3));
    Relaunch();
    // All keys must match, so neither loading nor the passing of three days may alter a value on
    // its own.
    EXPECT_EQ(SavedKeys(), saved);
}

TEST_F(ProfileFileTest, ABadValueCostsOnlyItsOwnKey) {
    StartFrom({{"AmountOfCoins", "77"},
               {"AmountOfKeys", "many"},
               {"CurrentCharacter", "30"},
               {"CurrentMissionSet", "500"},
               {"AchievementProgress", "1,x"},
               {"CharacterThemesUnlocked", "runner00-1,x;runner01"},
               {"HasCharacterBeenSeen", "runner17,yes"},
               {"PendingRewards", "MysteryBox,token,1,99,0,board00,diamond,_notset,5"}},
              {}, {{"jetpack", 7}});
    EXPECT_EQ(player().amountOfCoins(), 77);
    EXPECT_EQ(player().amountOfKeys(), 5);
    EXPECT_EQ(player().currentCharacter(), runner00);
    // The 500 is held to 72, the highest set, while the character 30 above is given up for
    // runner00.
    EXPECT_EQ(player().currentMissionSet(), 72);
    // One bad number discards this whole list, its 1 included, whereas the theme list below keeps
    // the 1 that stands before its x.
    EXPECT_EQ(player().achievementProgress()[0], 0);
    EXPECT_TRUE(player().IsThemeUnlockedForCharacter(runner00, 1));
    EXPECT_EQ(player().pendingRewards().at(0).characterType, runner00);
    EXPECT_EQ(player().GetPowerupDuration(PowerupType::jetpack), 25);
    EXPECT_THAT(TakeErrors(), SizeIs(8));
}

TEST_F(ProfileFileTest, ANumberIsHeldToWhatItCounts) {
    StartFrom({{"AmountOfCoins", "-5"},
               {"CurrentMissionSet", "-2"},
               {"CurrentMissionSetProgress", "6,-2147483648,0"},
               {"CollectedCharacterTokens", "-1,2"},
               {"CharacterLastSelectedThemes", "runner05,-3"},
               {"DailyWord", "RUN"},
               {"DailyWordUnlockMask", "13"}},
              {{"hoverboard", -4}});
    EXPECT_EQ(player().amountOfCoins(), 0);
    // -1 is allowed here as the lowest set, so -2 is raised to it and not to 0.
    EXPECT_EQ(player().currentMissionSet(), -1);
    EXPECT_EQ(player().GetCurrentMissionProgress(1), 0);
    EXPECT_EQ(player().GetCollectedTokens(runner00), 0);
    EXPECT_EQ(player().GetCollectedTokens(runner01), 2);
    EXPECT_EQ(player().GetUpgradeAmount(PowerupType::hoverboard), 0);
    EXPECT_EQ(SavedKeys().at("CharacterLastSelectedThemes"), "runner05,0");
    // 13 is 1101 in binary, and the three letters of RUN have only the low three bits, so 101 = 5
    // remains.
    EXPECT_EQ(player().dailyWordUnlockedMask().mask, 5);
    EXPECT_THAT(TakeErrors(), SizeIs(7));
}

TEST_F(ProfileFileTest, ReadsTheFilesOfOlderAndNewerVersionsQuietly) {
    StartFrom({{"FromTheFuture", "1"},
               {"amountofcoins", "9"},
               {"CurrentHoverboard", "board99"},
               {"CollectedCharacterTokens", "0,2"},
               {"UnlockedTrophies", "True,True,True,True,True,True,True,True,True,True"},
               {"UnlockedHoverboardTypes", "board20old,True,board22,False,board22old,True,board99,True,board01"}},
              {{"teleporter", 1}, {"HOVERBOARD", 4}});
    // Keys match by exact case, so amountofcoins is ignored, but names in the amounts do not:
    // HOVERBOARD counts below.
    EXPECT_EQ(player().amountOfCoins(), 0);
    EXPECT_EQ(player().currentHoverboard(), board00);
    EXPECT_EQ(player().GetCollectedTokens(runner01), 2);
    EXPECT_EQ(player().NumberOfUnlockedTrophyForFirstAchievement(), 8);
    EXPECT_EQ(player().GetUpgradeAmount(PowerupType::hoverboard), 4);
    // The ending "old" gives another name for the same board, so board20old is saved as board20.
    // board22 comes first as False and board22old does not override it. The unknown board99 is
    // dropped, and so is board01, which has no value after it.
    EXPECT_EQ(SavedKeys().at("UnlockedHoverboardTypes"), "board20,True,board22,False");
}

TEST_F(ProfileFileTest, WhicheverFileOperationFailsTheOldOrTheNewProfileIsThere) {
    for (const int coins : {8, 9, 10}) SaveCoins(coins);
    // With the clock set back, the save has file times to repair as well.
    clock().Skip(engine::TimeSpan::FromHours(-1));
    const auto before = files().files;

    int operations = 0;
    // Fails nothing, since the count is at least 1 when compared; it counts the operations of one
    // whole save, which the loops below then fail in turn.
    files().shouldFail = [&](std::string_view, const std::string&) { return ++operations < 0; };
    SaveCoins(11);
    files().shouldFail = nullptr;
    ASSERT_GT(operations, 10);

    for (const bool forGood : {false, true}) {
        for (int failing = 0; failing < operations; ++failing) {
            SCOPED_TRACE(testing::Message() << "operation " << failing << (forGood ? " onwards" : " alone"));
            files().files = before;
            // Starts each try from the same files and a freshly loaded player with 10 coins;
            // otherwise a failed save would carry over into the next try.
            ASSERT_EQ(CoinsAtNextLaunch(), 10);

            int attempted = 0;
            files().shouldFail = [&](std::string_view, const std::string&) {
                const int operation = attempted++;
                return forGood ? operation >= failing : operation == failing;
            };
            SaveCoins(11);
            // The player's own word on the save: if it is clean, 11 must be there at the next
            // launch, and if it is still dirty, 10 must be. The hook is removed before that
            // launch, so that loading is not what fails.
            const bool saysItSaved = !player().dirty();
            files().shouldFail = nullptr;
            EXPECT_FALSE(TakeErrors().empty());
            EXPECT_EQ(CoinsAtNextLaunch(), saysItSaved ? 11 : 10);
        }
    }
}

TEST_F(ProfileFileTest, CuttingOrFlippingTheNewestCopyAnywhereFallsBackToAGoodOne) {
    SaveCoins(1);
    SaveCoins(2);
    // The second save wrote copies 2 and 3. Without 2, a damaged 3 leaves the first save, with 1
    // coin, as the one to fall back on.
    files().Remove("/data/playerdata.2");
    const std::string older = FileUtil::TryLoadFile("/data/playerdata.1", PlayerInfo::Secret()).value();
    // A damaged newest copy is set aside by the load that finds it, so each try starts from the files as they were.
    const auto before = files().files;
    const std::string whole = before.at("/data/playerdata.3").bytes;
    const auto placeNewest = [&](std::string bytes) {
        files().files = before;
        files().files.at("/data/playerdata.3").bytes = std::move(bytes);
    };

    // Errors are expected by the thousand.
    const auto aboveErrors = static_cast<engine::LogLevel>(static_cast<int>(engine::LogLevel::Error) + 1);
    engine::Log::SetPrintedLevel(aboveErrors);
    for (std::size_t place = 0; place < whole.size(); ++place) {
        placeNewest(whole.substr(0, place));
        ASSERT_EQ(FileUtil::Load(PlayerInfo::GetSavePath(), PlayerInfo::Secret()), older) << "cut at " << place;
        std::string flipped = whole;
        flipped[place] ^= '\xFF';
        placeNewest(std::move(flipped));
        // A payload length that has only grown does no harm: the payload is still all there.
        const int coins =
            ProfileFormat::Read(FileUtil::Load(PlayerInfo::GetSavePath(), PlayerInfo::Secret())).amountOfCoins;
        // Bytes 24 to 27 hold the payload length, so there 2 coins may still load; at any other
        // place the copy must be refused and 1 come back.
        ASSERT_TRUE(coins == 1 || (coins == 2 && place >= 24 && place < 28)) << "flipped at " << place;
    }
    TakeErrors();
}

// However deep the holds go, what a step asked to save is stored once its outermost one ends, and only then.
TEST_F(ProfileFileTest, TheSavesOfAHeldStepBecomeOneAtItsEnd) {
    SaveCoins(1);
    const auto stored = [] {
        return ProfileFormat::Read(FileUtil::Load(PlayerInfo::GetSavePath(), PlayerInfo::Secret()));
    };
    int timesTold = 0;
    {
        const PlayerInfo::SaveHold step;
        SaveCoins(2);
        {
            const PlayerInfo::SaveHold part;
            player().SetAmountOfKeys(9);
            player().SaveThen([&] { ++timesTold; });
        }
        // Without this wait, a write still under way could be missed and the checks would pass too
        // early.
        engine::FileWriter::Instance().Finish();
        EXPECT_EQ(stored().amountOfCoins, 1);
        EXPECT_EQ(timesTold, 0);
        EXPECT_TRUE(player().dirty());
    }
    engine::FileWriter::Instance().Finish();
    EXPECT_EQ(stored().amountOfCoins, 2);
    EXPECT_EQ(stored().amountOfKeys, 9);
    EXPECT_EQ(timesTold, 1);
    EXPECT_FALSE(player().dirty());
}

TEST_F(ProfileFileTest, CopiesThatDoNotLoadAreSetAsideBeforeAnythingOverwritesThem) {
    files().Write("/data/playerdata.0", "precious");
    files().Write("/data/unreadable-1-playerdata.0", "from another time");

    // Lets the rename of a .tmp file through but not that of a copy, so setting playerdata.0 aside
    // fails. The save must then give up and stay dirty, since going on would overwrite those
    // bytes.
    files().shouldFail = [](std::string_view operation, const std::string& path) {
        return operation == "Rename" && !path.ends_with(".tmp");
    };
    SaveCoins(1);
    EXPECT_TRUE(player().dirty());
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Error saving player info: ")));

    files().shouldFail = nullptr;
    for (const int coins : {2, 3, 4}) SaveCoins(coins);
    EXPECT_EQ(files().Read("/data/unreadable-1-playerdata.0"), "from another time");
    // Number 1 was taken, so the copy goes to 2 and both keep their contents.
    EXPECT_EQ(files().Read("/data/unreadable-2-playerdata.0"), "precious");
    EXPECT_THAT(files().files, SizeIs(7));
    EXPECT_EQ(CoinsAtNextLaunch(), 4);
}

// As when the game has run out of descriptors at its start: the copies may well be whole. With none read, the session
// plays a new profile and saves nothing.
TEST_F(ProfileFileTest, AProfileThatTheMachineFailedToReadIsNeitherSetAsideNorSavedOver) {
    SaveCoins(1000);
    // Drops the warning from the first load, which found no file, so that the one expected below
    // stands alone.
    TakeWarnings();
    FailReadsOf("playerdata");
    Relaunch();
    // This attempt and the Save() after it are both refused, hence kept twice among the errors.
    SaveCoins(5);
    player().Save();
    EXPECT_TRUE(player().dirty());
    EXPECT_THAT(TakeWarnings(), ElementsAre("Error loading player info: /data/playerdata.1: Too many open files"));
    const std::string kept =
        "Error saving player info: /data/playerdata: It could not be read, so it is not saved over";
    EXPECT_THAT(TakeErrors(), ElementsAre("FileUtil.TryLoadFile: /data/playerdata.1: Too many open files",
                                          "FileUtil.TryLoadFile: /data/playerdata.0: Too many open files", kept, kept));

    files().shouldFail = nullptr;
    EXPECT_EQ(CoinsAtNextLaunch(), 1000);
    EXPECT_THAT(files().files, SizeIs(2));
}

// Its twin from the same save loads. The session's saves go around the refused copy, and are newer than it, so that the
// next launch has them even once it can be read.
TEST_F(ProfileFileTest, AProfileCopyThatTheMachineFailedToReadIsPassedOverAndKept) {
    SaveCoins(1000);
    const std::string newest = FileUtil::GetFilesForPath(PlayerInfo::GetSavePath(), false).front();
    const std::string keptBytes = files().files[newest].bytes;
    FailReadsOf(newest);
    Relaunch();
    EXPECT_EQ(player().amountOfCoins(), 1000);
    // The third goes past the refused slot.
    for (const int coins : {700, 600, 500}) SaveCoins(coins);
    // The one error is from the load; the three saves report none of their own.
    EXPECT_THAT(TakeErrors(), ElementsAre("FileUtil.TryLoadFile: " + newest + ": Too many open files"));

    files().shouldFail = nullptr;
    EXPECT_EQ(CoinsAtNextLaunch(), 500);
    EXPECT_EQ(files().files[newest].bytes, keptBytes);
}

}  // namespace
}  // namespace dashmere
