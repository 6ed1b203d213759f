#pragma once

#include "ui/navigation/UIScreen.h"

namespace dashmere {

// Sells single hoverboards.
class HoverboardPopup final : public UIScreen {
public:
    static void Describe(engine::Fields<HoverboardPopup>& fields);

    void Init() override;

private:
    engine::Ref<engine::Widget> outline;

    // From the outline's top right corner. Inside the sheet, the box covers nothing of the screen behind on any height.
    engine::Vec2 coinboxOffset{0, 0};
};

}  // namespace dashmere
