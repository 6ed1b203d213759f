#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/LaunchOptions.h"
#include "app/host/DataFolder.h"
#include "app/host/DeviceReport.h"
#include "app/host/WindowSize.h"
#include "engine/base/maths/Random.h"
#include "engine/scene/Application.h"

namespace engine {
class SimulatedClock;
}

namespace dashmere::playtest {

struct Options {
    LaunchOptions launch;
    WindowSize size;
    DeviceReport device;
    int framesPerSecond = 120;

    // The local date and time at the start.
    std::string clock = "2014-03-15T12:00:00";

    // "KEY=VALUE" changes to make to the save before the start.
    std::vector<std::string> profile;

    bool localServer = false;
    std::string onlineSettingsFile;

    // Hears of every frame, and how many real seconds its work took.
    std::function<void(double)> afterFrame;
};

// One life of the real game with no display, on a simulated clock. Ending it without `Close` kills the game.
class Session {
public:
    // Boots the game and runs its first frame.
    explicit Session(const Options& options);
    ~Session();

    // Lets one frame's time pass. In the background only the clock moves.
    void Step();
    void Wait(double seconds);

    // False when the time runs out first.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);

    void SetInBackground(bool inBackground);
    void Resize(WindowSize size);

    // As a player would; the game may also close itself.
    void Close();
    void Kill() { _hasEnded = true; }
    bool hasEnded() const { return _hasEnded; }

    const WindowSize& size() const { return _size; }
    double frameSeconds() const { return _frameSeconds; }

    // Since the start, time in the background included.
    double seconds() const { return _seconds; }

    // The errors logged so far, less those that only say that a service is absent.
    std::vector<std::string> errors;

    // The player's own luck, so that a bot's draws leave the game's as they are.
    engine::RandomGenerator luck;

private:
    void BootGame();
    void Restart();

    Options _options;
    DataFolder _folder;
    WindowSize _size;
    double _frameSeconds;
    double _seconds = 0;
    double _secondsAway = 0;
    bool _hasEnded = false;
    std::optional<engine::Application> _application;
    engine::SimulatedClock* _clock = nullptr;
};

}  // namespace dashmere::playtest
