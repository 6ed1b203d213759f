#include "core/Game.h"
#include "core/GameStats.h"
#include "engine/input/Input.h"

namespace dashmere {

// Makes the run playable with no screens around it: a tap starts it, and the score is kept as the HUD would.
class TapToRun final : public engine::Component {
private:
    void Update() override {
        Game& game = Game::Instance();
        const auto touches = engine::Input::Touches();
        if (game.IsInTopMenu.Value() && !touches.empty() && touches.front().isOver()) game.StartNewRun(false);
        if (game.IsInGame.Value()) GameStats::Instance().CalculateScore();
    }
};

ENGINE_COMPONENT(TapToRun);

}  // namespace dashmere
