/*
 * Feeds raw finger and key events to the input queue and checks what the game reads from Input
 * after stepping frames. Events take effect at the next Step, not when they are queued, so the
 * tests queue first, step, and then look. Widgets have a touch list of their own, which differs
 * from the game's for simulated taps and under an alert. The alert tests also follow the back key,
 * here Escape, to the native alert it answers.
 */
#include "engine/device/NativeAlerts.h"
#include "engine/input/InputQueue.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using enum TouchPhase;

class InputTest : public EngineTest {
protected:
    // Takes the list as a function so that it is asked anew after each frame. A frame without
    // touches adds nothing, so the result can be shorter than the number of frames.
    std::vector<TouchPhase> PhasesOver(int frames, std::span<const Touch> (*touches)() = Input::Touches) {
        std::vector<TouchPhase> phases;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            for (const Touch& touch : touches()) phases.push_back(touch.phase);
        }
        return phases;
    }

    InputQueue& queue = InputQueue::Instance();
};

// Four events of one finger are spread over frames so that no phase is lost. Frame 1 gives the
// start at 10, frame 2 the end at 50 with the move to 30 folded in, hence a delta of 40. The
// second press waits for frame 3.
TEST_F(InputTest, AFlickBetweenTwoFramesKeepsItsStartAndItsEnd) {
    queue.FingerDown(0, {10, 10});
    queue.FingerMove(0, {30, 10});
    queue.FingerUp(0, {50, 10});
    queue.FingerDown(0, {70, 70});
    EXPECT_THAT(Input::Touches(), IsEmpty());

    EXPECT_THAT(PhasesOver(1), ElementsAre(Began));
    EXPECT_EQ(Input::Touches()[0].position, Vec2(10, 10));
    EXPECT_THAT(PhasesOver(1), ElementsAre(Ended));
    EXPECT_EQ(Input::Touches()[0].position, Vec2(50, 10));
    EXPECT_EQ(Input::Touches()[0].deltaPosition, Vec2(40, 0));
    EXPECT_THAT(PhasesOver(2), ElementsAre(Began, Stationary));
}

TEST_F(InputTest, ACancelledFingerIsNotHeardOfAgain) {
    queue.FingerDown(0, {10, 10});
    Step();
    queue.CancelFingers();
    // The finger is lifted after the cancel, as a device may still report, and this must not add
    // an Ended.
    queue.FingerUp(0, {10, 10});
    EXPECT_THAT(PhasesOver(3), ElementsAre(Canceled));
}

TEST_F(InputTest, SpaceIsADoubleTapThatWidgetsNeverSee) {
    queue.KeyDown(Key::Space);
    EXPECT_THAT(PhasesOver(5), ElementsAre(Began, Ended, Began, Ended));
    queue.KeyDown(Key::Space);
    EXPECT_THAT(PhasesOver(5, Input::WidgetTouches), IsEmpty());
}

TEST_F(InputTest, KeysLastOneFrameAndLettersAreForDevelopers) {
    queue.KeyDown(Key::Escape);
    queue.KeyDown(Key::N);
    Step();
    EXPECT_TRUE(Input::WasPressed(Key::Escape));
    EXPECT_FALSE(Input::WasPressed(Key::N));

    queue.hasDeveloperKeys = true;
    queue.KeyDown(Key::N);
    Step();
    // Escape was never released, yet a press counts for a single frame.
    EXPECT_FALSE(Input::WasPressed(Key::Escape));
    EXPECT_TRUE(Input::WasPressed(Key::N));
}

TEST_F(InputTest, AnAlertHidesTheInputFromAllButWidgets) {
    NativeAlerts::Instance().Show({"Alert", "Sure?", {"Ok"}});
    queue.KeyDown(Key::Escape);
    queue.FingerDown(0, {10, 10});
    Step();
    EXPECT_FALSE(Input::WasPressed(Key::Escape));
    EXPECT_THAT(Input::Touches(), IsEmpty());
    EXPECT_EQ(Input::WidgetTouches().size(), 1u);
}

// The back key answers the alert on top with its cancel button, and nothing under it hears the key.
TEST_F(InputTest, TheBackKeyAnswersAnAlertWithItsCancelButton) {
    struct Case {
        Alert alert;
        const char* answer = nullptr;
    };
    // The last number is the cancel button's place, counted from 0: 1 picks "Return" out of "Quit"
    // and "Return". The first case leaves it out, and its one button answers.
    for (const auto& [alert, answer] :
         {Case{{"Alert", "Sure?", {"Ok"}}, "Ok"}, Case{{"Alert", "Quit?", {"Quit", "Return"}, 1}, "Return"}}) {
        std::vector<std::string> answers;
        const Tracked listener;
        NativeAlerts::Instance().OnButtonClicked.Add(&listener,
                                                     [&](const std::string& text) { answers.push_back(text); });
        NativeAlerts::Instance().Show(alert);
        queue.KeyDown(Key::Escape);
        Step();
        EXPECT_FALSE(Input::WasPressed(Key::Escape));
        EXPECT_EQ(NativeAlerts::Instance().current(), nullptr);
        // The alert is gone after the first frame, but the answer is looked for only after
        // another.
        Step();
        EXPECT_THAT(answers, ElementsAre(answer));
    }
}

TEST_F(InputTest, WhileTheSandboxCoversTheGameTheBackKeyLeavesTheAlert) {
    queue.isGameCovered = true;
    NativeAlerts::Instance().Show({"Alert", "Sure?", {"Ok"}});
    queue.KeyDown(Key::Escape);
    Step();
    EXPECT_NE(NativeAlerts::Instance().current(), nullptr);
    // The queue is a shared instance that this test did not make, so the flag is put back.
    queue.isGameCovered = false;
}

}  // namespace
}  // namespace engine
