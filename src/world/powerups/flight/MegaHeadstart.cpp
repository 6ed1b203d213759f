/*
 * Starts a head start by filling in the shared Jetpack and making it the game's state, since the
 * flight itself is carried out there. ActivateHeadstart is the launch, while
 * ActivateExtraHeadstart only raises a request flag on the same Jetpack, next to its calls to the
 * camera and the runner. No state is kept here.
 */
#include "world/powerups/flight/MegaHeadstart.h"

#include "common/Utils.h"
#include "core/Game.h"
#include "core/camera/CharacterCamera.h"
#include "core/character/Character.h"
#include "profile/PlayerInfo.h"
#include "profile/catalogues/PowerupType.h"
#include "world/powerups/flight/Jetpack.h"

namespace dashmere {
namespace {

constexpr float KICK_SECONDS = 0.8f;
constexpr float KICK_WIDENING = 1.2f;

}  // namespace

ENGINE_COMPONENT(MegaHeadstart);

MegaHeadstart& MegaHeadstart::Instance() {
    return Utils::FindInstance<MegaHeadstart>();
}

void MegaHeadstart::Describe(engine::Fields<MegaHeadstart>& fields) {
    fields.Message("ActivateExtraHeadstart", &MegaHeadstart::ActivateExtraHeadstart);
}

void MegaHeadstart::ActivateHeadstart() {
    Game& game = Game::Instance();
    // A dead runner gets no flight, and nothing is taken from the stock.
    if (game.isDead) return;

    PlayerInfo& player = PlayerInfo::Instance();
    Jetpack& jetpack = Jetpack::Instance();
    // All four fields are set before ChangeState, so that the flight finds them when it begins.
    jetpack.headStart = true;
    jetpack.powerType = PowerupType::headstartShort;
    jetpack.headStartDistance = player.GetPowerupDuration(PowerupType::headstartShort) * game.distancePerMeter;
    jetpack.headStartSpeed = player.GetPowerupSpeed(PowerupType::headstartShort);
    game.ChangeState(jetpack);

    // The player's stock of mega head starts is kept under this kind.
    player.UseUpgrade(PowerupType::headstart2000);
}

void MegaHeadstart::ActivateExtraHeadstart() {
    CharacterCamera::Instance().FOVGip(KICK_SECONDS, KICK_WIDENING);
    Character::Instance().MegaHeadstart();
    Jetpack::Instance().ActivateLongHeadstart();
}

void MegaHeadstart::ResetMegaheadstart() {
    Jetpack::Instance().ResetMegaheadstart();
}

}  // namespace dashmere
