/*
 * Translates SDL events into calls on the input queue. The left mouse button acts as one more
 * finger beside those of a touch screen, and both kinds of position are turned into shares of the
 * window before ToScreen converts them. Keys are matched by name, apart from a few that are mapped
 * by hand.
 */
#include "desktop/WindowInput.h"

#include <SDL.h>

#include <optional>

#include "engine/input/InputQueue.h"

namespace dashmere {

using engine::InputQueue;
using engine::Key;

namespace {

constexpr int MOUSE_FINGER = 0;

// The arrows need their own cases because SDL calls them Up, Down, Left and Right, without the
// word Arrow. A key that has no match gives an empty result, which HandleKey drops.
std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_UP: return Key::UpArrow;
        case SDLK_DOWN: return Key::DownArrow;
        case SDLK_LEFT: return Key::LeftArrow;
        case SDLK_RIGHT: return Key::RightArrow;
        default: return engine::EnumByName<Key>(SDL_GetKeyName(code));
    }
}

void HandleKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyOf(event.keysym.sym);
    // A held key sends repeats, which are dropped so that it goes down only once.
    if (!key || event.repeat) return;
    if (event.state == SDL_PRESSED) {
        InputQueue::Instance().KeyDown(*key);
    } else {
        InputQueue::Instance().KeyUp(*key);
    }
}

// A touch pad moves the mouse; only a touch screen has fingers on the picture.
void HandleFinger(const SDL_TouchFingerEvent& event, WindowSize size) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // Keeps the low 16 bits of SDL's 64-bit id and adds 1, so the result lies between 1 and 65536
    // and cannot be the mouse's 0. Id 0 becomes finger 1.
    const int finger = MOUSE_FINGER + 1 + static_cast<std::uint16_t>(event.fingerId);
    const engine::Vec2 position = size.ToScreen({event.x, event.y});
    switch (event.type) {
        case SDL_FINGERDOWN: return InputQueue::Instance().FingerDown(finger, position);
        case SDL_FINGERMOTION: return InputQueue::Instance().FingerMove(finger, position);
        default: return InputQueue::Instance().FingerUp(finger, position);
    }
}

}  // namespace

void WindowInput::Handle(const SDL_Event& event) const {
    InputQueue& queue = InputQueue::Instance();
    // Has a meaning only for the two button events, which are the only cases that use it.
    const bool isLeftButton = event.button.button == SDL_BUTTON_LEFT;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (isLeftButton) queue.FingerDown(MOUSE_FINGER, MouseAt(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (isLeftButton) queue.FingerUp(MOUSE_FINGER, MouseAt(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: queue.FingerMove(MOUSE_FINGER, MouseAt(event.motion.x, event.motion.y)); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event.tfinger, _window.size()); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event.key); break;
        default: break;
    }
}

// Both the mouse and the divisor are in points, so the pixel density cancels out. At 100, 200 in a
// window of 400 by 800 points the share is 0.25 on each axis.
engine::Vec2 WindowInput::MouseAt(int x, int y) const {
    return _window.size().ToScreen(engine::Vec2(x, y) / _window.sizeInPoints());
}

}  // namespace dashmere
