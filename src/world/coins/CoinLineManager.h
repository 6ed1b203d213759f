#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace dashmere {

class CoinLine;

// Keeps the coin lines that lie above the runner's ordinary reach.
class CoinLineManager final : public engine::Component {
public:
    static CoinLineManager& Instance();

    // A line is hidden as it is added, and shown as it is removed.
    void AddLine(CoinLine& line);
    void RemoveLine(CoinLine& line);

    void ToggleLines(bool active);

    // Takes their coins out of the sky.
    void ClearTopLevelLines();
    void Reset() { topLevelPlaced.clear(); }

private:
    std::vector<engine::Ref<CoinLine>> topLevelPlaced;
};

}  // namespace dashmere
