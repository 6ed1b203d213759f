#pragma once

#include "desktop/Window.h"

union SDL_Event;

namespace dashmere {

// Turns the window's mouse, touch screen and keyboard into the game's fingers and keys.
class WindowInput {
public:
    explicit WindowInput(const Window& window) : _window(window) {}

    // Ignores events of other kinds.
    void Handle(const SDL_Event& event) const;

private:
    engine::Vec2 MouseAt(int x, int y) const;

    const Window& _window;
};

}  // namespace dashmere
