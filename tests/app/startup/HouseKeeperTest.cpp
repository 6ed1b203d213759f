/*
 * Tests the work done around a session: one-time steps and a settings refresh at start-up, a daily
 * report, and reminders scheduled when the game is paused or closed. Most tests add a HouseKeeper
 * to a fresh object, move a simulated clock and read back the profile, the recorded events or the
 * pending notifications. The storage tests also restart, or hold the disk back, to prove that a
 * note saying a step is done never outlives the step's result.
 */
#include <future>
#include <thread>

#include "app/startup/DailyReport.h"
#include "app/startup/HouseKeeper.h"
#include "engine/base/BorrowedServices.h"
#include "engine/device/Clock.h"
#include "engine/device/NotificationScheduler.h"
#include "engine/device/storage/FileWriter.h"
#include "engine/device/storage/Preferences.h"
#include "profile/OnlineSettings.h"
#include "profile/PlayerInfo.h"
#include "profile/Settings.h"
#include "support/common/RecordedAnalytics.h"
#include "support/engine/GuardedDisk.h"
#include "support/profile/ProfileTest.h"
#include "ui/navigation/StartUpLink.h"

namespace dashmere {
namespace {

using engine::DateTime;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// The memory disk, written in the background as on a phone whose device is busy: the writer waits until the disk is
// let go, so that what is posted meanwhile waits behind the work in hand. It notes the files in the order they land.
class BusyDisk final : public engine::GuardedDisk {
public:
    struct Landed {
        std::string name;
        std::string bytes;
    };

    explicit BusyDisk(engine::MemoryFileSystem& files) : GuardedDisk(files), _free(_letGo.get_future().share()) {}

    // A file counts as landed once it has its final name. Its bytes are read back at that moment,
    // because a later write may replace them.
    void Rename(Path from, Path to) override {
        Guarded([&] {
            _files.Rename(from, to);
            _landed.push_back({to.substr(to.rfind('/') + 1), _files.Read(to)});
        });
    }

    // Opens the disk for good. It may be called only once, since a promise takes a single value
    // and throws on a second.
    void LetGo() { _letGo.set_value(); }

    // Once the writer has nothing in hand.
    const std::vector<Landed>& landed() const { return _landed; }

private:
    // The writer takes the main thread's services, which meanwhile waits for it to finish.
    void Guard(const std::function<void()>& call) override {
        // The main thread must not wait here: it is the one that calls LetGo, so it would block
        // forever.
        if (std::this_thread::get_id() == _mainThread) return call();
        _free.wait();
        const engine::BorrowedServices borrowed(_services);
        call();
    }

    // This and the thread id are taken at construction, so the disk has to be made on the main
    // thread.
    engine::Services& _services = engine::Services::Current();
    std::thread::id _mainThread = std::this_thread::get_id();
    // Must stay declared before `_free`, whose initializer takes its future from this promise.
    std::promise<void> _letGo;
    std::shared_future<void> _free;
    std::vector<Landed> _landed;
};

class HouseKeeperTest : public ProfileTest {
protected:
    // Each call adds another HouseKeeper, so calling it twice plays two start-ups against the same
    // stored state.
    void StartUp() { engine::Object::Create("HouseKeeper")->AddComponent<HouseKeeper>(); }
    // The clock is set in UTC, so the offset is taken off to make `local` the time that the player
    // sees.
    void SetNow(DateTime local) { clock().SetUtcNow(local - clock().utcOffset); }

    static std::vector<std::string> PendingTimes() {
        std::vector<std::string> times;
        for (const auto& notification : engine::NotificationScheduler::Instance().pending()) {
            times.push_back((DateTime::UnixEpoch() + notification.sinceUnixEpoch).ToLocalTime().ToString());
        }
        return times;
    }

    // Reads the list between pausing and resuming, because coming back to the game has to clear
    // the reminders again.
    std::vector<std::string> TimesScheduledByAPause() {
        application().SetPaused(true);
        std::vector<std::string> times = PendingTimes();
        application().SetPaused(false);
        EXPECT_THAT(PendingTimes(), IsEmpty());
        return times;
    }
};

TEST_F(HouseKeeperTest, TheOneTimeStepsRunOnTheFirstStartUpOnly) {
    constexpr auto BOARD = Hoverboards::BoardType::board19;
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetWeeklyChallangeData("a,b,c,d,60");
    player.SetShouldShowDuelsBreadcrumb(true);
    StartUp();
    EXPECT_TRUE(player.isHoverboardUnlocked(BOARD));
    EXPECT_FALSE(player.shouldShowDuelsBreadcrumb());

    // Undoes both effects of the first start, so that a step which ran again would show.
    player.LockHoverboard(BOARD);
    player.SetShouldShowDuelsBreadcrumb(true);
    StartUp();
    EXPECT_FALSE(player.isHoverboardUnlocked(BOARD));
    EXPECT_TRUE(player.shouldShowDuelsBreadcrumb());
}

// The note that the board has been given is stored at once, so the board must be too.
TEST_F(HouseKeeperTest, TheBoardOfTheOneTimeFixIsSavedWithItsNote) {
    player().SetWeeklyChallangeData("a,b,c,d,60");
    player().Save();
    StartUp();
    // The restart leaves only what was stored, so a board that was unlocked just in memory would
    // be lost here.
    Restart();
    EXPECT_TRUE(player().isHoverboardUnlocked(Hoverboards::BoardType::board19));
}

// Were the note stored first, a kill between the two would leave the player without the board for good.
TEST_F(HouseKeeperTest, TheNoteOfTheBoardsFixLandsAfterTheBoardOnABusyDisk) {
    player().SetWeeklyChallangeData("a,b,c,d,60");
    player().Save();
    // Empties the writer before the disk is swapped. Otherwise the profile saved above could be
    // taken for the one that StartUp writes.
    engine::FileWriter::Instance().Finish();
    BusyDisk& disk = engine::ProvideNew<engine::FileSystem, BusyDisk>(files());
    // The first write keeps the writer at the closed disk while the second waits its turn. A
    // waiting preferences write that picked up the note would then land ahead of the profile,
    // which is the case under test.
    engine::Preferences::SetInt("Busy", 1);
    engine::Preferences::SetInt("Busy", 2);
    StartUp();
    disk.LetGo();
    engine::FileWriter::Instance().Finish();
    engine::FileWriter::Instance().Finish();

    const std::vector<BusyDisk::Landed>& landed = disk.landed();
    const auto profile =
        std::ranges::find_if(landed, [](const auto& file) { return file.name.starts_with("playerdata"); });
    // Without a profile among the files, the loop below would say nothing about the order.
    ASSERT_NE(profile, landed.end());
    for (auto file = landed.begin(); file != profile; ++file) {
        EXPECT_THAT(file->bytes, Not(HasSubstr("FixUnlockBoard19BoardIfNeeded"))) << file->name;
    }
    Restart();
    EXPECT_TRUE(player().isHoverboardUnlocked(Hoverboards::BoardType::board19));
}

// A kill just after the first start must not leave the note that it was done without what it did.
TEST_F(HouseKeeperTest, TheNoteOfTheFirstStartLandsAfterTheProfileItChanged) {
    player().SetShouldShowDuelsBreadcrumb(true);
    player().Save();
    StartUp();
    Restart();
    // Had the note survived without the profile, this start would skip the step and the breadcrumb
    // would still show. If both survived or both were lost, it is off by now.
    StartUp();
    EXPECT_FALSE(player().shouldShowDuelsBreadcrumb());
}

TEST_F(HouseKeeperTest, SettingsAreRefreshedAtStartUpAndThenOnlyWhenDue) {
    // The steps let the earlier download end, so that a download seen afterwards is a new one.
    const auto refreshesAfter = [&](double seconds) {
        Step(10);
        application().Step(seconds);
        StartUpLink::Instance().OnRefreshAllowed();
        return OnlineSettings::Instance().isDownloading();
    };
    SetOnlineSettings({{"refreshinterval", "600"}});
    StartUp();
    EXPECT_TRUE(OnlineSettings::Instance().isDownloading());
    EXPECT_FALSE(refreshesAfter(590));
    // The wait counts from the last refresh, not from the refused attempt: 590 and 20 seconds
    // together pass the 600.
    EXPECT_TRUE(refreshesAfter(20));

    // "5" is a number but too short to accept, and "abc" is none. Both fall back to an interval of
    // about an hour: not yet due after 3500 seconds, due after 200 more.
    for (const char* unusable : {"5", "abc"}) {
        SetOnlineSettings({{"refreshinterval", unusable}});
        EXPECT_FALSE(refreshesAfter(3500)) << unusable;
        EXPECT_TRUE(refreshesAfter(200)) << unusable;
        EXPECT_THAT(TakeErrors(), ::testing::Contains(::testing::HasSubstr("refresh interval")));
    }
}

TEST_F(HouseKeeperTest, TheDailyReportIsSentOnceADayWhateverTheStoredDate) {
    const std::string reminders = "State of reminders [Enabled=False]";
    const std::string coins = "Daily report of coins [Amount=0 - 1000]";
    // Days are counted by date, not by hours: from 23:00 on 30 December to noon on 2 January is
    // about two and a half days but gives 3, and 23:59 the evening before gives 1. A date years
    // back or in the future sends the report without the count.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"2013-12-30 23:00:00", {reminders, coins, "Days passed since last play [Result=3]"}},
        {"2014-01-01 23:59:00", {reminders, coins, "Days passed since last play [Result=1]"}},
        {"2011-06-01 12:00:00", {reminders, coins}},
        {"2014-06-01 12:00:00", {reminders, coins}},
        {"2013-01-02 12:00:00", {}},
        {"", {}},
        {"2/1/2014 noon", {}},
    };
    SetNow(DateTime(2014, 1, 2, 12));
    for (const auto& [lastPlay, events] : cases) {
        const RecordedAnalytics& analytics = RecordedAnalytics::Provide();
        PlayerInfo::Instance().SetLastPlayDate(lastPlay);
        DailyReport::PostFlurryEventsOnceADay();
        // The second call on the same day must add nothing to the events.
        DailyReport::PostFlurryEventsOnceADay();
        EXPECT_EQ(analytics.events, events) << lastPlay;
        // Even an empty or unreadable date is replaced by one that parses, so the next day's
        // report can work from it.
        EXPECT_TRUE(DateTime::Parse(PlayerInfo::Instance().lastPlayDate())) << lastPlay;
    }
}

TEST(DailyReportTest, BalancesFallIntoBands) {
    // A band includes its upper end: 10000 still belongs to 9000 - 10000, and one coin more moves
    // to the next, wider band. Negative balances join the lowest band, and above three million
    // there is just one.
    const std::pair<int, const char*> cases[] = {
        {-5, "0 - 1000"},
        {2500, "2000 - 3000"},
        {10'000, "9000 - 10000"},
        {10'001, "10000 - 20000"},
        {3'000'000, "2500000 - 3000000"},
        {3'000'001, "3000000+"},
    };
    for (const auto& [coins, band] : cases) EXPECT_EQ(DailyReport::CoinBand(coins), band);
}

TEST_F(HouseKeeperTest, TheVideoReminderIsForTheEveningAfterTheLastVideo) {
    SetNow(DateTime(2014, 3, 1, 12));
    StartUp();
    EXPECT_THAT(TimesScheduledByAPause(), IsEmpty()) << "the option is off at first";
    Settings::SetOptionReminder(true);
    EXPECT_THAT(TimesScheduledByAPause(), ElementsAre("2014-03-02 19:00:00"));

    // A video on the 14th puts the reminder at 19:00 on the 15th, which is still ahead at 10:00
    // that day. At 20:00 it has passed, and no later evening takes its place.
    PlayerInfo::Instance().SetLastTimeAVideoForKeysWasSeen(DateTime(2014, 3, 14, 9));
    SetNow(DateTime(2014, 3, 15, 10));
    EXPECT_THAT(TimesScheduledByAPause(), ElementsAre("2014-03-15 19:00:00"));
    for (const DateTime tooLate : {DateTime(2014, 3, 15, 20), DateTime(2014, 3, 16, 10)}) {
        SetNow(tooLate);
        EXPECT_THAT(TimesScheduledByAPause(), IsEmpty());
    }
}

TEST_F(HouseKeeperTest, ClosingSchedulesEachReminderOnceUnlessTheServerForbidsThem) {
    SetNow(DateTime(2014, 3, 15, 12));
    StartUp();
    Settings::SetOptionReminder(true);
    PlayerInfo::Instance().InitDailyWord("A", 21 * 3600);
    PlayerInfo::Instance().PickedupLetter('A');

    SetOnlineSettings({{"enable_local_notifications", "false"}});
    EXPECT_THAT(TimesScheduledByAPause(), IsEmpty());

    // Only a clear "false" forbids reminders. A value that cannot be converted leaves them allowed
    // and logs a warning.
    SetOnlineSettings({{"enable_local_notifications", "maybe"}});
    application().Close();
    // ElementsAre accepts no extras, so closing must not schedule either reminder twice.
    ASSERT_THAT(PendingTimes(), ElementsAre("2014-03-16 17:00:00", "2014-03-16 19:00:00"));
    EXPECT_THAT(engine::NotificationScheduler::Instance().pending()[0].message, ::testing::HasSubstr("750"));
    EXPECT_THAT(TakeWarnings(), ::testing::Contains("Unable to convert 'maybe'."));
}

}  // namespace
}  // namespace dashmere
