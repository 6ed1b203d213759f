#pragma once

#include "engine/scene/Component.h"
#include "profile/catalogues/PowerupType.h"

namespace dashmere {

// The bar that shows how far an upgrade has come: a slot for each tier that can be bought.
class UITierHelper final : public engine::Component {
public:
    void SetupTiers(PowerupType type);

    // Builds the bar again, and says whether the last tier has been reached.
    bool ResetTiers();

private:
    void AddSprite(std::string name, const char* sprite, engine::Vec2 position, engine::Vec2 size, int depth);

    PowerupType _type = PowerupType::_notset;
};

}  // namespace dashmere
