#pragma once

#include "profile/ports/RunBoosts.h"

namespace dashmere {

// Tells the profile what the run adds to its multiplier and durations.
class CurrentBoosts final : public RunBoosts {
public:
    bool scoreBoosterActivated() const override;
    bool plusMultiplierEnabled() const override;
    std::optional<float> MysteryHoverboardDuration() const override;
};

}  // namespace dashmere
