#pragma once

#include "engine/base/Services.h"
#include "engine/render/materials/ShaderValues.h"

namespace engine {

// What holds for everything that is drawn.
struct RenderSettings {
    // The world curves by this global vector's x and y times the square of the distance ahead of the camera.
    static constexpr std::string_view BEND = "_Distort";

    static RenderSettings& Instance() { return Service<RenderSettings>(); }

    // Values for every shader whose material does not set them, such as the sky's colours.
    ShaderValues globals;

    // Fog thickens from nothing at `fogStart` until it hides all at `fogEnd`.
    Color fogColor = WHITE;
    float fogStart = 300;
    float fogEnd = 690;

    // Samples a pixel; 0 for none. The driver may offer fewer.
    int antiAliasing = 4;

    // The window in which pictures show at their full size: the interface's sheet has three pixels to a unit of its
    // 320 by 480. A smaller window gets each picture with mipmaps from the size that the driver draws it from where
    // it shows at its usual size, and so holds a quarter of the pixels for each halving.
    Vec2 fullDetailWindow{960, 1440};
};

}  // namespace engine
