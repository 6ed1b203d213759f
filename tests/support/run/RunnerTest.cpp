/*
 * Drives a run frame by frame and turns the runner's callbacks into short texts, in the order they
 * fire, for tests to compare. The listeners are added once, after the first run has started, so
 * nothing from that intro is recorded. Later runs keep the same listeners and clear the record
 * instead.
 */
#include "support/run/RunnerTest.h"

#include <fmt/format.h>

namespace dashmere {

using engine::NameOf;

RunnerTest::RunnerTest() {
    StartRun();
    Character& character = runner();
    const auto note = [this](auto& event, const char* name) {
        event.Add([this, name](auto&&...) { _events.emplace_back(name); });
    };
    note(character.OnJump, "jump");
    note(character.OnDoubleJump, "double jump");
    note(character.OnLanding, "landing");
    note(character.OnJumpOverTrain, "over train");
    note(character.OnHitByTrain, "hit by train");
    character.OnPassedObstacle.Add([this](auto type) { _events.push_back(fmt::format("passed {}", NameOf(type))); });
    character.OnCriticalHit.Add([this](auto type) { _events.push_back(fmt::format("critical {}", NameOf(type))); });
    character.OnStumble.Add([this](auto, auto horizontal, auto vertical, const std::string& name) {
        _events.push_back(fmt::format("stumble {} {} {}", name, NameOf(horizontal), NameOf(vertical)));
    });
}

void RunnerTest::NextRun() {
    for (const auto& obstacle : std::exchange(_placed, {})) obstacle->Destroy();
    QuitToMenu();
    StartRun();
    // Cleared last, because the listeners are already attached and starting the run steps the
    // game.
    _events.clear();
    reports.clear();
}

void RunnerTest::Play(double seconds) {
    for (long frame = std::lround(seconds * framesPerSecond); frame > 0; --frame) {
        application().Step(1.0 / framesPerSecond);
    }
}

void RunnerTest::PlayTo(double z) {
    // Death or 60 simulated seconds also end this, without an error, so reaching z is for the
    // caller to check.
    for (int frame = 0; runner().z < z && !game().isDead && frame < 60 * framesPerSecond; ++frame) {
        application().Step(1.0 / framesPerSecond);
    }
}

double RunnerTest::Place(const std::string& obstacle, float distance, float x) {
    _placed.push_back(PlaceAhead("use: Obstacles/" + obstacle, distance, {x, 0, 0}));
    return runner().z + distance;
}

}  // namespace dashmere
