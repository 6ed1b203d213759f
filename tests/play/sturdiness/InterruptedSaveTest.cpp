#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <numeric>
#include <thread>

#include "core/character/Character.h"
#include "engine/assets/Content.h"
#include "engine/base/Services.h"
#include "engine/device/storage/FileSystem.h"
#include "engine/device/storage/FileWriter.h"
#include "engine/scene/content/Prefabs.h"
#include "missions/sets/MissionsManager.h"
#include "profile/OnlineSettings.h"
#include "profile/PlayerInfo.h"
#include "profile/catalogues/Characters.h"
#include "profile/player/ProfileFormat.h"
#include "profile/storage/FileUtil.h"
#include "runui/rewards/RewardManager.h"
#include "support/app/PlayTest.h"
#include "ui/navigation/UIScreenController.h"
#include "world/track/TrackObject.h"

namespace dashmere {
namespace {

using engine::DateTime;
using Path = const std::string&;

// The real disk, through which each kind of test disk below passes what it does not change.
class DiskBetween : public engine::FileSystem {
public:
    bool Exists(Path path) override { return _disk.Exists(path); }
    std::string Read(Path path) override { return _disk.Read(path); }
    std::vector<std::string> List(Path folder) override { return _disk.List(folder); }
    DateTime WriteTime(Path path) override { return _disk.WriteTime(path); }
    void Remove(Path path) override { _disk.Remove(path); }
    void Write(Path path, std::string_view bytes) override { _disk.Write(path, bytes); }
    void Rename(Path from, Path to) override { _disk.Rename(from, to); }
    void SetWriteTime(Path path, DateTime utc) override { _disk.SetWriteTime(path, utc); }

private:
    engine::DiskFileSystem _disk;
};

// The real disk, with a hook before each change to it and in the middle of each write. It is written at once, on the
// main thread, so that no save takes the place of one that is still waiting: every save asked for can be killed at.
class InterruptedDisk final : public DiskBetween {
public:
    explicit InterruptedDisk(std::function<void()> interrupt) : _interrupt(std::move(interrupt)) {}

    bool WaitsForADevice() const override { return false; }

    void Write(Path path, std::string_view bytes) override {
        DiskBetween::Write(path, bytes.substr(0, bytes.size() / 2));
        _interrupt();
        DiskBetween::Write(path, bytes);
    }

    void Rename(Path from, Path to) override {
        _interrupt();
        DiskBetween::Rename(from, to);
    }

    void SetWriteTime(Path path, DateTime utc) override {
        _interrupt();
        DiskBetween::SetWriteTime(path, utc);
    }

private:
    std::function<void()> _interrupt;
};

// The real disk, written in the background as on a phone, where a profile copy takes a while to land. It notes the
// files in the order in which they land.
class SlowProfileDisk final : public DiskBetween {
public:
    void Rename(Path from, Path to) override {
        const std::string name = std::filesystem::path(to).filename().string();
        if (name.starts_with("playerdata")) std::this_thread::sleep_for(std::chrono::milliseconds(200));
        DiskBetween::Rename(from, to);
        const std::scoped_lock lock(_mutex);
        _landed.push_back(name);
    }

    std::vector<std::string> landed() {
        const std::scoped_lock lock(_mutex);
        return _landed;
    }

    // A step's other file, which a kill must not leave without the profile's part of the step.
    void ExpectLandedAfterAProfileCopy(std::string_view name) {
        const std::vector<std::string> files = landed();
        const auto other = std::ranges::find(files, name);
        ASSERT_NE(other, files.end());
        EXPECT_TRUE(std::any_of(files.begin(), other, [](const std::string& file) {
            return file.starts_with("playerdata");
        })) << fmt::format("{}", fmt::join(files, " "));
    }

private:
    std::mutex _mutex;
    std::vector<std::string> _landed;
};

// Plays on in a copy of this process, which is killed at one step of its work on the disk.
class InterruptedGameTest : public PlayTest {
protected:
    // False if it never gets there. The copy has none of this process's threads, so the file writer must have nothing
    // in hand when it is made; and the play should leave the game before it ends, so that the writer finishes.
    bool IsKilledDoing(const std::function<void()>& play, int fatalStep) {
        engine::FileWriter::Instance().Finish();
        const pid_t copy = fork();
        if (copy == 0) {
            engine::ProvideNew<engine::FileSystem, InterruptedDisk>([&] {
                if (fatalStep-- == 0) raise(SIGKILL);
            });
            [&]() noexcept { play(); }();
            _exit(0);
        }
        int status = 0;
        EXPECT_EQ(waitpid(copy, &status, 0), copy);
        EXPECT_TRUE(status == 0 || WTERMSIG(status) == SIGKILL) << status;
        return WTERMSIG(status) == SIGKILL;
    }

    bool IsKilledPlaying(const std::string& script, int fatalStep) {
        return IsKilledDoing([&] { Play(script); }, fatalStep);
    }

    // Once the file writer has nothing in hand, as it may still be writing on the disk that goes.
    template <class Disk, class... Args>
    static Disk& SwapDisk(Args&&... args) {
        engine::FileWriter::Instance().Finish();
        return engine::ProvideNew<engine::FileSystem, Disk>(std::forward<Args>(args)...);
    }

    // The sandbox keeps its saves apart from the real game's.
    std::string SaveFolder() const { return options.launch.dataFolder + (options.launch.sandbox ? "/sandbox" : ""); }
};

// The profile's copies and the social data as they are, to be put back before each life, so that every kill is judged
// against the same disk.
class SavedFiles {
public:
    explicit SavedFiles(const std::string& folder) : _folder(folder) {
        for (const auto& entry : std::filesystem::directory_iterator(_folder)) {
            if (IsACopy(entry)) _copies.emplace(entry.path(), Copy{Read(entry.path()), entry.last_write_time()});
        }
    }

    void PutBack() const {
        for (const auto& entry : std::filesystem::directory_iterator(_folder)) {
            if (IsACopy(entry)) std::filesystem::remove(entry.path());
        }
        for (const auto& [path, copy] : _copies) {
            std::ofstream(path, std::ios::binary) << copy.bytes;
            std::filesystem::last_write_time(path, copy.writeTime);
        }
    }

private:
    struct Copy {
        std::string bytes;
        std::filesystem::file_time_type writeTime;
    };

    static bool IsACopy(const std::filesystem::directory_entry& entry) {
        const std::string name = entry.path().filename().string();
        return name.starts_with("playerdata") || name == "socialdata";
    }
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    std::filesystem::path _folder;
    std::map<std::filesystem::path, Copy> _copies;
};

// A step of play that earns several things, each of which once saved the profile by itself.
class InterruptedStepTest : public InterruptedGameTest {
public:
    // What a player would miss or find twice.
    struct Earned {
        int highScore;
        int coins;
        int hoverboards;
        int boards;
        int tokens;
        int missionSet;
        std::vector<int> missionProgress;
        std::vector<CelebrationRewardOrigin> pending;
        std::int64_t eventTried;
        int inAppPurchases;
        bool operator==(const Earned&) const = default;

        friend void PrintTo(const Earned& earned, std::ostream* out) {
            std::vector<std::string_view> pending;
            for (const CelebrationRewardOrigin origin : earned.pending) pending.push_back(engine::NameOf(origin));
            *out << fmt::format(
                "best {}, {} coins, {} rides, {} boards, {} tokens, set {} at {}, pending [{}], event tried at {}, {} "
                "bought",
                earned.highScore, earned.coins, earned.hoverboards, earned.boards, earned.tokens, earned.missionSet,
                fmt::join(earned.missionProgress, ","), fmt::join(pending, ","), earned.eventTried,
                earned.inAppPurchases);
        }
    };

protected:
    InterruptedStepTest() {
        options.framesPerSecond = 30;
        options.profile = {"TutorialCompleted=True", "IsSaveMePopupEnabled=False"};
    }

    // The player starts in that mission set, that far into its missions.
    void StartInMissionSet(int set, std::string_view progress) {
        options.profile.push_back(fmt::format("CurrentMissionSet={}", set));
        options.profile.push_back(fmt::format("CurrentMissionSetProgress={}", progress));
    }

    static Earned Saved() {
        ProfileRecord record = ProfileFormat::Read(FileUtil::Load(PlayerInfo::GetSavePath(), PlayerInfo::Secret()));
        Earned earned{record.highestScore,
                      record.amountOfCoins,
                      record.upgradeAmounts[PowerupType::hoverboard],
                      static_cast<int>(
                          std::ranges::count_if(record.boardsUnlocked, [](const auto& board) { return board.second; })),
                      std::accumulate(record.collectedTokens.begin(), record.collectedTokens.end(), 0),
                      record.currentMissionSet,
                      record.missionSetProgress,
                      {},
                      record.lastTimeAnEventHasBeenTried,
                      record.inAppPurchaseCount};
        for (const CelebrationReward& reward : record.pendingRewards) earned.pending.push_back(reward.origin);
        return earned;
    }

    // Plays the step to its end, on the disk as it is now, after a life killed at each step of its work on the disk in
    // turn: each found either none of it or all of it. Gives all of it.
    Earned ExpectKilledAtAnyStepWhollyThereOrNotAtAll(const std::function<void()>& play) {
        engine::FileWriter::Instance().Finish();
        const Earned before = Saved();
        const SavedFiles disk(SaveFolder());
        std::vector<Earned> killedAt;
        for (bool isKilled = true; isKilled;) {
            disk.PutBack();
            isKilled = IsKilledDoing(play, static_cast<int>(killedAt.size()));
            if (isKilled) killedAt.push_back(Saved());
        }
        Earned all = Saved();
        EXPECT_NE(all, before);
        EXPECT_GT(killedAt.size(), 3);
        for (std::size_t step = 0; step < killedAt.size(); ++step) {
            EXPECT_THAT(killedAt[step], testing::AnyOf(before, all)) << "at step " << step;
        }
        return all;
    }
};

// A run that beats the best score, which finishes the last mission of a set that pays a super box.
TEST_F(InterruptedStepTest, KilledAtAnyStepTheGameOverIsWhollyThereOrNotAtAll) {
    StartInMissionSet(61, "6,12,0");
    Play("until FrontUI\nwait 1\npress Start\nautoplay 8");
    const Earned all =
        ExpectKilledAtAnyStepWhollyThereOrNotAtAll([this] { Play("until CelebrationPopup 60\nbackground"); });
    EXPECT_GT(all.highScore, 0);
    EXPECT_EQ(all.missionSet, 62);
    EXPECT_THAT(all.pending,
                testing::ElementsAre(CelebrationRewardOrigin::SuperMysteryBox, CelebrationRewardOrigin::NewHighScore));
}

using Earned = InterruptedStepTest::Earned;

// Each way of spending coins, on goods that the player reaches from the front, with 1,000 coins to spare.
struct CoinPurchase {
    const char* name;
    const char* offer;
    const char* buy;
    int price;
    int Earned::*goods;
    int more;
    std::vector<CelebrationRewardOrigin> pending;

    friend void PrintTo(const CoinPurchase& purchase, std::ostream* out) { *out << purchase.name; }
};

class InterruptedCoinPurchaseTest : public InterruptedStepTest, public testing::WithParamInterface<CoinPurchase> {};

// The spending finishes the set.
TEST_P(InterruptedCoinPurchaseTest, KilledAtAnyStepAPurchaseThatFinishesAMissionSetIsWhollyThereOrNotAtAll) {
    const CoinPurchase& purchase = GetParam();
    options.profile.insert(options.profile.end(),
                           {fmt::format("AmountOfCoins={}", purchase.price + 1000), "hoverboard=3"});
    StartInMissionSet(58, "5,10,11900");
    Play(std::string("until FrontUI\nwait 2\n") + purchase.offer);
    engine::FileWriter::Instance().Finish();
    const Earned before = Saved();
    const Earned all =
        ExpectKilledAtAnyStepWhollyThereOrNotAtAll([&] { Play(std::string(purchase.buy) + "\nwait 0.2\nbackground"); });
    EXPECT_EQ(all.coins, 1000);
    EXPECT_EQ(all.*purchase.goods, before.*purchase.goods + purchase.more);
    EXPECT_EQ(all.missionSet, 59);
    EXPECT_EQ(all.pending, purchase.pending);
}

INSTANTIATE_TEST_SUITE_P(
    , InterruptedCoinPurchaseTest,
    testing::Values(CoinPurchase{"ARideFromTheShop",
                                 "press Shop\nwait 0.5\npress 003\nwait 0.5",
                                 "press BuyItem",
                                 300,
                                 &Earned::hoverboards,
                                 1,
                                 {CelebrationRewardOrigin::SuperMysteryBox}},
                    CoinPurchase{"ABoardFromTheShelf",
                                 "press Me\nwait 0.2\npress BoardScreen\nwait 0.2\ntap 0.3 0.75\nwait 1",
                                 "press Action",
                                 75'000,
                                 &Earned::boards,
                                 1,
                                 {CelebrationRewardOrigin::SuperMysteryBox, CelebrationRewardOrigin::BoardUnlock}},
                    CoinPurchase{"ARunnerFromTheShelf",
                                 "press Me\nwait 0.2\ntap 0.7 0.75\nwait 1",
                                 "press Action",
                                 40'000,
                                 &Earned::tokens,
                                 40'000,
                                 {CelebrationRewardOrigin::SuperMysteryBox, CelebrationRewardOrigin::CharacterUnlock}}),
    [](const testing::TestParamInfo<CoinPurchase>& info) { return info.param.name; });

// The box is the last of those that the set asks for.
TEST_F(InterruptedStepTest, KilledAtAnyStepABoxPickedUpInARunIsWhollyThereOrNotAtAll) {
    options.profile.emplace_back("MissionsVersionLastUpdate=1");
    StartInMissionSet(63, "9,2,3");
    Play("until FrontUI\nwait 2\npress Start\nwait 2.3");
    const Earned all = ExpectKilledAtAnyStepWhollyThereOrNotAtAll([this] {
        const engine::Ref<engine::Object> box = engine::Prefabs::Load("Pickups/MysteryBox")->Instantiate();
        box->SetPrecisePosition(Character::Instance().object().precisePosition() + engine::PreciseVec3(0, 0, 8));
        TrackObject::Of(*box).Activate();
        Play("wait 0.15\nbackground");
    });
    EXPECT_EQ(all.missionSet, 64);
    EXPECT_THAT(all.pending,
                testing::ElementsAre(CelebrationRewardOrigin::MysteryBox, CelebrationRewardOrigin::SuperMysteryBox));
}

// As when a pickup in a run finishes the set, with nothing around that saves.
TEST_F(InterruptedStepTest, KilledAtAnyStepAFinishedMissionSetIsWhollyThereOrNotAtAll) {
    StartInMissionSet(58, "5,10,11900");
    Play("until FrontUI\nwait 2");
    const Earned all = ExpectKilledAtAnyStepWhollyThereOrNotAtAll([this] {
        MissionsManager::Instance().PlayerDidThis(MissionTarget::SpendCoin, 100);
        Play("wait 0.2\nbackground");
    });
    EXPECT_EQ(all.missionSet, 59);
    EXPECT_THAT(all.pending, testing::ElementsAre(CelebrationRewardOrigin::SuperMysteryBox));
}

// The box's tokens complete a runner, whose celebration is queued before the best's, which waits behind it.
TEST_F(InterruptedStepTest, KilledAtAnyStepABoxThatCompletesARunnerIsWhollyThereOrNotAtAll) {
    const int price = Characters::characterData.at(Characters::CharacterType::runner01).Price;
    options.profile.push_back(
        fmt::format("PendingRewards=MysteryBox,token,{},runner01,0,board00,diamond,_notset,7", price));
    Play("until FrontUI\nwait 2");
    RewardManager::AddRewardToUnlock(
        {.origin = CelebrationRewardOrigin::NewHighScore, .rewardType = CelebrationRewardType::highscore});
    UIScreenController::Instance().QueueMysteryBox();
    Play("wait 0.5");
    const Earned all = ExpectKilledAtAnyStepWhollyThereOrNotAtAll([this] { Play("tap 0.5 0.5\nwait 6\nbackground"); });
    EXPECT_EQ(all.tokens, price);
    EXPECT_THAT(all.pending,
                testing::ElementsAre(CelebrationRewardOrigin::CharacterUnlock, CelebrationRewardOrigin::NewHighScore));
}

// The first ride of an event's board is celebrated, and only the first.
TEST_F(InterruptedStepTest, KilledAtAnyStepATrialOfAnEventsBoardIsWhollyThereOrNotAtAll) {
    options.onlineSettingsFile = options.launch.dataFolder + "/event.txt";
    std::ofstream(options.onlineSettingsFile).flush();
    Play("until FrontUI\nwait 2");
    const std::int64_t now = engine::DateTime::UtcNow().unixSeconds();
    std::ofstream(options.onlineSettingsFile)
        << engine::Content::Instance().Read("content/server/events/board.txt") << "[event_start] " << now - 1
        << "\n[event_end] " << now + 600 << "\n[event_value] BOARD07\n";
    OnlineSettings::Instance().DownloadNow();
    Play("wait 0.2\nbackground\nforeground\nwait 0.5\npress GoTo\nuntil BoardScreen\nwait 1");
    const Earned all = ExpectKilledAtAnyStepWhollyThereOrNotAtAll([this] { Play("press Action\nbackground"); });
    EXPECT_GT(all.eventTried, 0);
    EXPECT_THAT(all.pending, testing::ElementsAre(CelebrationRewardOrigin::BoardUnlock));
}

// The last letter of the word is the last mission of the set, and the word pays coins.
TEST_F(InterruptedStepTest, KilledAtAnyStepTheDailyWordsPayoutIsWhollyThereOrNotAtAll) {
    options.profile.emplace_back("MissionsVersionLastUpdate=1");
    StartInMissionSet(63, "10,2,2");
    Play("until FrontUI\nwait 2");
    PlayerInfo& player = PlayerInfo::Instance();
    player.InitDailyWord("DASH", 3600);
    while (player.dailyWordUnlockedMask() < 0b111) player.PickedupLetter(player.GetNewDailyLetter());
    Play("background\nforeground");

    const Earned all = ExpectKilledAtAnyStepWhollyThereOrNotAtAll([&] {
        player.PickedupLetter(player.GetNewDailyLetter());
        Play("wait 0.2\nbackground");
    });
    EXPECT_EQ(all.missionSet, 64);
    EXPECT_EQ(all.coins, 500);
    EXPECT_THAT(all.pending, testing::ElementsAre(CelebrationRewardOrigin::SuperMysteryBox));
}

// An event's runner bought from the store is celebrated by the button that asked for it, while the order is granted.
TEST_F(InterruptedStepTest, KilledAtAnyStepARunnerBoughtFromTheStoreIsWhollyThereOrNotAtAll) {
    options.launch.sandbox = true;
    options.localServer = true;
    options.onlineSettingsFile = options.launch.dataFolder + "/settings.txt";
    std::ofstream(options.onlineSettingsFile) << "[event_start] {today unix}\n[event_end] {today+2 unix}\n"
                                                 "[event_type] ExpiredLimitedCharacter\n[event_value] runner23\n";
    Play("until FrontUI\nwait 2.2");
    if (State().popup.empty()) Play("press Event\nwait 0.4");
    Play("press GoTo\nwait 1.5\npress Action\nwait 0.4");
    const Earned all = ExpectKilledAtAnyStepWhollyThereOrNotAtAll([this] { Play("press Pay\nwait 0.5\nbackground"); });
    EXPECT_EQ(all.inAppPurchases, 1);
    EXPECT_THAT(all.pending, testing::ElementsAre(CelebrationRewardOrigin::CharacterUnlock));
}

// The player logged in yesterday, and today three friends' coin pouches are there to collect.
class InterruptedPouchTest : public InterruptedGameTest {
protected:
    struct Offered {
        int coins;
        long pouches;
    };

    InterruptedPouchTest() {
        options.framesPerSecond = 30;
        options.profile = {"TutorialCompleted=True"};
        options.launch.sandbox = options.localServer = true;
        OpenFriends();
        Play("press LogIn\nuntil FacebookPayoutPopup\nwait 0.5\npress Ok\nwait 0.5");
        Quit();
        options.clock = "2014-03-16T12:10:00";
    }

    void OpenFriends() { Play("until FrontUI\nwait 1\npress Friends\nwait 1"); }

    Offered Restarted() {
        Quit();
        OpenFriends();
        const Offered offered{State().profile.coins, std::ranges::count(State().buttons, "CollectButton")};
        Quit();
        return offered;
    }

    // A life killed at each step of the first pouch's collection in turn, on the disk as it is now: each finds the
    // pouch either still offered and unpaid, or gone and paid once.
    void ExpectKilledAtAnyStepPaidOnceOrNotAtAll() {
        const Offered before = Restarted();
        ASSERT_GT(before.pouches, 0);
        const SavedFiles disk(SaveFolder());
        int step = 0;
        for (bool isKilled = true; isKilled; ++step) {
            disk.PutBack();
            OpenFriends();
            isKilled = IsKilledPlaying("press CollectButton\nwait 0.5\nbackground", step);
            Play("kill");
            const Offered after = Restarted();
            if (after.coins == before.coins) {
                EXPECT_EQ(after.pouches, before.pouches) << "unpaid at step " << step;
            } else {
                EXPECT_THAT(after.coins - before.coins, testing::AllOf(testing::Ge(50), testing::Lt(350)));
                EXPECT_EQ(after.pouches, before.pouches - 1) << "paid at step " << step;
            }
        }
        EXPECT_GT(step, 3);
    }
};

TEST_F(InterruptedPouchTest, KilledAtAnyStepAFriendsPouchIsPaidOnceOrNotAtAll) {
    ExpectKilledAtAnyStepPaidOnceOrNotAtAll();
}

// Else a kill before the profile's copy lands would keep the cash-in and lose the coins.
TEST_F(InterruptedPouchTest, ThePouchesCashInLandsAfterItsCoins) {
    OpenFriends();
    SlowProfileDisk& disk = SwapDisk<SlowProfileDisk>();
    Play("press CollectButton\nwait 0.5\nbackground");
    engine::FileWriter::Instance().Finish();
    disk.ExpectLandedAfterAProfileCopy("socialdata");
}

TEST_F(InterruptedPouchTest, KilledAtAnyStepTheFriendBonusIsPaidOnceOrNotAtAll) {
    options.profile.emplace_back("DummyFriendShouldShow=True");
    ExpectKilledAtAnyStepPaidOnceOrNotAtAll();
}

// The player has accepted a friend's duel.
class InterruptedDuelTest : public InterruptedGameTest {
protected:
    InterruptedDuelTest() {
        options.framesPerSecond = 20;
        options.profile = {"TutorialCompleted=True"};
        options.launch.sandbox = options.localServer = true;
        Play(OPEN_DUELS);
        Play(LOG_IN_ON_DUELS);
        Play("press Accept\nwait 0.5");
    }
};

// Else a kill before the profile's copy lands would keep the result and lose the run's coins, best and missions.
TEST_F(InterruptedDuelTest, ADuelRunsResultLandsAfterItsRun) {
    SlowProfileDisk& disk = SwapDisk<SlowProfileDisk>();
    Play("press Go\nautoplay 6\nuntil DuelResultPopup 90\nbackground");
    engine::FileWriter::Instance().Finish();
    disk.ExpectLandedAfterAProfileCopy("dueldata");
}

// The player stands in the shop, one tap from buying a hoverboard.
class InterruptedSaveTest : public InterruptedGameTest {
protected:
    using CoinsAndBoards = std::pair<int, int>;
    static constexpr int PRICE = 300;

    InterruptedSaveTest() {
        options.framesPerSecond = 15;
        options.profile = {"TutorialCompleted=True", "AmountOfCoins=1000", "hoverboard=3"};
        Play("until FrontUI\nwait 2\npress Shop\nwait 0.5\npress 003\nwait 0.5");
    }

    static CoinsAndBoards Saved() {
        ProfileRecord record = ProfileFormat::Read(FileUtil::Load(PlayerInfo::GetSavePath(), PlayerInfo::Secret()));
        return {record.amountOfCoins, record.upgradeAmounts[PowerupType::hoverboard]};
    }

    bool IsKilledBuying(int coins, int fatalStep) {
        PlayerInfo::Instance().SetAmountOfCoins(coins);
        return IsKilledPlaying("press BuyItem\nwait 0.2\nbackground", fatalStep);
    }
};

TEST_F(InterruptedSaveTest, KilledAtAnyStepAPurchaseIsWhollyThereOrNotAtAll) {
    int step = 0;
    for (bool isKilled = true; isKilled; ++step) {
        const CoinsAndBoards before = Saved();
        const int coins = 2000 + step;
        isKilled = IsKilledBuying(coins, step);
        EXPECT_THAT(Saved(), testing::AnyOf(before, CoinsAndBoards(coins - PRICE, 4))) << "at step " << step;
    }
    EXPECT_GT(step, 3);

    Play("kill");
    Quit();
    EXPECT_EQ(State().profile.coins, 2000 + step - 1 - PRICE);
}

TEST_F(InterruptedSaveTest, AFullDiskKeepsTheOldProfileAndTheNewOneIsSavedOnceThereIsRoom) {
    SwapDisk<InterruptedDisk>([] { throw engine::FileError("No space left on device"); });
    Play("press BuyItem\nwait 0.2\nbackground\nforeground\nbackground");
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("Error saving player info")));
    EXPECT_THAT(errors, testing::Each(testing::AnyOf(testing::HasSubstr("No space left on device"),
                                                     testing::EndsWith("All attempts to write failed"))));
    EXPECT_EQ(Saved(), CoinsAndBoards(1000, 3));

    SwapDisk<engine::DiskFileSystem>();
    Play("foreground\nbackground");
    EXPECT_EQ(Saved(), CoinsAndBoards(1000 - PRICE, 4));
}

// The player has chosen a pack in the sandbox store, which asks how it is to be paid.
class InterruptedPaymentTest : public InterruptedGameTest {
protected:
    static constexpr int PACK = 7'500;

    InterruptedPaymentTest() {
        options.launch.sandbox = true;
        options.framesPerSecond = 15;
        options.profile = {"TutorialCompleted=True"};
    }

    void ChooseAPack() {
        Play("until FrontUI\nwait 2.2\npress Shop\nwait 0.4\npress CoinsUI_shop\nwait 0.4\npress 001\nwait 0.4");
    }

    // One line for each order that the store has been paid for, whatever the game made of it.
    std::string Ledger() const {
        std::ifstream file(options.launch.dataFolder + "/sandbox/store-ledger.txt");
        return {std::istreambuf_iterator<char>(file), {}};
    }
    long Orders() const { return std::ranges::count(Ledger(), '\n'); }
};

TEST_F(InterruptedPaymentTest, KilledAtAnyStepOfAPaymentEveryPaidPackIsThereOnce) {
    int step = 0;
    for (bool isKilled = true; isKilled; ++step) {
        ChooseAPack();
        isKilled = IsKilledPlaying("press Pay\nwait 0.5\nbackground", step);
        Play("kill");
        Quit();
        Play("until FrontUI\nwait 1");
        EXPECT_EQ(State().profile.coins, PACK * Orders()) << "at step " << step;
        Quit();
    }
    // Each but the two that were killed while the store wrote its ledger was paid.
    EXPECT_GT(step, 5);
    EXPECT_EQ(Orders(), step - 2);
    EXPECT_THAT(Ledger(), testing::Not(testing::HasSubstr("unacknowledged")));
}

}  // namespace
}  // namespace dashmere
