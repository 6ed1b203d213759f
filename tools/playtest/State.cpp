/*
 * Puts together one snapshot of the game from the interface, the run, the player's profile and the
 * session's count of errors. Apart from that count, the values are read from shared instances and
 * not from the session passed in, so they describe whatever game is live when Of is called.
 */
#include "playtest/State.h"

#include "core/Game.h"
#include "core/GameStats.h"
#include "core/character/Character.h"
#include "engine/base/time/Time.h"
#include "playtest/Session.h"
#include "playtest/Sight.h"
#include "profile/PlayerInfo.h"

namespace dashmere::playtest {
namespace {

// A runner on the way back to a tutorial checkpoint has no state, but is still running.
const char* PhaseOf(const Game& game) {
    // The order decides when several of these hold: outside a game nothing else is asked, and a
    // runner who dies with a jetpack is reported as dead.
    if (!game.IsInGame.Value()) return "menu";
    if (game.isInIntro()) return "intro";
    if (game.isDead) return "dead";
    if (game.IsInJetpackMode()) return "jetpack";
    return game.IsInPogostickMode() ? "pogostick" : "running";
}

State::Run CurrentRun() {
    // Until the game has loaded, Instance is not called and the defaults of Run stand: "menu",
    // with zeros.
    if (!Game::HasLoaded()) return {};
    const Game& game = Game::Instance();
    const engine::PreciseVec3 position = game.character->object().precisePosition();
    return {.state = PhaseOf(game),
            .lane = game.character->trackIndex,
            .x = position.x,
            .y = position.y,
            .z = position.z,
            .speed = game.currentSpeed,
            .score = GameStats::Instance().score(),
            .coins = GameStats::Instance().coins()};
}

State::Profile ProfileState() {
    const PlayerInfo& player = PlayerInfo::Instance();
    return {.coins = player.amountOfCoins(),
            .keys = player.amountOfKeys(),
            .highScore = player.highestScore(),
            .multiplier = player.scoreMultiplier(),
            .character = std::string(engine::NameOf(player.currentCharacter())),
            .board = std::string(engine::NameOf(player.currentHoverboard()))};
}

}  // namespace

State State::Of(const Session& session) {
    State state{.screen = TopScreen(),
                .popup = TopPopup(),
                .timeScale = engine::Time::Scale(),
                .run = CurrentRun(),
                .profile = ProfileState(),
                .texts = VisibleTexts(),
                .errors = static_cast<int>(session.errors.size())};
    // NamesOf puts the object's name in first, so there is always a front, whatever the labels
    // show.
    for (const Button& button : ReachableButtons()) state.buttons.push_back(button.names.front());
    return state;
}

}  // namespace dashmere::playtest
