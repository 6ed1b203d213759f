#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace dashmere {

// The HUD's count of the weekly hunt's items. Its plate grows with the text.
class HuntCounter final : public engine::Component {
public:
    static void Describe(engine::Fields<HuntCounter>& fields);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    void UpdateHuntLabel();

    engine::Ref<engine::Label> _huntAmountLabel;
    engine::Ref<engine::Object> _huntLabelBg;
    engine::Ref<engine::Object> _huntIcon;
};

}  // namespace dashmere
