#include "playtest/Session.h"

#include <cmath>
#include <utility>

#include "app/Boot.h"
#include "engine/base/Log.h"
#include "engine/input/InputQueue.h"

namespace dashmere::playtest {

Session::Session(const Options& options)
    : luck(~options.launch.seed),
      _folder(options.launch.dataFolder),
      _size(options.size),
      _frameSeconds(1.0 / options.framesPerSecond) {
    LaunchOptions launch = options.launch;
    launch.dataFolder = _folder.path();

    _application.emplace();
    engine::Log::OnMessage().Add([this](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Error) errors.emplace_back(message);
    });
    _size.Apply();
    Boot(launch);
    Step();
}

Session::~Session() = default;

void Session::Step() {
    _seconds += _frameSeconds;
    _secondsSinceLastFrame += _frameSeconds;
    if (_hasEnded || _application->isPaused()) return;
    _application->Step(std::exchange(_secondsSinceLastFrame, 0));
    if (_application->wantsToQuit()) Close();
}

void Session::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Session::WaitUntil(const std::function<bool()>& condition, double seconds) {
    for (auto framesLeft = std::llround(seconds / _frameSeconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        Step();
    }
    return true;
}

void Session::SetInBackground(bool inBackground) {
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
    if (!std::exchange(_hasEnded, true)) _application->Close();
}

}  // namespace dashmere::playtest
