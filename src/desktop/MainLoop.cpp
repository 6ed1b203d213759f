/*
 * Alternates between two modes until the application wants to quit. While active, each frame
 * sleeps until it is due, handles the waiting events, steps the application and presents the
 * picture. While paused, the loop blocks until an event arrives. Focus events switch the mode, and
 * the speakers and the application are paused together.
 */
#include "desktop/MainLoop.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

#include "engine/audio/AudioMixer.h"
#include "engine/base/Log.h"
#include "engine/device/Screen.h"
#include "engine/input/InputQueue.h"
#include "engine/scene/Application.h"

namespace dashmere {

using namespace std::chrono_literals;

MainLoop::MainLoop(engine::Application& application, Window& window)
    : _application(application), _window(window), _input(window), _speakers(engine::AudioOutput::OpenSpeakers()) {
    if (!_speakers) engine::Log::Warning("There is no audio device, so the game is silent.");
    engine::AudioMixer::Instance().SetOutput(_speakers);
}

void MainLoop::Run() {
    // Both start from the same moment, so the first frame is due at once and covers next to no
    // time.
    _lastFrame = _nextFrame = Clock::now();
    while (!_application.wantsToQuit()) {
        if (_application.isPaused()) {
            WaitInBackground();
        } else {
            RunFrame();
        }
    }
    _application.Close();
}

// Input is read after the sleep, so that it acts as soon as it can. A late frame is not made up for.
void MainLoop::RunFrame() {
    std::this_thread::sleep_until(_nextFrame);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    // An event just handled may have taken the focus away, and then no further step is made.
    if (_application.isPaused()) return;

    const Clock::time_point now = Clock::now();
    // At 60 frames a second the next is due about 16.7 ms after this one was due, which keeps the
    // rate even when a sleep runs slightly over. If that moment has passed, it becomes now. A rate
    // of zero or less is treated as 1, which avoids dividing by zero.
    _nextFrame = std::max(_nextFrame + Clock::duration(1s) / std::max(_application.targetFrameRate, 1), now);
    _application.Step(std::chrono::duration<double>(now - _lastFrame).count());
    _lastFrame = now;
    _window.Present();
    KeepScreenAwakeIfAsked();
}

void MainLoop::WaitInBackground() {
    SDL_Event event;
    if (!SDL_WaitEvent(&event)) return;
    Handle(event);
    // An uncovered window needs its picture again, though the game itself stands still.
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) _window.Present();
}

void MainLoop::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        _application.Quit();
    } else if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: _window.size().Apply(); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: SetPaused(true); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: SetPaused(false); break;
            default: break;
        }
    } else if (!_application.isPaused()) {
        _input.Handle(event);
    }
}

void MainLoop::SetPaused(bool paused) {
    // Input is not passed on during a pause, so a finger lifted then would otherwise seem to stay
    // down.
    if (paused) engine::InputQueue::Instance().CancelFingers();
    if (_speakers) _speakers->SetPaused(paused);
    _application.SetPaused(paused);
}

void MainLoop::KeepScreenAwakeIfAsked() const {
    if (engine::Screen::IsKeptAwake()) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace dashmere
