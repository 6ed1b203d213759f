/*
 * Drives coroutines through a component, or by hand, and checks when they advance, stop and fail.
 * The fixture's routines leave their marks in steps and trace, which the tests read after moving
 * the time on. Routines that a component starts obey its waits and its object's state; one kept in
 * held moves only when Step is called.
 */
#include "engine/base/Routine.h"
#include "engine/base/time/Time.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class RoutineTest : public EngineTest {
protected:
    Routine Count(Wait (*wait)()) {
        for (;;) {
            ++steps;
            co_await wait();
        }
    }

    Routine StopMyself() {
        owner->StopAllRoutines();
        ++steps;
        co_await NextFrame();
        ++steps;
    }

    Routine ReplaceMyself(std::string word) {
        // Assigning to held replaces the routine that is running this very line. Its frame, with
        // word in it, has to last until the step is over.
        held = Count(NextFrame);
        trace += word;
        co_return;
    }

    // The letter is taken by value so that it lives in the coroutine's frame. A reference would
    // outlast the caller's temporary, and it is read again after the wait.
    Routine Spell(std::string letter) {
        trace += letter;
        co_await Seconds(1);
        if (letter == "!") throw std::runtime_error("no such letter");
    }

    Routine SpellAll() {
        co_await Spell("a");
        co_await owner->Start(Spell("b"));
        co_await Spell("!");
        trace += "never";
    }

    Ref<Component> owner = Object::Create("Owner")->AddComponent<Component>();
    Routine held;
    std::string trace;
    int steps = 0;
};

TEST_F(RoutineTest, RunsAtOnceOutlivesDisablingAndEndsWithDeactivation) {
    const RoutineHandle handle = owner->Start(Count(NextFrame));
    EXPECT_EQ(steps, 1);
    owner->SetEnabled(false);
    Step(2);
    EXPECT_EQ(steps, 3);

    owner->object().SetActive(false);
    owner->object().SetActive(true);
    Step();
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(handle.isRunning());
}

TEST_F(RoutineTest, OnlyRealSecondsPassWhileTheGameIsPaused) {
    Time::SetScale(0);
    owner->Start(Count([] { return Seconds(0.1f); }));
    owner->Start(Count([] { return RealSeconds(0.4f); }), "real");
    Run(1);
    // The scaled wait never ends, so that routine counts once. The real one counts at 0, 0.4 and
    // 0.8 seconds: 1 + 3 = 4.
    EXPECT_EQ(steps, 4);

    owner->Stop("real");
    Run(1);
    EXPECT_EQ(steps, 4);
}

TEST_F(RoutineTest, OneThatStopsOrReplacesItselfFinishesItsStep) {
    owner->Start(StopMyself());
    Step();
    EXPECT_EQ(steps, 1);

    // A text this long is stored on the heap, so reading it from a frame freed too early would
    // show.
    held = ReplaceMyself("a word too long to be stored inside the string itself");
    EXPECT_FALSE(held.Step());
    EXPECT_THAT(trace, HasSubstr("itself"));
    EXPECT_TRUE(held.Step());
}

TEST_F(RoutineTest, AwaitedRoutinesRunInTurnAndTheirFailureEndsTheCaller) {
    owner->Start(SpellAll());
    // The letters come at 0, 1 and 2 seconds, and the exception at 3, before "never" can be added.
    Run(1.5);
    EXPECT_EQ(trace, "ab");
    Run(2);
    EXPECT_EQ(trace, "ab!");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no such letter")));
}

TEST_F(RoutineTest, SteppingByHandIgnoresWaits) {
    held = Spell("a");
    EXPECT_TRUE(held.Step());
    EXPECT_FALSE(held.Step());
    EXPECT_FALSE(held.Step());
}

}  // namespace
}  // namespace engine
