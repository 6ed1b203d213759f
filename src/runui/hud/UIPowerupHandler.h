#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace dashmere {

class UIPowerupHelper;

// Keeps a timer bar for each running power-up, in two columns along the bottom of the screen.
class UIPowerupHandler final : public engine::Component {
public:
    static void Describe(engine::Fields<UIPowerupHandler>& fields);

private:
    void Update() override;

    void AddBar();
    void Place(std::size_t slot, int row) const;

    engine::Ref<engine::Object> PowerupPrefab;
    int _screenOffset = 26;
    int _bottomOffset = 5;
    // Those that are not needed are inactive.
    std::vector<engine::Ref<UIPowerupHelper>> _powerupSlots;
};

}  // namespace dashmere
