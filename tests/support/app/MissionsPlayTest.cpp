/*
 * Lets the bot play the real game in short turns until a condition holds, starting a new run from
 * the front screen and relaunching after a death. Before a turn, a wanted pickup that lies ahead
 * is moved onto the runner.
 */
#include "support/app/MissionsPlayTest.h"

#include <stdexcept>

#include "core/Game.h"
#include "core/character/Character.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace dashmere {

using ::testing::Contains;
using ::testing::HasSubstr;

MissionsPlayTest::MissionsPlayTest() {
    options.framesPerSecond = 30;
    options.profile = {"TutorialCompleted=True"};
}

void MissionsPlayTest::Relaunch(engine::DateTime time) {
    Quit();
    // Position 10 is the gap between date and time, so "2024-06-15 12:00" becomes
    // "2024-06-15T12:00". The session reads its options as it starts, so this must come before
    // GoToFront.
    options.clock = time.ToString().replace(10, 1, "T");
    GoToFront();
}

void MissionsPlayTest::RunUntil(const std::function<bool()>& isDone, std::string_view wanted) {
    for (int turn = 0; !isDone(); ++turn) {
        // 4000 turns of 0.2 seconds are about 800 seconds of play.
        if (turn > 4000) throw std::runtime_error("the runs did not get there");
        if (Game::Instance().isDead) Relaunch(engine::DateTime::Now());
        if (State().screen == "FrontUI") Play("press Start\nwait 2.5");
        if (const auto pickup = PickupAhead(wanted)) pickup->SetPosition(Character::Instance().object().position());
        Play("autoplay 0.2");
    }
}

bool MissionsPlayTest::Shows(const std::string& text, double withinSeconds) {
    return session().WaitUntil([&] { return testing::Matches(Contains(HasSubstr(text)))(State().texts); },
                               withinSeconds);
}

engine::Ref<engine::Object> MissionsPlayTest::PickupAhead(std::string_view name) {
    constexpr float REACH = 80;
    const float z = Character::Instance().object().position().z;
    for (const auto& collider : engine::Physics::CollidersIn({{-40, -5, z}, {40, 60, z + REACH}})) {
        // Each name starts with the empty text, so without the first check an unnamed wish would
        // match any collider.
        if (!name.empty() && collider->name().starts_with(name)) return collider->object();
    }
    return nullptr;
}

}  // namespace dashmere
