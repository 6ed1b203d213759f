/*
 * Plays at random for a span of session time, one gesture after another with a short rest between
 * them. The draws come from the session's luck, and the buttons are looked up afresh for each
 * gesture, since the one before may have changed the screen.
 */
#include "playtest/Monkey.h"

#include "engine/device/NativeAlerts.h"
#include "engine/device/Screen.h"
#include "playtest/Hand.h"
#include "playtest/Session.h"
#include "playtest/Sight.h"

namespace dashmere::playtest {
namespace {

constexpr float LONGEST_REST = 0.4f;
constexpr float LONGEST_DRAG = 0.3f;

engine::Vec2 AnyPoint(engine::RandomGenerator& luck) {
    return engine::Screen::Size() * engine::Vec2{luck.Range(0.0f, 1.0f), luck.Range(0.0f, 1.0f)};
}

void DoSomething(Session& session) {
    engine::RandomGenerator& luck = session.luck;
    Hand hand(session);
    const std::vector<Button> buttons = ReachableButtons();
    if (engine::NativeAlerts::Instance().current()) {
        if (!buttons.empty()) hand.Tap(buttons.back().point);
        return;
    }

    const int percent = luck.Range(0, 100);
    const engine::Vec2 point = AnyPoint(luck);
    // With no button in reach, a roll under 30 falls through to the next case, so 45 rolls in 100
    // tap a bare point instead of 15.
    if (percent < 30 && !buttons.empty()) {
        hand.Tap(buttons[luck.Range(0, static_cast<int>(buttons.size()))].point);
    } else if (percent < 45) {
        hand.Tap(point);
    } else if (percent < 78) {
        hand.Swipe(static_cast<Direction>(luck.Range(0, 4)));
    } else if (percent < 88) {
        const engine::Vec2 end = AnyPoint(luck);
        hand.Drag(point, end, luck.Range(0.0f, LONGEST_DRAG));
    } else if (percent < 93) {
        hand.Press(engine::Key::Space);
    } else if (percent < 99) {
        hand.Press(engine::Key::Escape);
    } else {
        session.SetInBackground(true);
        session.SetInBackground(false);
    }
}

}  // namespace

void PlayLikeAMonkey(Session& session, double seconds) {
    const double end = session.seconds() + seconds;
    while (session.seconds() < end && !session.hasEnded()) {
        DoSomething(session);
        // A rest can round to no frames, and an alert without buttons gets no gesture, so this
        // step is what makes sure that time moves on.
        session.Step();
        session.Wait(session.luck.Range(0.0f, LONGEST_REST));
    }
}

}  // namespace dashmere::playtest
