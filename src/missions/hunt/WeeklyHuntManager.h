#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Routine.h"
#include "engine/base/time/DateTime.h"
#include "profile/ports/WeeklyHunt.h"
#include "profile/records/CelebrationReward.h"

namespace dashmere {

// The item hunt: a season of periods, in each of which so many items from the track win a prize. Dates are local.
class WeeklyHuntManager {
public:
    using BoardType = Hoverboards::BoardType;

    ENGINE_NESTED_ENUM(PrizePeriodId, None, PeriodOne, PeriodTwo, PeriodThree, PeriodFour);
    ENGINE_NESTED_ENUM(PrizeStatus, Unstarted, Expired, Current);

    struct WeeklyPrize {
        bool isWon() const { return itemsCollected >= itemsToColect; }

        int itemsToColect = 0;
        int itemsCollected = 0;
        CelebrationRewardOrigin origin = CelebrationRewardOrigin::WeeklyChallengeNormal;
        CelebrationRewardType rewardType = CelebrationRewardType::_notset;
        int amount = 0;
        Characters::CharacterType characterType{};
        BoardType boardType{};

        // It is shown as a wrapped present.
        bool hiddenUntilUnlocked = false;
        Trophies::Trophy trophyType{};
        PowerupType powerupType = PowerupType::_notset;

        // The prize's titles take the amount as {0}.
        StringID periodTitle = StringID::Null;
        StringID prizeTitle = StringID::Null;
        StringID prizeTitleShort = StringID::Null;

        // Both are part of the period. Where two periods meet, the earlier one runs.
        engine::DateTime periodStartDate;
        engine::DateTime periodEndDate;
    };

    // This season has only three periods.
    static constexpr bool HIDE_LAST_PERIOD = true;
    static constexpr PrizePeriodId LAST_SHOWN_PERIOD =
        HIDE_LAST_PERIOD ? PrizePeriodId::PeriodThree : PrizePeriodId::PeriodFour;

    static PrizePeriodId GetActivePeriode();

    // Whether today lies within the season.
    static bool IsHuntStillActive();

    // Whether there are items to find: a period runs, and its prize is not won yet.
    static bool IsAnyPeriodActive();

    // `None` stands for the last period that is shown.
    static WeeklyPrize GetPrizeDataForPeriod(PrizePeriodId period);
    static PrizeStatus GetPrizeStatusForPeriod(PrizePeriodId period);
    static bool GetHiddenUntilUnlockedForPeriod(PrizePeriodId period);
    static int GetPrizeDataCount();

    // Rolls the prize if it is a mystery box, and unlocks it if it is a board.
    static std::optional<CelebrationReward> GetRewardForPeriod(PrizePeriodId period);

    static void ItemPickedUp();

    // Raised after every item that is picked up in a period, and as a period begins or ends.
    static engine::Event<>& ItemCountUpdated() { return WeeklyHunt::Instance().ItemCountUpdated; }

    // Tells of each period's beginning and end, on the clock: they come as much during a pause as at any other time.
    static engine::Routine AnnouncePeriods();

    // False only while a period runs whose prize is not this board.
    static bool IsBoardActive(BoardType board);

    // Of the first period that has this board; 0 when none has.
    static int ItemsCollectedForBoardType(BoardType board);
    static int ItemsToCollectForBoardType(BoardType board);

    // The profile keeps the season's first day and the counts. The progress of any other season is dropped.
    static void SaveNewProgress(bool shouldStartNewProgress);
    static void LoadProgressFromResources();
    static bool ShouldResetChallangeData(std::string_view storedDate);
};

}  // namespace dashmere
