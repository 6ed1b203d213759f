#pragma once

#include "engine/base/Event.h"
#include "engine/base/Services.h"
#include "profile/catalogues/Hoverboards.h"

namespace dashmere {

// The weekly item hunt. Until it is provided, which must be before anyone subscribes, no prize period ever runs.
class WeeklyHunt {
public:
    virtual ~WeeklyHunt() = default;

    static WeeklyHunt& Instance() { return engine::Service<WeeklyHunt>(); }

    virtual bool IsAnyPeriodActive() const { return false; }

    // False only while a period runs whose prize is not this board.
    virtual bool IsBoardActive(Hoverboards::BoardType /*board*/) const { return true; }

    virtual void ItemPickedUp() {}

    // After every item that is picked up in a period, and as a period begins or ends.
    engine::Event<> ItemCountUpdated;
};

}  // namespace dashmere
