#include "server/Burst.h"

namespace dashmere::server {

// A burst of failures that lets up for this long has ended, and the next one is logged again.
constexpr double SECONDS_OF_RESPITE = 60;

bool Burst::Begins() {
    const engine::DateTime now = engine::DateTime::UtcNow();
    const bool begins = !last || now - *last > engine::TimeSpan::FromSeconds(SECONDS_OF_RESPITE);
    last = now;
    return begins;
}

}  // namespace dashmere::server
