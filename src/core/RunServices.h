#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Services.h"
#include "engine/scene/Component.h"

// What the start of a run asks of the game around it. Where nothing is provided, there is nothing to do.
namespace dashmere {

class RunAdverts {
public:
    virtual ~RunAdverts() = default;

    // Stops the provider of rewarded videos, if they have been set up, so that it does not disturb the run.
    virtual void StopProvider() {}
};

class DuelRecorders {
public:
    virtual ~DuelRecorders() = default;

    // The component that records the duel run about to start.
    virtual engine::Ref<engine::Component> MakeInstance([[maybe_unused]] std::uint32_t duelId,
                                                        [[maybe_unused]] const std::string& ownName) {
        return nullptr;
    }
};

}  // namespace dashmere
