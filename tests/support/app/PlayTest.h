#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "playtest/Session.h"
#include "playtest/State.h"
#include "playtest/TemporaryFolder.h"

namespace dashmere {

// From the start to the duels screen, for a player past the tutorial.
inline constexpr const char* OPEN_DUELS = "until FrontUI\nwait 1\npress Friends\nwait 1\npress DuelsUI\nwait 1";
// The social network's log-in from the duels screen, and its payout taken.
inline constexpr const char* LOG_IN_ON_DUELS = "press LogIn\nuntil FacebookPayoutPopup\nwait 1\npress Ok\nwait 1";

// The whole game, played with the commands of `playtest`. It starts at the first command, so a test may set `options`
// before. The test fails on any logged error that it does not take with `TakeErrors`.
class PlayTest : public ::testing::Test {
public:
    PlayTest();
    ~PlayTest() override;

protected:
    // Runs one command or several lines of them, and gives what they printed. A command that fails throws.
    std::string Play(const std::string& script);

    playtest::State State() { return playtest::State::Of(session()); }
    playtest::Session& session();

    // Closes the game, unless it has been killed. The next command starts it again on the same data folder, with
    // `options` as they are then, less the profile changes that have been made already.
    void Quit();

    std::vector<std::string> TakeErrors() { return std::exchange(session().errors, {}); }

    playtest::Options options;

private:
    playtest::TemporaryFolder _folder;
    std::optional<playtest::Session> _session;
};

}  // namespace dashmere
