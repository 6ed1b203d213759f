#pragma once

#include <cstdint>

namespace engine {

// The frame clocks, in seconds since the application began. They stand still within a frame. Game time follows the
// time scale and real time does not; the date and the time of day are `Clock`'s.
class Time {
public:
    // No frame is longer than this in game time, however long the machine stalled.
    static constexpr float LONGEST_FRAME = 0.1f;

    static double Now();
    static float Delta();
    static double RealNow();
    static float RealDelta();
    static std::int64_t Frame();

    // A change of scale takes effect with the next frame.
    static float Scale();
    static void SetScale(float scale);

    // Begins a frame. The application calls it.
    static void Advance(double realSeconds);
};

}  // namespace engine
