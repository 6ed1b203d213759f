#pragma once

#include <optional>

#include "engine/widgets/Label.h"

namespace dashmere {

// An amount of coins with the coin icon before it, the two centred together.
class CoinLabelSizer final : public engine::Component {
public:
    static void Describe(engine::Fields<CoinLabelSizer>& fields);

    void Init();
    void NewCoinAmount(int amount) { NewCoinAmount(std::to_string(amount)); }
    void NewCoinAmount(std::string_view text);
    void EnableCoinLabel(bool shown);
    engine::Ref<engine::Label> GetCoinLabel() const { return coinLabel; }

private:
    void OnCreate() override { Init(); }

    engine::Ref<engine::Object> coinIcon;
    engine::Ref<engine::Label> coinLabel;
    std::optional<engine::Vec3> originalLabelPos;
};

}  // namespace dashmere
