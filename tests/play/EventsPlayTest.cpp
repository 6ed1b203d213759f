/*
 * Plays the game by script to check that timed events, and the hunt's tokens, begin and end on
 * time. The fixture writes an event with its start and end into a settings file and has
 * OnlineSettings download it; a test then returns from the background to meet the popup, or lets
 * the bot run and notes when pickups arrive. Events go by the clock and runs are measured in
 * session seconds, so the tests convert one into the other before comparing. Relaunch gives a test
 * a fresh run, on another day if need be.
 */
#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "core/Game.h"
#include "core/GameStats.h"
#include "engine/assets/Content.h"
#include "engine/device/Clock.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "profile/OnlineSettings.h"
#include "support/app/MissionsPlayTest.h"
#include "ui/navigation/UIScreenController.h"
#include "world/pickups/spawning/PickupManager.h"
#include "world/pickups/spawning/SpawnPoint.h"

namespace dashmere {
namespace {

using engine::DateTime;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Each;
using ::testing::Gt;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Lt;
using ::testing::Not;

class EventPlayTest : public MissionsPlayTest {
protected:
    EventPlayTest() {
        options.onlineSettingsFile = options.launch.dataFolder + "/event.txt";
        std::ofstream(options.onlineSettingsFile).flush();
        GoToFront();
    }

    // Has the server give one of the example events, from and until so many seconds ahead.
    void Schedule(const std::string& example, int start, int end, const std::string& moreSettings = "") {
        // A negative offset lies in the past: a start of -1 gives an event that is already
        // running.
        const std::int64_t now = DateTime::UtcNow().unixSeconds();
        Serve(example, now + start, now + end, moreSettings);
    }

    // The same, between two moments in seconds since 1970.
    void Serve(const std::string& example, std::int64_t start, std::int64_t end, const std::string& moreSettings = "") {
        // Each call truncates the file, so the new event replaces the former one whole. The stream
        // is a temporary that closes at the end of this statement, which puts the text on disk
        // before the download reads it.
        std::ofstream(options.onlineSettingsFile)
            << engine::Content::Instance().Read("content/server/events/" + example + ".txt") << "[event_start] "
            << start << "\n[event_end] " << end << '\n'
            << moreSettings;
        OnlineSettings::Instance().DownloadNow();
        Play("wait 0.2");
    }

    void ComeBack() { Play("background\nforeground\nwait 0.5"); }

    using Things = std::set<const engine::Object*>;

    // Lets the bot run for so long, and gives the seconds at which something of those came onto the track.
    std::vector<double> ArrivalsWhileRunning(double seconds, const std::function<Things()>& onTrack) {
        // Looks at the track after every half second of running and calls a thing new when its
        // address was not there at the look before. What is there at the start is therefore no
        // arrival, several new things in one look give one entry, and the time noted is that of
        // the look. The old addresses are only compared, never followed.
        std::vector<double> arrivals;
        Things before = onTrack();
        for (const double end = session().seconds() + seconds; session().seconds() < end;) {
            Play("autoplay 0.5");
            // A dead bot meets no more pickups, and its empty list could pass for an event that
            // placed nothing.
            if (Game::Instance().isDead) throw std::runtime_error("the bot died");
            const Things now = onTrack();
            if (std::ranges::any_of(now, [&](const auto* thing) { return !before.contains(thing); }))
                arrivals.push_back(session().seconds());
            before = now;
        }
        return arrivals;
    }

    // Of the pickups that the events and the hunt have placed.
    static Things Placed(std::string_view name) {
        Things placed;
        for (const auto& pickup : PickupManager::Instance().object().Find("ActiveObjects")->children()) {
            if (pickup->name().starts_with(name)) placed.insert(pickup.get());
        }
        return placed;
    }

    static Things SuperBoxes() { return Placed("SuperMysteryBox"); }
    static Things HuntTokens() { return Placed("HuntToken"); }

    static Things MysteryPowerups() {
        Things powerups;
        // These are not among the placed pickups: a spawn point refers to its own mystery
        // power-up, which counts as on the track while it is active.
        for (const auto& point : engine::Scene::FindAll<SpawnPoint>()) {
            if (point->mysteryPowerup->activeInHierarchy()) powerups.insert(point->mysteryPowerup.get());
        }
        return powerups;
    }
};

TEST_F(EventPlayTest, EachKindStartsIsAnnouncedOnceAndEnds) {
    const std::pair<const char*, const char*> examples[] = {
        {"board", "for free"},    {"super_boxes", "Super Mystery Boxes"},   {"runner", "back in town"},
        {"jackpot", "1,500,000"}, {"mystery_powerup", "Mystery Power-ups"},
    };
    for (const auto& [example, text] : examples) {
        SCOPED_TRACE(example);
        // The button must be missing 0.2 seconds after this and there at 2.2, past the start at 2.
        // The two returns bring the time to at least 3.2, and the wait of 4 to at least 7.2, past
        // the end at 7.
        Schedule(example, 2, 7);
        EXPECT_THAT(State().buttons, Not(Contains("Event")));
        Play("wait 2");
        EXPECT_THAT(State().buttons, Contains("Event"));

        ComeBack();
        EXPECT_THAT(State().texts, Contains(HasSubstr(text)));
        Play("back");
        ComeBack();
        EXPECT_EQ(State().popup, "");

        // The popup is left open over the end, so the event has to close it as well as take its
        // button away.
        Play("press Event\nuntil EventsPopup 1\nwait 4");
        EXPECT_EQ(State().popup, "");
        EXPECT_THAT(State().buttons, Not(Contains("Event")));
    }
}

TEST_F(EventPlayTest, ASecondEventShowsItsOwnModel) {
    const auto shownMeshes = [] {
        std::vector<const engine::Mesh*> meshes;
        for (const auto& part :
             UIScreenController::Instance().MenuElements3D->GetComponentsInChildren<engine::MeshRenderer>())
            meshes.push_back(part->mesh.get());
        return meshes;
    };
    Schedule("board", -1, 100);
    ComeBack();
    const auto first = shownMeshes();
    Play("back");

    Schedule("board", -1, 200, "[event_value] board05");
    ComeBack();
    // The same number of meshes means that the new model took the first one's place instead of
    // joining it.
    EXPECT_EQ(shownMeshes().size(), first.size());
    EXPECT_NE(shownMeshes(), first);
}

TEST_F(EventPlayTest, ThePopupLeadsToWhatIsOnOffer) {
    const std::pair<const char*, const char*> offers[] = {{"runner", "Back in town!"},
                                                          {"jackpot", "What could be inside?"}};
    for (int end = 100; const auto& [example, text] : offers) {
        Schedule(example, -1, ++end);
        ComeBack();
        Play("press GoTo\nwait 0.5");
        EXPECT_THAT(State().texts, Contains(text)) << example;
        Play("press Front\nwait 0.5");
    }
}

TEST_F(EventPlayTest, ATrialBoardIsRiddenOnlyUntilTheEnd) {
    Schedule("board", -1, 20, "[event_value] BOARD07");
    ComeBack();
    Play("press GoTo\nuntil BoardScreen\nwait 1\npress Action\nwait 1");
    EXPECT_EQ(State().profile.board, "board07");

    // With no settings file the next launch is not served the event again, and 20 seconds from now
    // its window has closed. Starting a run must then put the player back on board00.
    options.onlineSettingsFile.clear();
    Relaunch(DateTime::Now().AddSeconds(20));
    Play("press Start");
    EXPECT_EQ(State().profile.board, "board00");
}

// The settings come while the runner is on its way, for an event that ends or begins in the middle of the run.
TEST_F(EventPlayTest, SuperBoxesArePlacedOnlyWhileTheirEventRuns) {
    // The first event is under way and ends after 200 seconds; the second begins after 60 and ends
    // after 260. The runs last end + 240, so 440 and 500 seconds, which leaves a long stretch
    // where a late box would be caught.
    const std::pair<int, int> windows[] = {{-1, 200}, {60, 260}};
    for (const auto& [start, end] : windows) {
        SCOPED_TRACE(start);
        Play("press Start\nwait 2.5");
        const double now = session().seconds();
        Schedule("super_boxes", start, end);
        const std::vector<double> placed = ArrivalsWhileRunning(end + 240, SuperBoxes);
        // Each accepts an empty list, so without this line a run that met no boxes would pass.
        EXPECT_THAT(placed, Not(IsEmpty()));
        EXPECT_THAT(placed, Each(AllOf(Gt(now + start), Lt(now + end))));
        Relaunch(DateTime::Now());
    }
}

// The pause stops the game's time but not the day's. Out of the hunt's season, no token that the runner meets has the
// boxes looked at again.
TEST_F(EventPlayTest, AnEventThatBeginsOrEndsDuringThePauseHasDoneSoWhenTheRunGoesOn) {
    const auto pauseForTenMinutes = [this] { Play("press Pause\nwait 600\npress Resume\nwait 2"); };
    Relaunch(DateTime(2024, 6, 15, 12));
    Play("press Start\nwait 2.5");
    Schedule("super_boxes", -1, 300);
    pauseForTenMinutes();
    // The end at 300 fell inside the pause of 600. Measured by the game's time, the event would
    // still have nearly all its 300 seconds left, and this run would meet its boxes.
    EXPECT_THAT(ArrivalsWhileRunning(350, SuperBoxes), IsEmpty());

    Relaunch(DateTime::Now());
    Play("press Start\nwait 2.5");
    Schedule("super_boxes", 300, 9000);
    pauseForTenMinutes();
    // A run of 250 seconds is shorter than the 300 until the start, so boxes can come only if the
    // pause has counted.
    EXPECT_THAT(ArrivalsWhileRunning(250, SuperBoxes), Not(IsEmpty()));
}

// The shop holds the game's time too.
TEST_F(EventPlayTest, AnEventThatEndsWhileTheShopIsOpenHasEndedInTheNextRun) {
    Relaunch(DateTime(2024, 6, 15, 12));
    Schedule("super_boxes", -1, 300);
    Play("press Shop\nwait 600\nback\nwait 1\npress Start\nwait 2.5");
    EXPECT_THAT(ArrivalsWhileRunning(350, SuperBoxes), IsEmpty());
}

// The way back goes through the pause.
TEST_F(EventPlayTest, TheMysteryPowerupEndsWithItsEventThoughTheGameIsAwayThen) {
    Play("press Start\nwait 2.5");
    Schedule("mystery_powerup", -1, 600);
    const DateTime end = DateTime::UtcNow().AddSeconds(600);
    RunUntil([] { return !MysteryPowerups().empty(); });

    // Waits out what is left of the event and ten seconds more: if the first power-up took 100
    // seconds to turn up, about 510.
    Play(fmt::format("background\nwait {}\nforeground\nwait 2\npress Play",
                     (end - DateTime::UtcNow()).totalSeconds() + 10));
    const double back = session().seconds();
    // The second of slack covers the first looks after the return. An empty list passes too.
    EXPECT_THAT(ArrivalsWhileRunning(600, MysteryPowerups), Each(Lt(back + 1)));
}

// The settings turn the event that runs into another one, for the same hours.
TEST_F(EventPlayTest, TheMysteryPowerupLeavesTheTrackWhenItsEventBecomesAnother) {
    Play("press Start\nwait 2.5");
    const std::int64_t start = DateTime::UtcNow().unixSeconds() - 1;
    Serve("mystery_powerup", start, start + 9000);
    RunUntil([] { return !MysteryPowerups().empty(); });

    Serve("super_boxes", start, start + 9000);
    const double changed = session().seconds();
    EXPECT_THAT(ArrivalsWhileRunning(300, MysteryPowerups), Each(Lt(changed + 1)));
}

// The hunt's season ends, and begins, in the middle of a run.
TEST_F(EventPlayTest, HuntTokensArePlacedOnlyWhileAPeriodRuns) {
    const auto runOver = [this](DateTime midnight) {
        // About 87 of the 240 seconds run fall before midnight and the rest after it.
        Relaunch(midnight.AddSeconds(-90));
        Play("press Start\nwait 2.5");
        // Puts midnight on the session's scale: with 40 seconds on the session and 87 to go, it
        // falls at 127.
        const double atMidnight = session().seconds() + (midnight - DateTime::Now()).totalSeconds();
        return std::pair{atMidnight, ArrivalsWhileRunning(240, HuntTokens)};
    };
    options.profile.emplace_back("SpecialChallengeData=2014-02-01 00:00:00,0,0,3,0");
    const auto [end, placedUntilAfterTheEnd] = runOver(DateTime(2014, 3, 27));
    EXPECT_THAT(placedUntilAfterTheEnd, Each(Lt(end)));
    EXPECT_THAT(State().texts, Not(Contains(HasSubstr("/40"))));

    const auto [start, placedFromBeforeTheStart] = runOver(DateTime(2014, 2, 1));
    EXPECT_THAT(placedFromBeforeTheStart, Not(IsEmpty()));
    EXPECT_THAT(placedFromBeforeTheStart, Each(Gt(start)));
    EXPECT_THAT(State().texts, Contains(HasSubstr("/25")));
}

// The player puts the clock back into a season that has ended, and the season ends again in the middle of a run.
TEST_F(EventPlayTest, TheHuntEndsAgainForAPlayerWhoPutsTheClockBack) {
    const DateTime end(2014, 3, 27);
    options.profile.emplace_back("SpecialChallengeData=2014-02-01 00:00:00,0,0,3,0");
    Relaunch(end.AddDays(1));
    Play("background");
    auto& clock = dynamic_cast<engine::SimulatedClock&>(engine::Clock::Instance());
    // The season's end is in local time and the clock takes UTC, so the offset comes off: two
    // hours ahead of UTC, 23:58:30 is set as 21:58:30. This happens while the game is in the
    // background, so it meets the new time on its return.
    clock.SetUtcNow(end.AddSeconds(-90) - clock.utcOffset);
    Play("foreground\nwait 1\npress Start\nwait 2.5");

    const double atTheEnd = session().seconds() + (end - DateTime::Now()).totalSeconds();
    const std::vector<double> placed = ArrivalsWhileRunning(240, HuntTokens);
    // Tokens have to appear at all, which shows that the season had begun again; only then does
    // their stopping prove anything.
    EXPECT_THAT(placed, Not(IsEmpty()));
    EXPECT_THAT(placed, Each(Lt(atTheEnd)));
    EXPECT_THAT(State().texts, Not(Contains(HasSubstr("/40"))));
}

TEST_F(EventPlayTest, TheTrackHasTheEventsPickups) {
    player().SetLastTimeEventPopupHasBeenForcedShown(DateTime::UtcNow().unixSeconds() + 9000);
    Schedule("super_boxes", -1, 9000);
    RunUntil([] { return GameStats::Instance().superMysteryBoxPickups > 0; }, "SuperMysteryBox");

    player().SetLastTimeEventPopupHasBeenForcedShown(DateTime::UtcNow().unixSeconds() + 9000);
    Schedule("mystery_powerup", -1, 9000);
    // The settings file still holds the mystery event, so the fresh run has it from the start.
    Relaunch(DateTime::Now());
    RunUntil([] { return static_cast<bool>(PickupAhead("MysteryPowerup")); });
}

}  // namespace
}  // namespace dashmere
