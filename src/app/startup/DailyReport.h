#pragma once

#include <string>

namespace dashmere {

// What analytics hears of the player once on each day of play.
class DailyReport {
public:
    static void PostFlurryEventsOnceADay();

    // As "2000 - 3000", the bands growing wider with the balance.
    static std::string CoinBand(int coins);
};

}  // namespace dashmere
