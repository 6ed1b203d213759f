#pragma once

#include <memory>

#include "app/host/WindowSize.h"

struct SDL_Window;

namespace dashmere {

// The game's window, with a current OpenGL ES 3 context. It must outlive the application that draws in it.
class Window {
public:
    // Opens hidden, and smaller than asked where the screen is. Throws when there is no display or no such context.
    Window(WindowSize wanted, bool fullscreen);

    // Gives it the game's icon, so an application must be running.
    void Show();

    // In pixels, which on a dense screen are smaller than the points that the mouse moves in.
    WindowSize size() const;
    engine::Vec2 sizeInPoints() const;

    // Draws the running application's scene and puts it on the screen.
    void Present();

private:
    struct Video {
        Video();
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace dashmere
