#pragma once

#include "ui/notices/UISlideIn.h"

namespace dashmere {

// The banner of a rank that the player has reached among friends. The game announces no rank, so no screen carries
// it and its set-up has nothing to fill in.
class UISlideInRankHelper final : public UISlideIn {
public:
    static void Describe(engine::Fields<UISlideInRankHelper>& fields);

    void SetupRankSlideIn([[maybe_unused]] int rank) {}

private:
    engine::Ref<engine::Label> line2;
    engine::Ref<engine::Sprite> medal;
    engine::Ref<engine::Label> romanNumber;
};

}  // namespace dashmere
