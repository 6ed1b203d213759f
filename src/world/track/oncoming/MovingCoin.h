#pragma once

#include "world/track/oncoming/Oncoming.h"

namespace dashmere {

// A coin that rides along with an oncoming train.
class MovingCoin final : public Oncoming {
public:
    // Lets the coins near the fallen runner roll on.
    static void ActivateAutoPilot();

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace dashmere
