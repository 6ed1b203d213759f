#pragma once

#include "engine/scene/Component.h"

namespace dashmere {

// Centres the splash picture and gives it the height that goes with its width, once.
class SplashScaler final : public engine::Component {
public:
    static constexpr float Y_SCALE = 1.775f;

    // Has it done again in the next frame.
    bool repositionNow = false;

private:
    void Update() override;

    bool _passed = false;
};

}  // namespace dashmere
