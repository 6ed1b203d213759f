#pragma once

#include <optional>

#include "engine/base/time/DateTime.h"

namespace dashmere::server {

// A failure that comes back again and again until it lets up, so that it is logged once for a burst. It reads the
// running services' clock.
struct Burst {
    // Whether this one begins a burst, as the first of them or after a respite.
    bool Begins();

    std::optional<engine::DateTime> last;
};

}  // namespace dashmere::server
