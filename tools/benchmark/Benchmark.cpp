/*
 * Drives a whole session of the game and gathers its figures on the way. Start-up comes first,
 * then the menus and run screens, then frames at top speed and, if asked, an hour of play. The
 * session calls AfterFrame for its frames, and that one hook draws, times first openings and
 * passes frame costs to whichever measurement has set _noteFrame. The phases share _figures,
 * _opened and _drawsEveryFrame, so their order matters.
 */
#include "benchmark/Benchmark.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>

#include "benchmark/Process.h"
#include "core/Game.h"
#include "core/SpeedRamp.h"
#include "engine/base/time/Time.h"
#include "engine/render/Graphics.h"
#include "playtest/Autoplay.h"
#include "playtest/Hand.h"
#include "playtest/Sight.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere::benchmark {
namespace {

constexpr double PATIENCE_SECONDS = 30;
constexpr double GLANCE_SECONDS = 0.05;
constexpr double EARLY_SECONDS = 5 * 60;
constexpr double HOUR_SECONDS = 60 * 60;
constexpr std::size_t TIMED_FRAMES = 6000;
constexpr std::size_t DRAWN_FRAMES = 600;

// Where frames are not being drawn, one in so many still is, so that the driver holds what it would in real play.
constexpr int FRAMES_PER_PICTURE = 240;

// What a player who is not logged in can open from the front screen.
constexpr const char* MENU_SCREENS[] = {
    UIScreens::CHARACTER_SCREEN, UIScreens::BOARD_SCREEN,       UIScreens::TROPHY_SCREEN,
    UIScreens::UPGRADE_SCREEN,   UIScreens::COINS_SCREEN,       UIScreens::EARN_COINS_SCREEN,
    UIScreens::FRIENDS_SCREEN,   UIScreens::LEADERBOARD_SCREEN, UIScreens::DUELS_SCREEN};
constexpr const char* MENU_POPUPS[] = {UIScreens::SETTINGS_POPUP,        UIScreens::MISSION_POPUP,
                                       UIScreens::DAILY_CHALLENGE_POPUP, UIScreens::ITEM_HUNT_POPUP,
                                       UIScreens::HOVERBOARD_POPUP,      UIScreens::COINS_POPUP,
                                       UIScreens::UPGRADE_POPUP,         UIScreens::TUTORIAL_MISSION};

UIScreenController& Screens() {
    return UIScreenController::Instance();
}

// The loaded check comes first, so the instance is not asked for before there is a game.
bool IsRunning() {
    return Game::HasLoaded() && Game::Instance().IsInGame.Value() && !Game::Instance().isDead;
}

// The speed the ramp gives for a full hour stands for the top speed.
bool IsAtTopSpeed() {
    const Game& game = Game::Instance();
    return IsRunning() && game.currentLevelSpeed >= game.ramp->Speed(HOUR_SECONDS);
}

// Needs a list in ascending order that is not empty, and a percent below 100. With 6000 entries,
// 99 picks index 5940; 100 would point past the end.
double Percentile(const std::vector<double>& sorted, std::size_t percent) {
    return sorted[sorted.size() * percent / 100];
}

// Keeps two decimals: 1.236 becomes 123.6, then 124, then 1.24.
double Rounded(double figure) {
    return std::round(figure * 100) / 100;
}

}  // namespace

std::string Figures::ToJson() const {
    nlohmann::ordered_json json{{"update_us_median", Rounded(updateMicrosecondsMedian)},
                                {"update_us_p99", Rounded(updateMicrosecondsP99)},
                                {"fps", Rounded(framesPerSecond)},
                                {"draw_calls_max", mostDrawCalls},
                                {"triangles_max", mostTriangles},
                                {"first_frame_s", Rounded(firstFrameSeconds)},
                                {"front_screen_s", Rounded(frontScreenSeconds)},
                                {"screen_open_ms_max", Rounded(slowestOpeningMilliseconds)},
                                {"peak_mb", Rounded(peakMegabytes)}};
    // The hour's figures are left out when no hour was played, so a reader can tell that from a
    // zero.
    if (hourGrowthMegabytes) json["hour_growth_mb"] = Rounded(*hourGrowthMegabytes);
    if (hourSlowdown) json["hour_slowdown"] = Rounded(*hourSlowdown);
    return json.dump();
}

// The window takes its size from _options, not from the parameter, which has been moved from by
// then. This relies on _options being declared before _window.
Benchmark::Benchmark(playtest::Options options) : _options(std::move(options)), _window(_options.size, false) {
    if (_options.launch.dataFolder.empty()) _options.launch.dataFolder = _folder.path();
    _options.profile = {"TutorialCompleted=True"};
    // The callback holds this object's address, so the benchmark must stay where it is while the
    // session lives.
    _options.afterFrame = [this](double workSeconds) { AfterFrame(workSeconds); };
}

Figures Benchmark::Run(bool playsAnHour) {
    StartUp();
    TourMenus();
    TourRunScreens();
    MeasureRun();
    if (playsAnHour) MeasureHour();
    // Read last, so that the peak covers all the phases before it.
    _figures.peakMegabytes = PeakMegabytes();
    if (!_session->errors.empty()) throw std::runtime_error("the game logged an error: " + _session->errors.front());
    return _figures;
}

void Benchmark::AfterFrame(double workSeconds) {
    const std::int64_t frame = engine::Time::Frame();
    // The single bar makes both insertions happen. With a double bar, a new screen would leave its
    // popup unrecorded, to be taken for new on a later frame.
    const bool isNew = _opened.insert(playtest::TopScreen()).second | _opened.insert(playtest::TopPopup()).second;
    const double drawingSeconds = _drawsEveryFrame || isNew || frame % FRAMES_PER_PICTURE == 0 ? Draw() : 0;
    // Until StartUp has set the front screen's time, openings are recorded but not timed.
    if (isNew && _figures.frontScreenSeconds > 0) NoteOpening(workSeconds + drawingSeconds);
    // While only occasional pictures are drawn, their cost is left out, so that they don't show up
    // as slow updates.
    if (_noteFrame && IsAtTopSpeed()) _noteFrame(workSeconds + (_drawsEveryFrame ? drawingSeconds : 0));

    if (!IsRunning() || playtest::TopScreen() != UIScreens::INGAME_SCREEN) return;
    const engine::FrameStats stats = engine::Graphics::Measure();
    _figures.mostDrawCalls = std::max(_figures.mostDrawCalls, stats.drawCalls);
    _figures.mostTriangles = std::max(_figures.mostTriangles, stats.triangles);
}

double Benchmark::Draw() {
    const auto start = std::chrono::steady_clock::now();
    _window.Present();
    // The wait is inside the timed span, so the figure covers the drawing itself and not just the
    // handing over of commands.
    engine::Graphics::Instance().WaitUntilDrawn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Benchmark::NoteOpening(double frameSeconds) {
    const double milliseconds = frameSeconds * 1000;
    const std::string popup = playtest::TopPopup();
    fmt::print("{:<28}{:>6.1f} ms\n", popup.empty() ? playtest::TopScreen() : popup, milliseconds);
    _figures.slowestOpeningMilliseconds = std::max(_figures.slowestOpeningMilliseconds, milliseconds);
}

void Benchmark::StartUp() {
    _session.emplace(_options);
    _window.Show();
    _figures.firstFrameSeconds = SecondsSinceLaunch();
    if (!_session->WaitUntil([] { return playtest::TopScreen() == UIScreens::FRONT_SCREEN; }, PATIENCE_SECONDS)) {
        throw std::runtime_error("the front screen did not come");
    }
    // Taken before the extra second, which therefore does not count towards it.
    _figures.frontScreenSeconds = SecondsSinceLaunch();
    _session->Wait(1);
}

// The action is attached for a single step and removed before the wait, or it would run again in
// the frames that follow. The local finger serves only as the key for removing it.
void Benchmark::Do(std::function<void()> action) {
    engine::Event<>& input = engine::Application::Current().On(engine::FramePhase::Input);
    const engine::Tracked finger;
    input.Add(&finger, std::move(action));
    _session->Step();
    input.RemoveAll(&finger);
    _session->Wait(GLANCE_SECONDS);
}

void Benchmark::TourMenus() {
    for (const char* popup : MENU_POPUPS) {
        Do([=] { Screens().QueuePopup(popup); });
        Do([] { Screens().ClosePopup(); });
    }
    // Screens are pushed on top of one another and not closed; the next StartRun goes back to the
    // main menu.
    for (const char* screen : MENU_SCREENS) {
        Do([=] { Screens().PushScreen(screen); });
    }
}

// A run that is paused once and then left to be lost.
void Benchmark::TourRunScreens() {
    StartRun();
    Do([] { Screens().PushScreen(UIScreens::PAUSE_SCREEN); });
    // Leaves the paused run and begins a new one. Nobody steers it, so it should be lost within
    // the minute allowed.
    StartRun();
    _session->WaitUntil([] { return playtest::TopScreen() != UIScreens::INGAME_SCREEN; }, 2 * PATIENCE_SECONDS);
}

void Benchmark::StartRun() {
    // Drawing in every frame lasts through start-up and the menus and ends with the first run.
    _drawsEveryFrame = false;
    while (Screens().isShowingPopup()) Do([] { Screens().ClosePopup(); });
    Do([] { Screens().GoToMainMenuFromGame(); });
    // Each round waits a second, so the count stands for seconds, though taps add to the real
    // time. Popups are closed again in each round, since one may come up over the button.
    for (double waited = 0; !IsRunning(); ++waited) {
        if (waited > PATIENCE_SECONDS) throw std::runtime_error("no run would start");
        if (Screens().isShowingPopup()) Do([] { Screens().ClosePopup(); });
        for (const playtest::Button& button : playtest::ReachableButtons()) {
            if (button.names.front() == "Start") playtest::Hand(*_session).Tap(button.point);
        }
        _session->Wait(1);
    }
}

// A run that is lost is followed by another.
void Benchmark::Play(double seconds) {
    // The end is fixed at the start, so time spent on starting new runs counts too. Zero or
    // negative seconds play nothing.
    for (const double end = _session->seconds() + seconds; _session->seconds() < end;) {
        if (!IsRunning()) {
            fmt::print("A new run begins at {:.0f} s\n", _session->seconds());
            _session->WaitUntil([] { return playtest::TopScreen() != UIScreens::INGAME_SCREEN; }, PATIENCE_SECONDS);
            StartRun();
        }
        playtest::Autoplay(*_session, end - _session->seconds());
    }
}

void Benchmark::PlayAtTopSpeed(std::size_t frames, std::function<void(double)> note) {
    constexpr double LONGEST_APPROACH_SECONDS = 1800;
    _noteFrame = [&](double seconds) {
        // Play goes on in whole turns and may pass the last frame wanted; the surplus is ignored
        // here.
        if (frames == 0) return;
        --frames;
        note(seconds);
    };
    for (const double start = _session->seconds(); frames > 0;) {
        if (_session->seconds() - start > LONGEST_APPROACH_SECONDS) throw std::runtime_error("the bot keeps losing");
        // At top speed it asks for just the time the remaining frames need. Below it, ten-second
        // pieces let the speed be checked again.
        Play(IsAtTopSpeed() ? static_cast<double>(frames) * _session->frameSeconds() : 10);
    }
    // The callback refers to this call's own variables, so it must be gone before they are.
    _noteFrame = nullptr;
}

std::vector<double> Benchmark::SortedFrameCosts() {
    std::vector<double> microseconds;
    PlayAtTopSpeed(TIMED_FRAMES, [&](double seconds) { microseconds.push_back(seconds * 1e6); });
    std::ranges::sort(microseconds);
    return microseconds;
}

void Benchmark::MeasureRun() {
    StartRun();
    const std::vector<double> costs = SortedFrameCosts();
    _figures.updateMicrosecondsMedian = Percentile(costs, 50);
    _figures.updateMicrosecondsP99 = Percentile(costs, 99);

    double seconds = 0;
    PlayAtTopSpeed(DRAWN_FRAMES, [&](double frameSeconds) {
        // The first frame only switches drawing on and is not timed, hence the 599 in the division
        // below: 599 frames in 10 seconds give 59.9.
        if (std::exchange(_drawsEveryFrame, true)) seconds += frameSeconds;
    });
    _drawsEveryFrame = false;
    _figures.framesPerSecond = (DRAWN_FRAMES - 1) / seconds;
}

void Benchmark::MeasureHour() {
    // Times count from the start of the session, so if the earlier phases took over five minutes
    // this returns at once.
    Play(EARLY_SECONDS - _session->seconds());
    const double earlyCost = Percentile(SortedFrameCosts(), 50);
    const double earlyMegabytes = ResidentMegabytes();
    Play(HOUR_SECONDS - _session->seconds());
    // A ratio of medians: 1200 microseconds late against 1000 early gives 1.2.
    _figures.hourSlowdown = Percentile(SortedFrameCosts(), 50) / earlyCost;
    // Uses current memory, not the peak, so it can also come out negative.
    _figures.hourGrowthMegabytes = ResidentMegabytes() - earlyMegabytes;
}

}  // namespace dashmere::benchmark
