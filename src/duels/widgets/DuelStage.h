#pragma once

#include "duels/widgets/DuelsScreenCharacters.h"

namespace dashmere {

// The place on a screen where the pair of runners stands. They are shown exactly while its object is active.
class DuelStage final : public engine::Component {
public:
    static void Describe(engine::Fields<DuelStage>& fields);

    // Brings on a new pair, in place of any earlier one.
    DuelsScreenCharacters& Cast(Duellist left, std::optional<Duellist> right);
    void Clear();

private:
    engine::Ref<engine::Object> pairPrefab;
};

}  // namespace dashmere
