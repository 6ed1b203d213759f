#pragma once

#include "engine/base/time/DateTime.h"

namespace engine {

// The device's date, time of day and time zone. The game reads it through `DateTime::Now` and `DateTime::UtcNow`.
class Clock {
public:
    virtual ~Clock() = default;

    // The machine's own, unless another has been provided.
    static Clock& Instance();

    virtual DateTime UtcNow() const = 0;

    // How far local time is ahead of UTC at that moment.
    virtual TimeSpan UtcOffsetAt(DateTime utc) const = 0;
};

class SystemClock final : public Clock {
public:
    DateTime UtcNow() const override;
    TimeSpan UtcOffsetAt(DateTime utc) const override;
};

// A clock that moves with the running application's frames, and when it is told to.
class SimulatedClock final : public Clock {
public:
    explicit SimulatedClock(DateTime utcAtLaunch, TimeSpan utcOffset = {})
        : utcOffset(utcOffset), _utcAtLaunch(utcAtLaunch) {}

    DateTime UtcNow() const override;
    TimeSpan UtcOffsetAt(DateTime) const override { return utcOffset; }

    void Skip(TimeSpan span) { _utcAtLaunch = _utcAtLaunch + span; }
    void SetUtcNow(DateTime utc) { Skip(utc - UtcNow()); }

    TimeSpan utcOffset;

private:
    DateTime _utcAtLaunch;
};

}  // namespace engine
