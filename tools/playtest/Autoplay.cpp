#include "playtest/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/Layers.h"
#include "core/Character.h"
#include "core/Game.h"
#include "core/Running.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "playtest/RoutePlanner.h"
#include "playtest/Session.h"
#include "world/track/Track.h"

namespace dashmere::playtest {

using namespace engine;

namespace {

constexpr float SIGHT = 520;
constexpr double TURN_SECONDS = 0.08;
constexpr long FRAMES_PER_SWIPE = 3;

// Hazards are taken to be this much deeper at both ends, which leaves room for a swipe that is a little off. A long
// one gets less, because the top of a ramp runs close over it.
constexpr double THIN_HAZARD_DEPTH = 10;
constexpr double THIN_HAZARD_MARGIN = 5;
constexpr double LONG_HAZARD_MARGIN = 2;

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
        const RoutePlanner::Course course = LookAhead(character);
        RoutePlanner planner(course);
        _route = planner.Plan(_runner, _route, std::lround(SIGHT / course.speed / course.turnSeconds));

        RoutePlanner::Move move;
        if (!_route.empty()) {
            move = _route.front();
            _route.erase(_route.begin());
        }
        planner.PlayTurn(_runner, move);
        return move;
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
        course.jumpsHigher = character.IsJumpingHigher();
        course.jumpHeight =
            course.jumpsHigher || _runner.rise ? character.jumpHeightSuperSneakers : character.jumpHeight;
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
        Shape shape = collider.shape();
        if (!collider.isTrigger) course.solids.push_back(shape);

        const int layer = collider.object().layer();
        if (layer == Layers::Instance().Default || layer == Layers::Instance().KeepOnHoverboard) return;
        shape.halfSize.z += 2 * shape.halfSize.z < THIN_HAZARD_DEPTH ? THIN_HAZARD_MARGIN : LONG_HAZARD_MARGIN;
        course.hazards.push_back(shape);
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
