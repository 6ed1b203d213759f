#include "playtest/State.h"

#include "engine/base/Time.h"
#include "playtest/Session.h"
#include "playtest/Sight.h"
#include "profile/PlayerInfo.h"

namespace dashmere::playtest {
namespace {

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
                .profile = ProfileState(),
                .texts = VisibleTexts(),
                .errors = static_cast<int>(session.errors.size())};
    for (const Button& button : ReachableButtons()) state.buttons.push_back(button.names.front());
    return state;
}

}  // namespace dashmere::playtest
