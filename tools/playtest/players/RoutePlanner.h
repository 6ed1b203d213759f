#pragma once

#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "engine/physics/Shape.h"
#include "playtest/Hand.h"

namespace dashmere::playtest {

// Finds swipes that get a runner past what lies ahead, by running a likeness of it through the colliders' shapes. It
// thinks in turns, each of which may begin with one swipe.
class RoutePlanner {
public:
    using Move = std::optional<Direction>;
    using Route = std::vector<Move>;

    // What stays the same for as far as it looks.
    struct Course {
        std::vector<engine::Shape> solids;
        // Whatever hurts to touch, solid or not.
        std::vector<engine::Shape> hazards;
        std::vector<double> lanes;
        double speed = 0;
        double gravity = 0;
        double jumpHeight = 0;
        // Jumps are high ones before this z. Those rise along the track, not under gravity.
        double highJumpsEnd = 0;
        double highJumpHeight = 0;
        double frameSeconds = 0;
        double turnSeconds = 0;
    };

    struct Runner {
        struct Rise {
            engine::PreciseVec3 start;
            double length;
        };

        engine::PreciseVec3 position{0};
        double verticalSpeed = 0;
        bool isGrounded = false;
        // The one that it is in or heading for.
        int lane = 0;
        // Seconds since the roll that is under way began.
        std::optional<double> rollTime;
        std::optional<Rise> rise;
    };

    explicit RoutePlanner(Course course);

    // A route of that many turns on which nothing is hit, or else the one that gets furthest. It keeps to `earlier`
    // where it can, and otherwise swipes as late as it safely may.
    Route Plan(const Runner& runner, const Route& earlier, std::size_t turns);

    // Plays one turn, and says whether the runner comes through it unhurt.
    bool PlayTurn(Runner& runner, Move move) const;

private:
    using Situation = std::tuple<std::size_t, int, long, long, long, long, bool>;

    bool Extend(const Runner& runner);
    bool CanSwipe(const Runner& runner, Direction direction) const;
    void Swipe(Runner& runner, Direction direction) const;
    bool Advance(Runner& runner, double seconds) const;
    double Climb(Runner& runner, double seconds) const;

    Course _course;
    Route _earlier;
    Route _route;
    Route _furthest;
    std::size_t _turns = 0;
    std::set<Situation> _tried;
};

}  // namespace dashmere::playtest
