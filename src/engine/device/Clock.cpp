/*
 * Supplies the time from the machine or from a simulation, with the machine's clock as the
 * fallback when none is provided.
 */
#include "engine/device/Clock.h"

#include <chrono>
#include <ctime>

#include "engine/base/Services.h"
#include "engine/base/time/Time.h"

namespace engine {

Clock& Clock::Instance() {
    if (Clock* provided = FindService<Clock>()) return *provided;
    return ProvideNew<Clock, SystemClock>();
}

DateTime SystemClock::UtcNow() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TICKS_PER_SECOND>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan(sinceEpoch.count());
}

TimeSpan SystemClock::UtcOffsetAt(DateTime utc) const {
    const std::time_t moment = utc.unixSeconds();
    std::tm local{};
    // `tm_gmtoff` is in seconds east of UTC and includes daylight saving at that moment. If the
    // conversion fails, the offset is zero.
    return localtime_r(&moment, &local) ? TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff)) : TimeSpan();
}

DateTime SimulatedClock::UtcNow() const {
    // Uses real time, so the game's time scale does not affect it.
    return _utcAtLaunch.AddSeconds(Time::RealNow());
}

}  // namespace engine
