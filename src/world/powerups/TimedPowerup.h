#pragma once

#include <memory>
#include <string_view>

#include "core/ActivePowerup.h"
#include "core/character/CharacterModifier.h"
#include "presentation/sound/AudioClipInfo.h"

namespace dashmere {

// An effect that is on until its time runs out or it is told to stop.
class TimedPowerup : public CharacterModifier {
public:
    static void Describe(engine::Fields<TimedPowerup>& fields);

    engine::Routine Begin() final;

    std::shared_ptr<ActivePowerup> Powerup;

    // The share of its time that is left.
    float ratio = 0;

protected:
    explicit TimedPowerup(PowerupType type) : _type(type) {}

    virtual void SwitchOn() = 0;
    virtual void SwitchOff() = 0;

    // In every frame that it is on and not paused.
    virtual void Sustain() {}

    // Shows its name across the screen, for an effect that the player did not see coming.
    void Announce(std::string_view secondLine = {}) const;

private:
    PowerupType _type;
    AudioClipInfo powerDownSound;
};

}  // namespace dashmere
