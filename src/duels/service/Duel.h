#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "duels/service/DuelTypes.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/time/DateTime.h"

namespace dashmere {

// A duel or a friend's record that is not written as the protocol says.
class DuelFormatError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// A contest with one friend under one rule, as the local player sees it. The attacker started it and runs first.
struct Duel {
    using Table = engine::OrderedMap<DuelId, Duel>;

    static constexpr int NOT_RUN = -1;
    static constexpr int FLAG_SEEN_BY_ATTACKER = 1;
    static constexpr int FLAG_SEEN_BY_DEFENDER = 2;
    static constexpr const char* ONLINE_SETTING_TIMESPAN_TO_WARN_USER_EXPIRATION = "DuelsExpirationWarningTimespan";
    static constexpr std::int64_t TIMESPAN_TO_WARN_USER_EXPIRATION = 86400;

    // These two throw `DuelFormatError`. docs/duels.md has the fields.
    static Duel CreateDuelFromParts(int ownUserId, const std::vector<std::string>& parts);
    static Table CreateDuelsFromDuelsListString(int ownUserId, std::string_view list);

    // In seconds.
    static std::int64_t expirationWarningTimespan();

    // `None` until both have run.
    static DuelResult ResultOf(int ownResult, int opponentResult);
    DuelResult result() const { return ResultOf(ownResult, opponentResult); }

    bool isResultSeenByMe() const;

    // Negative once it has expired.
    double secondsLeft() const;
    bool isExpiring() const { return secondsLeft() <= static_cast<double>(expirationWarningTimespan()); }

    Duel CopyWithNewResult(int result) const;

    bool operator==(const Duel&) const = default;

    DuelId duelId = 0;
    int opponentId = 0;
    DuelRule rule = DuelRule::None;
    int ownResult = NOT_RUN;
    int opponentResult = NOT_RUN;
    bool isOpponentAttacker = false;
    // In UTC.
    engine::DateTime expires;
    int flags = 0;
};

}  // namespace dashmere
