#pragma once

#include <chrono>
#include <memory>

#include "desktop/WindowInput.h"

namespace engine {
class Application;
class AudioOutput;
}  // namespace engine

namespace dashmere {

// Runs the application in a window, at the rate that it asks for, and sleeps while the window is out of focus.
class MainLoop {
public:
    // Opens the speakers, if there are any.
    MainLoop(engine::Application& application, Window& window);

    // Returns once the player or the game has asked to close, and the application has been told.
    void Run();

private:
    using Clock = std::chrono::steady_clock;

    void RunFrame();
    void WaitInBackground();
    void Handle(const SDL_Event& event);
    void SetPaused(bool paused);
    void KeepScreenAwakeIfAsked() const;

    engine::Application& _application;
    Window& _window;
    WindowInput _input;
    std::shared_ptr<engine::AudioOutput> _speakers;
    Clock::time_point _lastFrame;
    Clock::time_point _nextFrame;
};

}  // namespace dashmere
