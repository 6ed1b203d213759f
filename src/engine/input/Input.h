#pragma once

#include <span>

#include "engine/base/Enum.h"
#include "engine/base/maths/Maths.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger in one frame. Positions are pixels of the `Screen`, from its bottom left corner. A finger has one phase
// a frame, so even the quickest tap begins in one frame and ends in a later one.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 deltaPosition{0};

    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// Escape is the phone's back key. Only a developer's keyboard has the keys from `A` on.
// clang-format off
ENGINE_ENUM(Key, Escape, UpArrow, DownArrow, LeftArrow, RightArrow, Space,
            A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
            F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12);
// clang-format on

// What the player does in this frame. The host feeds it through the `InputQueue`.
class Input {
public:
    // The fingers on the screen, oldest first. Like the keys, they are hidden while a native alert is up.
    static std::span<const Touch> Touches();

    // The fingers that widgets follow: an alert does not hide them, and the taps made by Space are not among them.
    static std::span<const Touch> WidgetTouches();

    // Holding a key repeats nothing.
    static bool WasPressed(Key key);
    static bool WasReleased(Key key);

    // The accelerometer, in g.
    static Vec3 Acceleration();
};

}  // namespace engine
