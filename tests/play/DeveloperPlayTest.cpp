/*
 * Exercises the developer's tools in a running game: the nested debug menu, the shortcut keys,
 * screenshots, logged events, scene reloads and reminders. Tests set their options, call Begin to
 * reach the front screen and start recording the log, then use Press for menu paths and Play for
 * keys and touches. Results are read from State, from the recorded lines or from files in the data
 * folder. The game must close before the fixture's members go, because it still writes to the
 * recorded log.
 */
#include <filesystem>

#include "core/Game.h"
#include "core/GameStats.h"
#include "engine/base/Log.h"
#include "engine/base/text/Text.h"
#include "engine/device/Device.h"
#include "engine/device/NotificationScheduler.h"
#include "engine/device/storage/FileSystem.h"
#include "engine/device/storage/Preferences.h"
#include "engine/gui/GuiCanvas.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "platform/developer/DebugMenu.h"
#include "profile/PlayerInfo.h"
#include "profile/Settings.h"
#include "support/app/PlayTest.h"
#include "world/scenery/theme/ThemeManager.h"

namespace dashmere {
namespace {

using engine::Camera;
using engine::Image;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class DeveloperPlayTest : public PlayTest {
public:
    DeveloperPlayTest() {
        options.launch.developer = true;
        options.framesPerSecond = 30;
        options.profile = {"TutorialCompleted=True"};
    }

    // The game logs as it closes.
    ~DeveloperPlayTest() override { Quit(); }

protected:
    // Lines are recorded from here on whatever their level, so a test can't look for messages from
    // the start-up. Options have to be set before this call, as its Play starts the game.
    void Begin() {
        Play("until FrontUI\nwait 1");
        engine::Log::SetPrintedLevel(engine::LogLevel::Warning);
        engine::Log::OnMessage().Add([this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    }

    // Presses the buttons of a path such as "> Camera/Tiled screenshot".
    void Press(const std::string& path) {
        // "> Camera/Tiled screenshot" presses "> Camera", waits 0.1 seconds for the page to
        // change, then presses "Tiled screenshot". A label that itself contains a slash can't be
        // reached this way.
        for (const std::string& text : engine::Split(path, '/')) Play("press " + text + "\nwait 0.1");
    }

    static std::string PathOf(const std::string& file) { return engine::Device::Instance().dataFolder + "/" + file; }
    // value() throws when the file does not decode as an image, so a damaged screenshot fails the
    // test here.
    static Image Shot(const std::string& file) {
        return Image::Decode(engine::FileSystem::Instance().Read(PathOf(file))).value();
    }

    // The handler added in Begin holds this fixture's pointer, and the destructor quits the game
    // while this vector still exists.
    std::vector<std::string> log;
};

TEST_F(DeveloperPlayTest, APlayerReachesNoneOfIt) {
    options.launch.developer = false;
    Begin();
    const std::size_t cameras = Camera::All().size();
    // For a developer this key hides the interface. Here it must change nothing: the number of
    // cameras stays the same and no menu is created.
    Play("key f8");
    EXPECT_EQ(Camera::All().size(), cameras);
    EXPECT_FALSE(DebugMenu::isInstanced());
}

// With the interface hidden no camera draws the carousels' badges, which then wait where they are.
TEST_F(DeveloperPlayTest, TheInterfaceHidesAndComesBackOverTheCarousels) {
    Begin();
    for (const char* carousel : {"Me", "Boards"}) {
        Play(std::string("press ") + carousel + "\nwait 1\nkey f8\nwait 0.2");
        EXPECT_THAT(State().buttons, Not(Contains("Front")));
        Play("key f8\nwait 0.2");
        EXPECT_THAT(State().buttons, Contains("Front"));
    }
}

TEST_F(DeveloperPlayTest, TheMenuNestsRunsItsItemsAndKeepsItsTouchesFromTheGame) {
    Begin();
    Press("DebugMenu/> Veltro/> Quality Settings");
    // The button's label is its current setting, so each press has to name what the one before
    // left behind: 4x, 8x, 0x, 2x, and back to 4x.
    Press("Anti-Aliasing (4x)/Anti-Aliasing (8x)/Anti-Aliasing (0x)/Anti-Aliasing (2x)");
    EXPECT_THAT(State().buttons, Contains("Anti-Aliasing (4x)"));

    // A key written just to see it vanish when the menu deletes the preferences.
    engine::Preferences::SetInt("Mark", 1);
    Press("< Back/> Delete Prefbox/Yes I'm sure/< Back/< Back/< Close");
    EXPECT_FALSE(engine::Preferences::HasKey("Mark"));

    Press("DebugMenu/> Profile/Mission set 28");
    EXPECT_EQ(PlayerInfo::Instance().currentMissionSet(), 28);
    // Running the item closes the menu, so it is opened again before the scripts are stopped.
    Press("DebugMenu/> Scripts/Stack trace/DebugMenu/Stop scripts");
    EXPECT_THAT(log, Contains("I was disabled!!"));
    // A touch that fell through the menu to the game's own buttons could have left the front
    // screen by now.
    EXPECT_EQ(State().screen, "FrontUI");

    Press("DebugMenu/> Scripts/Trophies screen");
    EXPECT_EQ(State().screen, "TrophiesScreen");
}

TEST_F(DeveloperPlayTest, TheKeysActAndTheRunnersEventsAreLogged) {
    Begin();
    const engine::Ref<Camera> camera = Camera::Main();
    // Kept from before the first key, to compare with what the second key restores.
    const std::uint32_t mask = camera->cullingMask.bits;
    Play("key c");
    // 2048 is bit 11 alone, so the camera draws a single layer.
    EXPECT_EQ(camera->cullingMask.bits, 2048u);
    Play("key v");
    EXPECT_EQ(camera->cullingMask.bits, mask);

    // The handler may still be called while the game closes, after this test's locals are gone, so
    // it shares ownership of the counter.
    const auto themes = std::make_shared<int>();
    ThemeManager::Instance().OnChangeTheme.Add([themes](const Theme*) { ++*themes; });
    Play("key t\nkey f8");
    EXPECT_EQ(*themes, 1);
    EXPECT_THAT(State().buttons, Not(Contains("Start")));

    // A head start is for a run: in the menu it would fly the runner away from the front screen.
    Play("key f8\nkey n\nwait 1");
    EXPECT_EQ(State().run.z, 0);
    // The same key that did nothing in the menu starts the jetpack once a run is under way.
    Play("press Start\nwait 3\nkey up\nwait 0.2");
    EXPECT_THAT(log, Contains("Character.OnJump"));
    Play("key n\nwait 1");
    EXPECT_EQ(State().run.state, "jetpack");
}

// Swipes are measured with the game's camera, also while the developer has switched it off.
TEST_F(DeveloperPlayTest, TheRunHearsSwipesWithTheWorldHidden) {
    Begin();
    Play("press Start\nwait 3");
    Press("DebugMenu/> Camera/Hide the world");
    // If the swipe went unheard, the runner would stay in the lane where the run started.
    Play("swipe left\nwait 0.5");
    EXPECT_EQ(State().run.lane, 0);
}

TEST_F(DeveloperPlayTest, RunStatisticsAverageInWholeNumbers) {
    Begin();
    Press("DebugMenu/> Scripts/Run statistics");
    // 100 + 51 is 151, and half of that is cut to 75, not rounded up to 76. The runs are handed
    // over directly without being played, so time and distance stay at zero.
    for (const int coins : {100, 51}) {
        GameStats run;
        run.SetCoins(coins);
        Game::Instance().OnGameOver(run);
    }
    EXPECT_THAT(log, Contains(HasSubstr("Averages of 2 runs: 0.0 s, 0.0 m, 75 coins")));
}

TEST_F(DeveloperPlayTest, TheGameServiceScriptFailsOffItsPlatformAndOffersToStartAgain) {
    Begin();
    Press("DebugMenu/> Scripts/> Services/Game service/Init");
    EXPECT_THAT(log, Contains("Local player is NOT authenticated"));
    // The failure text is up after 4.5 seconds, and the button to start again is back 0.6 seconds
    // later.
    Play("wait 4.5");
    EXPECT_THAT(State().texts, Contains("Authentication Failed"));
    Play("wait 0.6");
    EXPECT_THAT(State().buttons, Contains("Init"));
}

TEST_F(DeveloperPlayTest, ScreenshotsTakeFreeNamesAndTilesJoinWithoutASeam) {
    options.size = {180, 320};
    Begin();
    // The contents are not an image, so any overwriting would show. The lone tile is enough to
    // take number 4 from the whole next set of tiles.
    for (const char* earlier : {"screenshot1.png", "screenshot4_1_1.png"}) {
        engine::FileSystem::Instance().Write(PathOf(earlier), "kept");
    }
    // A link that leads nowhere yet takes its name all the same.
    const std::string outside = engine::Device::Instance().dataFolder + "-elsewhere.png";
    // A check that follows links would call this name free, and the picture would then be written
    // through the link to the place outside.
    std::filesystem::create_symlink(outside, PathOf("screenshot2.png"));
    Play("key f9\nwait 0.1\nkey f8");
    EXPECT_EQ(engine::FileSystem::Instance().Read(PathOf("screenshot1.png")), "kept");
    EXPECT_EQ(Shot("screenshot3.png").width, 360);
    // remove returns false when there was nothing to remove, which shows that no picture went
    // through the link.
    EXPECT_FALSE(std::filesystem::remove(outside));

    Press("DebugMenu/> Camera");
    Play("press Tiled screenshot");
    // Time stands still while the tiles are taken, so a picture captured now shows the same moment
    // as they do. The press above has no wait after it, or this pause could be missed.
    ASSERT_TRUE(session().WaitUntil([&] { return State().timeScale == 0; }, 1));
    // The reference picture, taken between tiles. The camera is set to one tile's part of the view
    // at this point, so its projection is saved, reset for the full view and put back for the
    // tiles still to come. The canvas is switched off to keep what it draws out of the picture.
    const Image whole = [] {
        const engine::Ref<Camera> camera = Camera::Main();
        const engine::Mat4 tile = camera->projectionMatrix();
        camera->ResetProjectionMatrix();
        engine::SceneInstance<engine::GuiCanvas>()->object().SetActive(false);
        Image picture = engine::Graphics::Instance().Capture(4);
        camera->SetProjectionMatrix(tile);
        return picture;
    }();
    Play("wait 0.3");
    EXPECT_EQ(State().timeScale, 1);

    Image joined(whole.width, whole.height);
    for (int tile = 0; tile < 4; ++tile) {
        const Image part = Shot(fmt::format("screenshot5_{}_{}.png", tile % 2, tile / 2));
        // Rows in the file names run opposite to the rows of the picture: tile 0 (column 0, row 0)
        // is pasted at y = height, tile 3 (column 1, row 1) at x = width, y = 0.
        joined.Paste(part, tile % 2 * part.width, (1 - tile / 2) * part.height);
    }
    // Compares the green channel alone and lets a pixel differ by up to 16. Fewer than one pixel
    // in a thousand may differ by more, where a visible seam would exceed that.
    std::size_t different = 0;
    for (std::size_t i = 0; i < whole.pixels.size(); ++i)
        different += std::abs(whole.pixels[i].g - joined.pixels[i].g) > 16;
    EXPECT_LT(different, whole.pixels.size() / 1000);
}

TEST_F(DeveloperPlayTest, ReloadingInTheMiddleOfARunLeavesAWorkingGame) {
    Begin();
    Play("press Start\nwait 3");
    // Set in the middle of the run, to see that the profile's coins outlast the reload.
    PlayerInfo::Instance().SetAmountOfCoins(77);
    Press("DebugMenu/> Veltro/Reload scene");
    // A second run has to start and keep running, which shows that nothing of the interrupted one
    // is in its way.
    Play("until FrontUI\nwait 1\npress Start\nwait 3");
    EXPECT_EQ(State().run.state, "running");
    EXPECT_EQ(State().profile.coins, 77);
    EXPECT_THAT(State().buttons, Contains("DebugMenu"));
}

TEST_F(DeveloperPlayTest, RemindersWaitOnlyWhileTheGameIsAway) {
    Begin();
    Settings::SetOptionReminder(true);
    // A reference, so the checks below see the scheduler's list as it changes.
    const auto& pending = engine::NotificationScheduler::Instance().pending();
    Play("background");
    ASSERT_EQ(pending.size(), 1u);
    // The reminder holds its time as an offset, which is added to the epoch to compare it with a
    // date.
    EXPECT_EQ(engine::DateTime::UnixEpoch() + pending.front().sinceUnixEpoch, engine::DateTime(2014, 3, 16, 19));
    Play("foreground");
    // Coming back withdraws the reminder that leaving had scheduled.
    EXPECT_THAT(pending, IsEmpty());
}

}  // namespace
}  // namespace dashmere
