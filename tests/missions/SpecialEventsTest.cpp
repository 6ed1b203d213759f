/*
 * Drives special events through the online settings that announce them and checks when they run,
 * what they offer and what they leave behind. Announce writes a window around the present moment;
 * DZEventsManager reads it afresh at each question, while StartEventTimer arms the timers behind
 * the started and finished notifications. Trial boards add state of their own in the player, which
 * BeginTrial sets up and RestoreBoardAfterEventIfNeeded undoes.
 */
#include "engine/base/time/Time.h"
#include "missions/MissionPorts.h"
#include "missions/events/DZEventsLabelTimer.h"
#include "missions/events/DZEventsManager.h"
#include "missions/events/DZEventsPopup.h"
#include "support/profile/ProfileTest.h"

namespace dashmere {
namespace {

using Board = Hoverboards::BoardType;
using Events = DZEventsManager;
using ::testing::ElementsAre;

class SpecialEventsTest : public ProfileTest {
protected:
    SpecialEventsTest() { ProvideMissionPorts(); }

    // The start and the end are in seconds from now.
    static void Announce(const std::string& type, const std::string& value, int start = -60, int end = 60) {
        // The stamps are fixed when Announce is called, so a clock moved afterwards runs into the
        // window or out of it.
        const auto stamp = [](int seconds) {
            return std::to_string(engine::DateTime::UtcNow().unixSeconds() + seconds);
        };
        SetOnlineSettings(
            {{"event_type", type}, {"event_value", value}, {"event_start", stamp(start)}, {"event_end", stamp(end)}});
    }

    // Puts the player in the middle of a trial: board05 is in use, board00 is remembered for the
    // way back, and the event is noted by its end and its item. Announce has to come first,
    // because the end is read from the current event.
    static void BeginTrial(const std::string& spelling) {
        Announce("SpecialPowerBoard", spelling);
        player().SetPreviousHoverboard(Board::board00);
        player().SetCurrentHoverboard(Board::board05);
        player().SetShouldRestoreAfterEvent(true);
        player().SetLastEventID(Events::EndTimestampForCurrentEventType());
        player().SetLastEventItemID(spelling);
    }
};

TEST_F(SpecialEventsTest, AnEventRunsOnlyInsideItsWindowAndWithSomethingToOffer) {
    using enum DZEventType;
    // A type may be given by name in any case or by number, but neither in part nor beyond the
    // known values. Both ends of the window are exclusive: an event that starts this very second
    // or ends this very second is not running. An item that is unknown, missing or not one to
    // offer turns the event off.
    const struct {
        const char* type;
        const char* value;
        int start, end;
        DZEventType expected;
    } cases[] = {
        {"biggerjackpot", "", -1, 1, BiggerJackpot},
        {"5", "", -1, 1, MysteryPowerup},
        {"BiggerJackpot", "", 0, 1, None},
        {"BiggerJackpot", "", -1, 0, None},
        {"Bigger", "", -1, 1, None},
        {"6", "", -1, 1, None},
        {"SpecialPowerBoard", "BOARD05", -1, 1, SpecialPowerBoard},
        {"SpecialPowerBoard", "board00", -1, 1, None},
        {"SpecialPowerBoard", "99", -1, 1, None},
        {"SpecialPowerBoard", "", -1, 1, None},
        {"ExpiredLimitedCharacter", "runner16", -1, 1, ExpiredLimitedCharacter},
        {"ExpiredLimitedCharacter", "runner00", -1, 1, None},
    };
    for (const auto& [type, value, start, end, expected] : cases) {
        Announce(type, value, start, end);
        EXPECT_EQ(Events::ActiveEventType(), expected) << type << ' ' << value << ' ' << start << ' ' << end;
        EXPECT_EQ(Events::TimeLeftInSeconds(), expected == None ? 0 : end);
    }
    // An end that is not a number, with no start beside it, means no event rather than an endless
    // one.
    SetOnlineSettings({{"event_type", "BiggerJackpot"}, {"event_end", "soon"}});
    EXPECT_EQ(Events::ActiveEventType(), None);
}

TEST_F(SpecialEventsTest, TheEventsRunnerIsOnOfferHoweverItIsSpelt) {
    EXPECT_FALSE(player().isCharacterActive(Characters::CharacterType::runner16));
    Announce("ExpiredLimitedCharacter", "RUNNER16");
    EXPECT_TRUE(player().isCharacterActive(Characters::CharacterType::runner16));
}

TEST_F(SpecialEventsTest, TheStartAndTheEndAreEachAnnouncedOnceAndWhenTheyAreTrue) {
    std::vector<DZEventType> seen;
    // What is active is noted at the moment of the notification. A start announced too early would
    // be recorded as None, and an end announced too early as SuperMysteryBox.
    const auto look = [&] { seen.push_back(Events::ActiveEventType()); };
    SpecialEvents::Instance().OnEventStarted.Add(look);
    SpecialEvents::Instance().OnEventFinished.Add(look);
    Announce("SuperMysteryBox", "", 2, 5);

    // The celebration runs the game clock at four times its speed.
    engine::Time::SetScale(4);
    // Eight rounds of 1.3 seconds make 10.4, well past the end at 5. The timers are armed again in
    // each round, before, during and after the event, and must not repeat a notification. At this
    // speed a wait of 2 seconds on the game clock would be over after half a second.
    for (int second = 0; second < 8; ++second) {
        Events::Instance().StartEventTimer();
        Run(1.3);
    }
    EXPECT_THAT(seen, ElementsAre(DZEventType::SuperMysteryBox, DZEventType::None));
}

// The timers that the return replaces are gone only at the frame's end, and they too see that the moment has come.
TEST_F(SpecialEventsTest, AStartAndAnEndThatPassInTheBackgroundAreEachAnnouncedOnceOnTheReturn) {
    int starts = 0;
    int ends = 0;
    SpecialEvents::Instance().OnEventStarted.Add([&] { ++starts; });
    SpecialEvents::Instance().OnEventFinished.Add([&] { ++ends; });
    Announce("MysteryPowerup", "", 5, 10);
    Events::Instance().StartEventTimer();
    Run(1);

    // Away, the game's clock stands still while the day goes on; the return arms the timers again.
    clock().Skip(engine::TimeSpan::FromSeconds(30));
    // 31 seconds after the announcement both the start at 5 and the end at 10 have gone by, so
    // both are due at once.
    Events::Instance().StartEventTimer();
    Run(1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);

    // Armed once more after everything is over, the timers must stay silent.
    Events::Instance().StartEventTimer();
    Run(10);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(SpecialEventsTest, ATrialBoardGoesBackWhenItsEventIsOver) {
    // The item is remembered as it was spelt in the settings, so each spelling has to be
    // recognised as the same board; otherwise the first restore would take it away during its own
    // event.
    for (const char* spelling : {"board05", "Board05", "5"}) {
        SCOPED_TRACE(spelling);
        BeginTrial(spelling);
        Events::RestoreBoardAfterEventIfNeeded();
        EXPECT_TRUE(Events::CurrentlySelectedItemMatchesEventItem());

        // The new event differs in its type and also in its end, 120 seconds from now instead of
        // 60, so the trial on record is no longer the current one.
        Announce("SuperMysteryBox", "", -60, 120);
        Events::RestoreBoardAfterEventIfNeeded();
        EXPECT_EQ(player().currentHoverboard(), Board::board00);
        EXPECT_FALSE(player().shouldRestoreAfterEvent());
    }
}

TEST_F(SpecialEventsTest, ABoardThatWasBoughtDuringItsTrialIsKept) {
    BeginTrial("board05");
    player().UnlockHoverboard(Board::board05);
    Events::RestoreBoardAfterEventIfNeeded();
    EXPECT_TRUE(player().isHoverboardUnlocked(Board::board05));
    EXPECT_EQ(player().currentHoverboard(), Board::board05);
}

TEST_F(SpecialEventsTest, TheButtonCountsHoursAndThenMinutes) {
    // Only whole units count: 7199 seconds are a second short of two hours and read as 1 hr, and
    // 119 seconds read as 1 min.
    for (const auto& [seconds, text] : {std::pair{7200, "2 hrs"}, {7199, "1 hr"}, {3599, "59 mins"}, {119, "1 min"}}) {
        Announce("BiggerJackpot", "", -1, seconds);
        EXPECT_EQ(DZEventsLabelTimer::TimeLeftText(), text);
    }
}

TEST_F(SpecialEventsTest, APlacementThatDoesNotParseFallsBack) {
    // A placement needs three numbers, with spaces allowed around them. One bad part discards all
    // of it, so the 1 and the 3 of the last entry are not mixed with the fallback.
    SetOnlineSettings({{"good", "1, 2.5,-3"}, {"short", "1,2"}, {"bad", "1,two,3"}});
    const engine::Vec3 fallback(7);
    EXPECT_EQ(DZEventsPopup::VerifySettingOnline("good", fallback), engine::Vec3(1, 2.5f, -3));
    EXPECT_EQ(DZEventsPopup::VerifySettingOnline("short", fallback), fallback);
    EXPECT_EQ(DZEventsPopup::VerifySettingOnline("bad", fallback), fallback);
    EXPECT_EQ(TakeWarnings().size(), 1u);
}

}  // namespace

}  // namespace dashmere
