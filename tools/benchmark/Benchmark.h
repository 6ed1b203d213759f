#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "desktop/Window.h"
#include "engine/base/Ref.h"
#include "playtest/Session.h"
#include "playtest/TemporaryFolder.h"

namespace dashmere::benchmark {

// docs/performance.md says what each means.
struct Figures {
    // On one line.
    std::string ToJson() const;

    double updateMicrosecondsMedian = 0;
    double updateMicrosecondsP99 = 0;
    double framesPerSecond = 0;
    int mostDrawCalls = 0;
    int mostTriangles = 0;
    double firstFrameSeconds = 0;
    double frontScreenSeconds = 0;
    double slowestOpeningMilliseconds = 0;
    double peakMegabytes = 0;
    std::optional<double> hourGrowthMegabytes;
    std::optional<double> hourSlowdown;
};

// Plays the real game in the real window, by the bot, and times its frames. The bot's own thinking is not counted.
class Benchmark {
public:
    explicit Benchmark(playtest::Options options);

    // Throws when the game logs an error, since its figures would mean nothing.
    Figures Run(bool playsAnHour);

private:
    void AfterFrame(double workSeconds);
    double Draw();
    void NoteOpening(double frameSeconds);

    void StartUp();
    void TourMenus();
    void TourRunScreens();
    void MeasureRun();
    void MeasureHour();

    // Has it done inside a frame, as a button would, and lets the result show for a moment.
    void Do(std::function<void()> action);

    void StartRun();
    void Play(double seconds);

    // Calls `note` with each frame's work until that many have been played at top speed.
    void PlayAtTopSpeed(std::size_t frames, std::function<void(double)> note);
    std::vector<double> SortedFrameCosts();

    playtest::Options _options;
    playtest::TemporaryFolder _folder;
    Window _window;
    std::optional<playtest::Session> _session;

    Figures _figures;
    std::set<std::string> _opened;
    std::function<void(double)> _noteFrame;
    bool _drawsEveryFrame = true;
};

}  // namespace dashmere::benchmark
