/*
 * Plays at random for a span of session time and suits its choice to the screen: an alert is
 * answered, a run gets mostly swipes, and the rest gets a mix of gestures, keys, absences and new
 * window sizes. The draws come from the session's luck, but how many are made depends on what the
 * interface shows.
 */
#include "playtest/players/Monkey.h"

#include "engine/device/NativeAlerts.h"
#include "engine/device/Screen.h"
#include "playtest/Hand.h"
#include "playtest/Session.h"
#include "playtest/Sight.h"
#include "ui/navigation/UIScreens.h"

namespace dashmere::playtest {
namespace {

constexpr float LONGEST_REST = 0.4f;
constexpr float LONGEST_DRAG = 0.3f;
constexpr float LONGEST_ABSENCE = 2;
constexpr int SHORTEST_SIDE = 200;
constexpr int LONGEST_SIDE = 1400;

// Any more mischief in a run, and it would be paused too often ever to end.
constexpr int PERCENT_SWIPES_IN_A_RUN = 90;

engine::Vec2 AnyPoint(engine::RandomGenerator& luck) {
    // Entries in braces are evaluated from left to right, so x is drawn before y with any
    // compiler, which function arguments would not promise.
    return engine::Screen::Size() * engine::Vec2{luck.Range(0.0f, 1.0f), luck.Range(0.0f, 1.0f)};
}

bool IsInARun() {
    return TopScreen() == UIScreens::INGAME_SCREEN && TopPopup().empty();
}

void LeaveForAMoment(Session& session) {
    session.SetInBackground(true);
    // These steps move only the clock. The step in the call below then gives the game the whole
    // absence as one long frame.
    session.Wait(session.luck.Range(0.0f, LONGEST_ABSENCE));
    session.SetInBackground(false);
}

void DoSomething(Session& session) {
    engine::RandomGenerator& luck = session.luck;
    Hand hand(session);
    const std::vector<Button> buttons = ReachableButtons();
    if (engine::NativeAlerts::Instance().current()) {
        if (!buttons.empty()) hand.Tap(buttons.back().point);
        return;
    }

    // Of 100 turns in a run, 90 swipe because of this roll and 15 in 100 of the others do so
    // below, which makes 91.5. Outside a run this roll is not drawn.
    const bool onlySwipes = IsInARun() && luck.Range(0, 100) < PERCENT_SWIPES_IN_A_RUN;
    const int percent = luck.Range(0, 100);
    const engine::Vec2 point = AnyPoint(luck);
    // Without a button in reach, rolls from 15 to 64 end as taps at a bare point.
    if (onlySwipes || percent < 15) {
        hand.Swipe(static_cast<Direction>(luck.Range(0, 4)));
    } else if (percent < 65 && !buttons.empty()) {
        hand.Tap(buttons[luck.Range(0, static_cast<int>(buttons.size()))].point);
    } else if (percent < 75) {
        hand.Tap(point);
    } else if (percent < 87) {
        const engine::Vec2 end = AnyPoint(luck);
        hand.Drag(point, end, luck.Range(0.0f, LONGEST_DRAG));
    } else if (percent < 91) {
        hand.Press(engine::Key::Space);
    } else if (percent < 96) {
        hand.Press(engine::Key::Escape);
    } else if (percent < 98) {
        LeaveForAMoment(session);
    } else {
        session.Resize({luck.Range(SHORTEST_SIDE, LONGEST_SIDE), luck.Range(SHORTEST_SIDE, LONGEST_SIDE)});
    }
}

}  // namespace

void PlayLikeAMonkey(Session& session, double seconds) {
    const double end = session.seconds() + seconds;
    while (session.seconds() < end && !session.hasEnded()) {
        DoSomething(session);
        session.Step();
        session.Wait(session.luck.Range(0.0f, LONGEST_REST));
    }
}

}  // namespace dashmere::playtest
