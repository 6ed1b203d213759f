/*
 * Holds the table that pairs command names with the functions that carry them out; `RunScript`
 * searches it and `DescribeCommands` prints it. A function takes its arguments from the `Call` in
 * written order and then acts on the session, the pictures or the local server. It reports failure
 * by throwing, and `RunScript` adds the source and line number. Words that it leaves unread count
 * as a usage error there.
 */
#include "playtest/script/Commands.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/Services.h"
#include "engine/render/Graphics.h"
#include "playtest/Hand.h"
#include "playtest/Recording.h"
#include "playtest/Session.h"
#include "playtest/Sight.h"
#include "playtest/State.h"
#include "playtest/players/Autoplay.h"
#include "playtest/players/Monkey.h"
#include "server/InProcessServer.h"

namespace dashmere::playtest {
namespace {

// The help text of `until` gives this number too, so the two have to change together.
constexpr double DEFAULT_PATIENCE_SECONDS = 30;
constexpr double DRAG_SECONDS = 0.25;

// An open popup counts before the screen beneath it, so `until` does not succeed for a screen that
// a popup still covers.
std::string OnTop() {
    return TopPopup().empty() ? TopScreen() : TopPopup();
}

void Until(Call& call) {
    const std::string id = call.Word();
    // The limit is optional: with "until ID 5" the wait lasts 5 s at most, and with "until ID" the
    // default applies.
    const double seconds = call.isAtEnd() ? DEFAULT_PATIENCE_SECONDS : call.Seconds();
    if (!call.session.WaitUntil([&] { return OnTop() == id; }, seconds)) {
        throw std::runtime_error(fmt::format("after {} s, \"{}\" is on top", seconds, OnTop()));
    }
}

void Drag(Call& call) {
    // The start is read in a statement of its own because C++ leaves the order of function
    // arguments open. With both reads inside the call, the drag could run backwards.
    const engine::Vec2 from = call.Point();
    Hand(call.session).Drag(from, call.Point(), DRAG_SECONDS);
}

void PressKey(Call& call) {
    std::string name = call.Word();
    // Directions stand for the arrow keys: "up" becomes "upArrow", which the lookup below matches
    // without regard to case. Other names go through unchanged.
    if (engine::EnumByName<Direction>(name, engine::Case::Ignore)) name += "Arrow";
    const auto key = engine::EnumByName<engine::Key>(name, engine::Case::Ignore);
    if (!key) throw std::runtime_error("there is no such key");
    Hand(call.session).Press(*key);
}

// An object's name counts before a label or a target, which several buttons may share.
void PressButton(Call& call) {
    const std::string name = call.Rest();
    const std::vector<Button> buttons = ReachableButtons();
    // This pass compares just the first of a button's names, and needs the list of names not to be
    // empty.
    auto found = std::ranges::find(buttons, name, [](const Button& button) { return button.names.front(); });
    if (found == buttons.end()) {
        // Now a match anywhere among the names will do. If several buttons share the name, the
        // first in the list is tapped.
        found = std::ranges::find_if(buttons, [&](const Button& each) { return std::ranges::count(each.names, name); });
    }
    if (found == buttons.end()) {
        throw std::runtime_error(fmt::format("no finger could reach it; within reach: {}",
                                             fmt::join(State::Of(call.session).buttons, ", ")));
    }
    Hand(call.session).Tap(found->point);
}

void ListenToFile(Call& call) {
    // The seconds must be read first, since `Rest` uses up the remainder of the line. That also
    // lets the file name contain single spaces.
    const double seconds = call.Seconds();
    Listen(call.session, seconds, call.Rest());
}

ENGINE_ENUM(ServerSwitch, stop, start);

void SwitchServer(Call& call) {
    auto* const local = engine::FindService<server::InProcessServer>();
    // The service is there once `InProcessServer::Attach` has made it. This check precedes reading
    // the argument, so without a server a misspelt switch gets this message too.
    if (!local) throw std::runtime_error("there is no local server without --local-server");
    if (call.Name<ServerSwitch>() == ServerSwitch::start) {
        local->Start();
    } else {
        local->Stop();
    }
}

// clang-format off
constexpr Command COMMANDS[] = {
    {"wait", "SECONDS", "Lets time pass", [](Call& call) { call.session.Wait(call.Seconds()); }},
    {"until", "ID [SECONDS]", "Waits until that screen or popup is on top, 30 s at most", Until},
    {"swipe", "up|down|left|right", "Swipes", [](Call& call) { Hand(call.session).Swipe(call.Name<Direction>()); }},
    {"tap", "X Y", "Taps at these fractions of the window, from its top left",
     [](Call& call) { Hand(call.session).Tap(call.Point()); }},
    {"drag", "X1 Y1 X2 Y2", "Drags for a quarter of a second", Drag},
    {"doubletap", "", "Taps twice in the middle", [](Call& call) { Hand(call.session).DoubleTap(); }},
    {"key", "NAME", "Presses up, down, left, right, space, escape, a letter or f1 to f12", PressKey},
    {"back", "", "Presses the back key", [](Call& call) { Hand(call.session).Press(engine::Key::Escape); }},
    {"press", "NAME", "Taps the button with that object name, label or target id", PressButton},
    {"autoplay", "SECONDS", "Lets a bot play the run, until a death at the latest",
     [](Call& call) { Autoplay(call.session, call.Seconds()); }},
    {"monkey", "SECONDS", "Gives random input, leaves the game and resizes it",
     [](Call& call) { PlayLikeAMonkey(call.session, call.Seconds()); }},
    {"background", "", "Leaves the game", [](Call& call) { call.session.SetInBackground(true); }},
    {"foreground", "", "Comes back to it", [](Call& call) { call.session.SetInBackground(false); }},
    {"server", "stop|start", "Makes the local server unreachable, or brings it back", SwitchServer},
    {"resize", "WxH", "Resizes the window", [](Call& call) { call.session.Resize(WindowSize::Parse(call.Word())); }},
    {"shot", "FILE.png", "Saves the picture",
     [](Call& call) { engine::Graphics::Instance().Capture().SavePng(call.Rest()); }},
    {"listen", "SECONDS FILE.wav", "Lets time pass and saves the sound", ListenToFile},
    {"state", "", "Prints one line of JSON",
     [](Call& call) { call.output << State::Of(call.session).ToJson() << std::endl; }},
    {"kill", "", "Stops the game with nothing saved", [](Call& call) { call.session.Kill(); }},
};
// clang-format on

}  // namespace

std::span<const Command> Commands() {
    // The table has static storage, so the span stays valid for as long as the program runs.
    return COMMANDS;
}

}  // namespace dashmere::playtest
