#pragma once

#include <string_view>

#include "engine/base/maths/Maths.h"

namespace dashmere {

// A host's window in pixels, and where in it the game's portrait picture goes.
struct WindowSize {
    // Reads "540x960". Throws for anything else.
    static WindowSize Parse(std::string_view text);

    // As much of the window as has a phone's proportions, centred.
    engine::Rect picture() const;

    // The pixel of the picture under a point of the window, given in fractions from its top left corner.
    engine::Vec2 ToScreen(engine::Vec2 fraction) const;

    // Makes the running application's screen the size of the picture.
    void Apply() const;

    int width = 540;
    int height = 960;
};

}  // namespace dashmere
