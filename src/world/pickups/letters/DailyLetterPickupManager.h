#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace dashmere {

class DailyLetterPickup;

// Hands the next missing letter of the day's word to every letter pickup.
class DailyLetterPickupManager final : public engine::Component {
public:
    static constexpr char NO_LETTER = 0;

    // Made on first use.
    static DailyLetterPickupManager& Instance();

    void InitializePickup(DailyLetterPickup& pickup);
    void UpdateLetter();

    // The wait runs here, since the pickup that was collected may be switched off before it is over.
    void OfferNextLetter() { Start(UpdateLetterAfterPause()); }

private:
    static constexpr float SECONDS_BETWEEN_LETTERS = 2;

    void OnCreate() override;
    engine::Routine UpdateLetterAfterPause();

    char letter = NO_LETTER;
    std::vector<engine::Ref<DailyLetterPickup>> pickups;
};

}  // namespace dashmere
