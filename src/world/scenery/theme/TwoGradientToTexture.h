#pragma once

#include <memory>

#include "engine/animation/Gradient.h"
#include "engine/scene/Component.h"

namespace engine {
class Texture;
}

namespace dashmere {

// Bakes two gradients, side by side, into a texture one pixel high.
class TwoGradientToTexture final : public engine::Component {
public:
    static void Describe(engine::Fields<TwoGradientToTexture>& fields);

    std::shared_ptr<engine::Texture> Initialize();

    engine::Gradient firstGradient;
    engine::Gradient secondGradient;
    int pixelWidth = 64;
    std::shared_ptr<engine::Texture> gradientTexture;
};

}  // namespace dashmere
