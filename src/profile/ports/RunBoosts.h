#pragma once

#include <optional>

#include "engine/base/Services.h"

namespace dashmere {

// What the run adds to the profile's multiplier and durations. Until the run provides it, that is nothing.
class RunBoosts {
public:
    virtual ~RunBoosts() = default;

    static RunBoosts& Instance() { return engine::Service<RunBoosts>(); }

    virtual bool scoreBoosterActivated() const { return false; }
    virtual bool plusMultiplierEnabled() const { return false; }

    // The seconds that the board ride lasts, if it is one that the mystery power-up gave.
    virtual std::optional<float> MysteryHoverboardDuration() const { return std::nullopt; }
};

}  // namespace dashmere
