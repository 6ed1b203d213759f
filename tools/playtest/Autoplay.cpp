#include "playtest/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/Layers.h"
#include "core/ActivePowerup.h"
#include "core/Game.h"
#include "core/character/Character.h"
#include "core/character/Running.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "playtest/RoutePlanner.h"
#include "playtest/Session.h"
#include "world/powerups/SuperSneakers.h"
#include "world/powerups/hoverboard/Hoverboard.h"
#include "world/track/Track.h"

namespace dashmere::playtest {

using namespace engine;

namespace {

constexpr float SIGHT = 520;
constexpr double TURN_SECONDS = 0.08;
constexpr long TURNS_OF_HASTE = 3;
constexpr long FRAMES_PER_SWIPE = 3;

// Keeps the bot from cutting onto a ramp from the side, which works only at its very foot.
void AddRailings(const Shape& ramp, std::vector<Shape>& hazards) {
    constexpr double HEIGHT = 8;
    Shape railing = ramp;
    railing.halfSize = {1, ramp.halfSize.y + HEIGHT, ramp.halfSize.z};
    for (const double side : {-1, 1}) hazards.push_back(railing.MovedBy({side * ramp.halfSize.x, 0, 0}));
}

// The course with larger hazards and a weaker jump, so that a route through it forgives a swipe that is a little off. A
// long hazard grows only below its top, which a ramp may lead up to.
RoutePlanner::Course WithMargins(RoutePlanner::Course course) {
    constexpr double THIN = 10, THIN_MARGIN = 9, THIN_HEADROOM = 2.5, LONG_MARGIN = 14, RAMP_CLEARANCE = 8;
    constexpr double SIDE_MARGIN = 1, JUMP_SHARE = 0.9;
    course.jumpHeight *= JUMP_SHARE;
    for (Shape hazard : std::vector(course.hazards)) {
        const bool isThin = 2 * hazard.halfSize.z < THIN;
        hazard.halfSize += PreciseVec3(SIDE_MARGIN, 0, isThin ? THIN_MARGIN : LONG_MARGIN);
        course.hazards.push_back(hazard.MovedBy({0, isThin ? 0 : -RAMP_CLEARANCE, 0}));
        if (isThin) course.hazards.push_back(hazard.MovedBy({0, THIN_HEADROOM, 0}));
    }
    for (const Shape& solid : course.solids) {
        if (solid.axes[2].y > 0.1) AddRailings(solid, course.hazards);
    }
    return course;
}

// What the power-up's bar shows a player.
double SecondsOfHighJumps(const Character& character) {
    if (!character.IsJumpingHigher()) return 0;
    return (character.isJumpingHigher ? character.superSneakers->Powerup : character.hoverboard->Powerup)->timeLeft;
}

class Bot {
public:
    explicit Bot(Session& session)
        : _session(session),
          _framesPerTurn(std::max(std::lround(TURN_SECONDS / session.frameSeconds()), FRAMES_PER_SWIPE)) {}

    void PlayTurn() {
        const Game& game = Game::Instance();
        const bool isRunning = game.characterState.get() == game.running.get() && game.currentSpeed > 0;
        if (!isRunning) _route.clear();

        const RoutePlanner::Move move = isRunning && !game.isPaused() ? Decide(*game.character) : std::nullopt;
        if (move) Hand(_session).Swipe(*move);
        for (long frame = move ? FRAMES_PER_SWIPE : 0; frame < _framesPerTurn; ++frame) _session.Step();
    }

private:
    RoutePlanner::Move Decide(const Character& character) {
        Observe(character);
        HurryLaneChange();
        const RoutePlanner::Course course = LookAhead(character);
        const std::size_t turns = std::lround(SIGHT / course.speed / course.turnSeconds);
        RoutePlanner planner(course);
        RoutePlanner::Route route = RoutePlanner(WithMargins(course)).Plan(_runner, _route, turns);
        _route = route.size() == turns ? route : planner.Plan(_runner, _route, turns);

        RoutePlanner::Move move;
        if (!_route.empty()) {
            move = _route.front();
            _route.erase(_route.begin());
        }
        planner.PlayTurn(_runner, move);
        return move;
    }

    // The planner leaves every swipe to the last moment, when the end of a roof may come just too soon. So a lane
    // change that is nearly due is tried now; if that does not work, the planner puts it off again.
    void HurryLaneChange() {
        const auto next = std::ranges::find_if(_route, &RoutePlanner::Move::has_value);
        if (next == _route.end() || next - _route.begin() > TURNS_OF_HASTE) return;
        if (*next == Direction::left || *next == Direction::right) std::iter_swap(next, _route.begin());
    }

    // When its own roll or high jump began, the bot remembers. The rest it sees.
    void Observe(const Character& character) {
        _runner.position = character.object().precisePosition();
        _runner.verticalSpeed = character.verticalSpeed;
        _runner.isGrounded = character.characterController->isGrounded();
        _runner.lane = character.trackIndexTarget;
        if (!character.isRolling) _runner.rollTime.reset();
        if (_runner.isGrounded) _runner.rise.reset();
    }

    RoutePlanner::Course LookAhead(const Character& character) const {
        RoutePlanner::Course course;
        course.speed = Game::Instance().currentSpeed;
        course.gravity = character.gravity;
        course.jumpHeight = character.jumpHeight;
        course.highJumpHeight = character.jumpHeightSuperSneakers;
        course.highJumpsEnd = character.z + SecondsOfHighJumps(character) * course.speed;
        course.frameSeconds = _session.frameSeconds();
        course.turnSeconds = course.frameSeconds * static_cast<double>(_framesPerTurn);

        const Track& track = Track::Instance();
        for (int lane = 0; lane < track.numberOfTracks; ++lane) {
            course.lanes.push_back(track.GetPosition(track.GetTrackX(lane), 0).x);
        }

        const float z = character.object().position().z;
        for (const Ref<Collider>& collider : Physics::CollidersIn({{-40, -5, z - 20}, {40, 120, z + SIGHT + 40}})) {
            if (!collider->object().IsInside(character.object())) Note(*collider, course);
        }
        return course;
    }

    static void Note(const Collider& collider, RoutePlanner::Course& course) {
        if (!collider.isTrigger) course.solids.push_back(collider.shape());

        const int layer = collider.object().layer();
        const Layers& layers = Layers::Instance();
        if (layer != layers.Default && layer != layers.KeepOnHoverboard) course.hazards.push_back(collider.shape());
    }

    Session& _session;
    long _framesPerTurn;
    RoutePlanner::Runner _runner;
    RoutePlanner::Route _route;
};

}  // namespace

void Autoplay(Session& session, double seconds) {
    const Ref<Game> game = Game::HasLoaded() ? &Game::Instance() : nullptr;
    if (!game || !game->IsInGame.Value()) throw std::runtime_error("no run is under way");

    Bot bot(session);
    const double end = session.seconds() + seconds;
    do {
        bot.PlayTurn();
    } while (session.seconds() < end && !session.hasEnded() && !game->isDead);
}

}  // namespace dashmere::playtest
