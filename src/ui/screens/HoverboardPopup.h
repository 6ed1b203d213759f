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
};

}  // namespace dashmere
