/*
 * Runs the game frame by frame on a simulated clock. BootGame builds an application and gives it
 * its clock, network, window and device before Boot starts the game in it. Time passes through
 * Step, which also acts on the game's wish to quit or restart. After the end Step still counts
 * seconds, so loops that wait for a time to come do finish.
 */
#include "playtest/Session.h"

#include <chrono>
#include <cmath>
#include <thread>
#include <utility>

#include "app/Boot.h"
#include "engine/base/Log.h"
#include "engine/base/text/Text.h"
#include "engine/device/Clock.h"
#include "engine/input/InputQueue.h"
#include "engine/net/CurlHttp.h"
#include "engine/net/ScriptedHttp.h"
#include "playtest/script/ProfileChanges.h"
#include "server/InProcessServer.h"

namespace dashmere::playtest {
namespace {

engine::SimulatedClock& ProvideClock(const std::string& start) {
    // "2014-03-15T12:00:00" is parsed as "2014-03-15 12:00:00".
    const auto time = engine::DateTime::Parse(engine::ReplaceAll(start, "T", " "));
    if (!time) throw std::invalid_argument("\"" + start + "\" is not a time like 2014-03-15T12:00:00");
    return engine::ProvideNew<engine::Clock, engine::SimulatedClock>(*time);
}

void ProvideNetwork(const Options& options) {
    auto& network = engine::ProvideNew<engine::Http, engine::ScriptedHttp>();
    if (options.localServer || !options.onlineSettingsFile.empty()) {
        server::InProcessServer::Attach(network, {options.launch.dataFolder + "/server", options.onlineSettingsFile});
    }
}

// A real server lives in real time, so the game's clock must not run away from a request.
void KeepPaceWithRealNetwork(double frameSeconds) {
    const auto* network = dynamic_cast<const engine::CurlHttp*>(&engine::Http::Instance());
    if (network && network->isBusy()) std::this_thread::sleep_for(std::chrono::duration<double>(frameSeconds));
}

// In an application of its own, so that the game finds nothing but the changed files.
void PrepareSave(const Options& options) {
    const engine::Application application;
    ProvideClock(options.clock);
    Wire(options.launch);
    ChangeSavedProfile(options.profile);
}

}  // namespace

// The complement of the seed gives luck a repeatable start that differs from the seed itself.
// PrepareSave has to come before BootGame, or the game would start on the unchanged save.
Session::Session(const Options& options)
    : luck(~options.launch.seed),
      _options(options),
      _folder(options.launch.dataFolder),
      _size(options.size),
      _frameSeconds(1.0 / options.framesPerSecond) {
    _options.launch.dataFolder = _folder.path();
    if (!options.profile.empty()) PrepareSave(_options);
    BootGame();
    Step();
}

void Session::BootGame() {
    // On a restart, emplace destroys the old application before it builds the new one, and the
    // lines below then set it up afresh.
    _application.emplace();
    engine::Log::OnMessage().Add([this](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Error) errors.emplace_back(message);
    });
    _clock = &ProvideClock(_options.clock);
    if (_options.launch.serverUrl.value_or("").empty()) ProvideNetwork(_options);
    _size.Apply();
    _options.device.Apply();
    Boot(_options.launch);
}

void Session::Restart() {
    _application->Close();
    // Read before BootGame replaces the clock, so that the new life goes on from this time and not
    // from the one first asked for.
    _options.clock = engine::DateTime::Now().ToString();
    BootGame();
}

Session::~Session() = default;

void Session::Step() {
    _seconds += _frameSeconds;
    if (_hasEnded) return;
    if (_application->isPaused()) {
        _clock->Skip(engine::TimeSpan::FromSeconds(_frameSeconds));
        _secondsAway += _frameSeconds;
        return;
    }

    KeepPaceWithRealNetwork(_frameSeconds);

    // The first frame back is as long as the absence, and so moves the clock over it a second time.
    _clock->Skip(-engine::TimeSpan::FromSeconds(_secondsAway));
    const auto start = std::chrono::steady_clock::now();
    // After 2 s away at 120 frames a second this frame lasts about 2.008 s. The exchange empties
    // the sum, so the next one is ordinary again.
    _application->Step(_frameSeconds + std::exchange(_secondsAway, 0));
    if (_options.afterFrame) {
        _options.afterFrame(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    if (_application->wantsToQuit()) _application->wantsToRestart() ? Restart() : Close();
}

void Session::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Session::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the time left, and once more after the last step: 0.02 s at
    // 120 frames a second allows two steps and three tests. With no time at all, a condition that
    // already holds still gives true.
    for (auto framesLeft = std::llround(seconds / _frameSeconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        Step();
    }
    return true;
}

void Session::SetInBackground(bool inBackground) {
    // Comes before the pause, because Step does not run the application while it is paused.
    if (inBackground) engine::InputQueue::Instance().CancelFingers();
    _application->SetPaused(inBackground);
    Step();
}

void Session::Resize(WindowSize size) {
    _size = size;
    _size.Apply();
    Step();
}

void Session::Close() {
    // The flag lets this close the application once at most, and not at all after Kill, which sets
    // it too.
    if (!std::exchange(_hasEnded, true)) _application->Close();
}

}  // namespace dashmere::playtest
