#pragma once

#include "engine/base/time/DateTime.h"
#include "engine/scene/Component.h"

namespace dashmere {

// Counts down to the end of the sale on its object's label, and then sends "ForceEndDiscount" up to its row.
class UIDiscountTimer final : public engine::Component {
    void OnEnable() override;
    void Update() override;

    engine::DateTime endTime;
};

}  // namespace dashmere
