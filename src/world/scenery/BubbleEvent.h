#pragma once

#include "engine/scene/Component.h"

namespace dashmere {

// Plays its object's clip every few seconds while it is enabled.
class BubbleEvent final : public engine::Component {
public:
    static void Describe(engine::Fields<BubbleEvent>& fields);

private:
    void OnEnable() override { Start(BlowBubbles()); }
    void OnDisable() override;
    engine::Routine BlowBubbles();

    float randomMin = 2;
    float randomMax = 5;
};

}  // namespace dashmere
