#pragma once

#include <cstdint>

#include "engine/base/time/DateTime.h"

namespace dashmere {

// Picks the game overs after which an advert may show: usually the second of a sitting, and every fifth from there.
class GameOverAdverts {
public:
    // Each call counts as one game over.
    bool IsAllowedToShowInterstitial();

private:
    std::uint32_t _counter = 0;
    engine::DateTime _lastCountUpTimeStamp;
};

}  // namespace dashmere
