#include <fstream>

#include "core/GameStats.h"
#include "engine/assets/Content.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "profile/OnlineSettings.h"
#include "support/app/MissionsPlayTest.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {
namespace {

using engine::DateTime;
using ::testing::Contains;
using ::testing::HasSubstr;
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
        const std::int64_t now = DateTime::UtcNow().unixSeconds();
        std::ofstream(options.onlineSettingsFile)
            << engine::Content::Instance().Read("content/server/events/" + example + ".txt") << "[event_start] "
            << now + start << "\n[event_end] " << now + end << '\n'
            << moreSettings;
        OnlineSettings::Instance().DownloadNow();
        Play("wait 0.2");
    }

    void ComeBack() { Play("background\nforeground\nwait 0.5"); }
};

TEST_F(EventPlayTest, EachKindStartsIsAnnouncedOnceAndEnds) {
    const std::pair<const char*, const char*> examples[] = {
        {"board", "for free"},    {"super_boxes", "Super Mystery Boxes"},   {"runner", "back in town"},
        {"jackpot", "1,500,000"}, {"mystery_powerup", "Mystery Power-ups"},
    };
    for (const auto& [example, text] : examples) {
        SCOPED_TRACE(example);
        Schedule(example, 2, 7);
        EXPECT_THAT(State().buttons, Not(Contains("Event")));
        Play("wait 2");
        EXPECT_THAT(State().buttons, Contains("Event"));

        ComeBack();
        EXPECT_THAT(State().texts, Contains(HasSubstr(text)));
        Play("back");
        ComeBack();
        EXPECT_EQ(State().popup, "");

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

    options.onlineSettingsFile.clear();
    Relaunch(DateTime::Now().AddSeconds(20));
    Play("press Start");
    EXPECT_EQ(State().profile.board, "board00");
}

TEST_F(EventPlayTest, TheTrackHasTheEventsPickups) {
    player().SetLastTimeEventPopupHasBeenForcedShown(DateTime::UtcNow().unixSeconds() + 9000);
    Schedule("super_boxes", -1, 9000);
    RunUntil([] { return GameStats::Instance().superMysteryBoxPickups > 0; }, "SuperMysteryBox");

    player().SetLastTimeEventPopupHasBeenForcedShown(DateTime::UtcNow().unixSeconds() + 9000);
    Schedule("mystery_powerup", -1, 9000);
    Relaunch(DateTime::Now());
    RunUntil([] { return static_cast<bool>(PickupAhead("MysteryPowerup")); });
}

}  // namespace
}  // namespace dashmere
