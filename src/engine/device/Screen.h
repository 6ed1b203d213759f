#pragma once

#include "engine/base/Event.h"
#include "engine/base/maths/Maths.h"

namespace engine {

// The picture that the game draws, in pixels: 540 by 960 until the host says otherwise.
class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size();

    static void SetSize(int width, int height);
    static Event<>& OnResized();

    // Dots per inch. Unless it has been set, it is what makes the picture the size of a phone's.
    static float Dpi();
    static void SetDpi(float dpi);

    // Whether the game holds off the screen's sleep; otherwise the system's setting rules.
    static bool IsKeptAwake();
    static void SetKeptAwake(bool keptAwake);
};

}  // namespace engine
