/*
 * Lays coins along the parabola of the runner's jump and moves them when the game's speed changes.
 * Activation places them for the current level speed and subscribes to the change; deactivation
 * unsubscribes before the coins go back, so no later change can move them. The points come from
 * CalcJumpCurve, with the height and length of the jump taken from the character.
 */
#include "world/coins/CoinJumpCurve.h"

#include "common/Utils.h"
#include "core/Game.h"
#include "core/character/Character.h"
#include "engine/base/Log.h"

namespace dashmere {

ENGINE_COMPONENT(CoinJumpCurve);

void CoinJumpCurve::Describe(engine::Fields<CoinJumpCurve>& fields) {
    fields.Optional("curveOffset", &CoinJumpCurve::curveOffset);
    fields.Optional("coinSpacing", &CoinJumpCurve::coinSpacing);
    fields.Optional("beginRatio", &CoinJumpCurve::beginRatio);
    fields.Optional("endRatio", &CoinJumpCurve::endRatio);
    fields.Optional("superSneakers", &CoinJumpCurve::superSneakers);
}

void CoinJumpCurve::OnActivate() {
    if (activation++ == 1) engine::Log::Error("CoinJumpCurve has been activate twice. " + Utils::GetLongName(object()));

    Game& game = Game::Instance();
    const float length = JumpLength(game.currentLevelSpeed);
    // The end gets no coin of its own: a length of 60 with ratios 0 to 1 and a spacing of 15 puts
    // coins at 0, 15, 30 and 45.
    for (float distance = length * beginRatio; distance < length * endRatio; distance += coinSpacing) {
        coins.Place(CalcJumpCurve(distance / length, game.currentLevelSpeed), object());
    }
    game.OnSpeedChanged.Add(this, &CoinJumpCurve::PositionCoins);
}

void CoinJumpCurve::OnDeactivate() {
    // A deactivation without an activation before it has nothing to undo.
    if (activation == 0) return;
    --activation;
    Game::Instance().OnSpeedChanged.RemoveAll(this);
    coins.Return();
}

void CoinJumpCurve::PositionCoins(float speed) {
    const std::size_t count = coins.all().size();
    // The division below needs count - 1 to be at least 1; for one coin it would be zero, and for
    // none it would wrap round.
    if (count < 2) return;
    for (std::size_t i = 0; i < count; ++i) {
        coins.all()[i]->SetPrecisePosition(CalcJumpCurve(static_cast<float>(i) / static_cast<float>(count - 1), speed));
    }
}

engine::PreciseVec3 CoinJumpCurve::CalcJumpCurve(float ratio, float speed) const {
    const engine::Vec3 along = object().forward() * (JumpLength(speed) * (ratio - curveOffset));
    // ratio * (1 - ratio) peaks at a quarter, so the 4 brings the arc to the full jump height at
    // ratio 0.5 and to zero at both ends. With a curveOffset of 0.5 that top lies right above the
    // object.
    const engine::Vec3 above = object().up() * (4 * ratio * (1 - ratio) * JumpHeight());
    return object().precisePosition() + engine::PreciseVec3(along + above);
}

float CoinJumpCurve::JumpHeight() const {
    const Character& character = Character::Instance();
    return superSneakers ? character.jumpHeightSuperSneakers : character.jumpHeightNormal;
}

float CoinJumpCurve::JumpLength(float speed) const {
    return Character::Instance().JumpLength(speed, JumpHeight());
}

}  // namespace dashmere
