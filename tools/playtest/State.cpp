#include "playtest/State.h"

#include "engine/base/Time.h"
#include "playtest/Session.h"
#include "playtest/Sight.h"

namespace dashmere::playtest {

State State::Of(const Session& session) {
    State state{.screen = TopScreen(),
                .popup = TopPopup(),
                .timeScale = engine::Time::Scale(),
                .texts = VisibleTexts(),
                .errors = static_cast<int>(session.errors.size())};
    for (const Button& button : ReachableButtons()) state.buttons.push_back(button.names.front());
    return state;
}

}  // namespace dashmere::playtest
