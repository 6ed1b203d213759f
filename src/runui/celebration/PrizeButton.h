#pragma once

#include "engine/scene/Component.h"

namespace dashmere {

// A button of the celebration that slides in over the screen's edge while its kind of box waits.
class PrizeButton final : public engine::Component {
public:
    static void Describe(engine::Fields<PrizeButton>& fields);

    void SetShown(bool isShown);

private:
    void Update() override;

    engine::Vec3 _ShowPrizeButtonPosition{-90, -46, 0};
    engine::Vec3 _HidePrizeButtonPosition{-90, 46, 0};
    // From hidden at 0 to shown at 1.
    float _progress = 0;
    bool _isShown = false;
};

}  // namespace dashmere
