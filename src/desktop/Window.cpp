/*
 * Opens an SDL window with an OpenGL ES 3 context and shows the engine's picture in it.
 * Construction runs in a strict order: the video system, then the window, then the context, each
 * needing the one before. The window stays hidden until Show, and each Present draws at the
 * current pixel size and swaps the buffers.
 */
#include "desktop/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/assets/Content.h"
#include "engine/render/Graphics.h"

namespace dashmere {
namespace {

constexpr const char* ICON = "art/textures/AppIcon.png";
constexpr WindowSize SMALLEST{160, 240};

// Blocks as large as a picture go back to the system when they are freed, which the allocator would soon stop doing.
constexpr int LARGE_BLOCK_BYTES = 512 * 1024;

// Leaves room for the title bar.
constexpr float MOST_OF_THE_SCREEN = 0.92f;

// SDL's own error text is added, so this must be called before another SDL call can replace it.
[[noreturn]] void Fail(std::string_view problem) {
    throw std::runtime_error(fmt::format("{} ({})", problem, SDL_GetError()));
}

// Shrinks both sides by the same factor, which keeps the proportions. For 1000 by 2000 in a usable
// area of 1600 by 1000, the tighter ratio is 0.5, and 0.5 times 0.92 gives 460 by 920. If the area
// can't be read, the wanted size stands.
WindowSize FitOnScreen(WindowSize wanted) {
    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return wanted;
    const engine::Vec2 size(wanted.width, wanted.height);
    const engine::Vec2 room = engine::Vec2(screen.w, screen.h) / size;
    if (room.x >= 1 && room.y >= 1) return wanted;
    const glm::ivec2 fitted = size * std::min(room.x, room.y) * MOST_OF_THE_SCREEN;
    return {fitted.x, fitted.y};
}

SDL_Window* OpenWindow(WindowSize size, bool fullscreen) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    return SDL_CreateWindow("Dashmere", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
}

}  // namespace

// Left to itself, SDL falls back to a driver that shows nothing, and the game would run where nobody can see it.
Window::Video::Video() {
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
    const char* drivers = std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    // The default priority lets a driver named in the environment win over this list.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Without these two, SDL would also report touches as mouse events or the mouse as touches,
    // and WindowInput would see one press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
    SDL_StopTextInput();
}

Window::Video::~Video() {
    SDL_Quit();
}

// A failed window leaves the context null as well, so the single check in the body covers both.
// The members are destroyed in reverse order, which puts SDL_Quit after the context and the window
// are gone.
Window::Window(WindowSize wanted, bool fullscreen)
    : _window(OpenWindow(FitOnScreen(wanted), fullscreen), SDL_DestroyWindow),
      _context(_window ? SDL_GL_CreateContext(_window.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!_context) Fail("the display does not offer OpenGL ES 3");
    SDL_SetWindowMinimumSize(_window.get(), SMALLEST.width, SMALLEST.height);
    SDL_GL_SetSwapInterval(1);
}

void Window::Show() {
    // A missing or unreadable icon is passed over, and the window is shown without it.
    if (SDL_Surface* icon = IMG_Load(engine::Content::Instance().PathOf(ICON).c_str())) {
        SDL_SetWindowIcon(_window.get(), icon);
        SDL_FreeSurface(icon);
    }
    SDL_ShowWindow(_window.get());
}

WindowSize Window::size() const {
    WindowSize pixels;
    SDL_GL_GetDrawableSize(_window.get(), &pixels.width, &pixels.height);
    return pixels;
}

engine::Vec2 Window::sizeInPoints() const {
    glm::ivec2 points;
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    return points;
}

void Window::Present() {
    engine::Graphics::Instance().DrawToWindow(size().picture());
    SDL_GL_SwapWindow(_window.get());
}

}  // namespace dashmere
