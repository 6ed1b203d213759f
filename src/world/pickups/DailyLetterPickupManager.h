#pragma once

#include <vector>

#include "engine/base/Ref.h"

namespace dashmere {

class DailyLetterPickup;

// Hands the next missing letter of the day's word to every letter pickup.
class DailyLetterPickupManager final : public engine::Tracked {
public:
    static constexpr char NO_LETTER = 0;

    DailyLetterPickupManager();
    static DailyLetterPickupManager& Instance();

    void InitializePickup(DailyLetterPickup& pickup);
    void UpdateLetter();

private:
    char letter = NO_LETTER;
    std::vector<engine::Ref<DailyLetterPickup>> pickups;
};

}  // namespace dashmere
