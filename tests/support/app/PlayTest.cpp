/*
 * Starts a game session at the first command, runs scripts on it and closes it again, checking
 * that no logged error is left over.
 */
#include "support/app/PlayTest.h"

#include <sstream>

#include "playtest/script/Script.h"

namespace dashmere {

PlayTest::PlayTest() {
    options.launch.dataFolder = _folder.path();
}

PlayTest::~PlayTest() {
    Quit();
}

playtest::Session& PlayTest::session() {
    if (!_session) {
        _session.emplace(options);
        options.profile.clear();
    }
    return *_session;
}

std::string PlayTest::Play(const std::string& script) {
    std::istringstream input(script);
    std::ostringstream output;
    playtest::RunScript(session(), input, "script", output);
    return output.str();
}

void PlayTest::Quit() {
    if (!_session) return;
    _session->Close();
    // The errors live in the session, so they are checked before it is dropped.
    EXPECT_THAT(_session->errors, ::testing::IsEmpty());
    _session.reset();
}

}  // namespace dashmere
