#pragma once

#include <array>

#include "engine/base/Event.h"
#include "engine/base/Services.h"

namespace engine {

class Scene;
class SceneLoop;

// The moments of a frame at which the engine's systems work, in their order.
enum class FramePhase {
    Input,      // touches and keys, platform messages, transfers
    Contacts,   // trigger callbacks; then components start and update, and routines resume
    Animation,  // clips; then the late update
    Present,    // particles, sound, visibility and widgets catch up with the scene
    Drawing,    // then end-of-frame routines resume, and what was destroyed goes
};

// One life of the game, from boot to quit. Its host makes it, provides the services that touch the outside world and
// steps it. Only one runs at a time, and ending it ends everything that it made.
class Application {
public:
    Application();
    ~Application();

    static Application& Current();

    // Runs one frame, `realSeconds` after the last.
    void Step(double realSeconds);

    // Systems subscribe when they are first used.
    Event<>& On(FramePhase phase) { return _phases[static_cast<std::size_t>(phase)]; }

    // The application goes to the background, losing its focus, or comes back. A paused one is not stepped.
    void SetPaused(bool paused);
    bool isPaused() const { return _isPaused; }

    // The game asks to be closed; its host then calls `Close`.
    void Quit() { _wantsToQuit = true; }
    bool wantsToQuit() const { return _wantsToQuit; }

    // The same, after which the host boots another application.
    void Restart() { _wantsToQuit = _wantsToRestart = true; }
    bool wantsToRestart() const { return _wantsToRestart; }

    // A pause, then a quit. An application that ends without it has been killed.
    void Close();

    int targetFrameRate = 60;

private:
    void RunPhase(FramePhase phase);

    Services _services;
    Scene* _scene;
    SceneLoop* _loop;
    std::array<Event<>, 5> _phases;
    bool _isPaused = false;
    bool _wantsToQuit = false;
    bool _wantsToRestart = false;
};

}  // namespace engine
