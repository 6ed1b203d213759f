/*
 * Runs a timed effect from start to end. Begin registers it with GameStats, then calls the
 * subclass's SwitchOn, Sustain once a frame and SwitchOff, in that order. It reads the time left
 * but does not count it down.
 */
#include "world/powerups/TimedPowerup.h"

#include <string>

#include "core/GameStats.h"
#include "core/RunScreens.h"
#include "presentation/sound/So.h"
#include "profile/catalogues/Upgrades.h"
#include "profile/text/Strings.h"

namespace dashmere {

void TimedPowerup::Describe(engine::Fields<TimedPowerup>& fields) {
    fields.Optional("powerDownSound", &TimedPowerup::powerDownSound);
}

engine::Routine TimedPowerup::Begin() {
    GameStats& stats = GameStats::Instance();
    stats.SetPickedUpPowerups(stats.pickedUpPowerups() + 1);
    Paused = false;
    // A stop left from an earlier run would end the loop at once.
    stop = StopSignal::DONT_STOP;
    Powerup = stats.TriggerPowerup(_type);
    const float duration = Powerup->timeLeft;

    SwitchOn();
    while (Powerup->timeLeft > 0 && stop == StopSignal::DONT_STOP) {
        // With 4 of 10 seconds left this is 0.4. A duration of 0 never gets here.
        ratio = Powerup->timeLeft / duration;
        Sustain();
        co_await engine::NextFrame();
    }
    SwitchOff();
    if (Powerup->timeLeft <= 0) So::Instance().playSound(powerDownSound);
}

void TimedPowerup::Announce(std::string_view secondLine) const {
    std::string message = Strings::Get(Upgrades::upgrades.at(_type).name);
    if (!secondLine.empty()) message.append("\n").append(secondLine);
    RunScreens::Instance().ShowMessage(message, true);
}

}  // namespace dashmere
