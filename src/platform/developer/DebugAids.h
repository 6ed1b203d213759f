#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

// The developers' aids that stand on objects of the game's own scene.
namespace dashmere {

// On the runner's object: logs its events.
class CharacterEventsDebug final : public engine::Component {
    void OnCreate() override;
};

// On a camera's object: C narrows it to one layer, and V gives it back the layers that it began with.
class HackFix final : public engine::Component {
    void OnCreate() override;
    void Update() override;

    engine::LayerMask originalMask;
};

}  // namespace dashmere
