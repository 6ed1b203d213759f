#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace dashmere {

// Chooses which of several objects appear, each time its chunk is laid.
class Selector : public engine::Component {
public:
    using Objects = std::vector<engine::Ref<engine::Object>>;

    // Appends what it chooses, for the caller to switch on, and switches the rest off.
    virtual void PerformSelection(Objects& objectsToVisit) = 0;

    // A spawn point is asked last, in order along the track, and what it chooses is not searched for more selectors.
    virtual bool isSpawnPoint() const { return false; }

    // Switches all its children off.
    void InitializeSelector();

protected:
    // An index that the list lacks chooses none.
    static void Choose(const Objects& options, int index, Objects& objectsToVisit);
};

}  // namespace dashmere
