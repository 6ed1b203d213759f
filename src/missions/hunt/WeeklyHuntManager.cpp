/*
 * Finds the period that the clock falls in, counts picked-up items towards its prize, hands out
 * the prize when the goal is reached and saves the counts as text in the profile. All progress
 * sits in one Season service, which loads the saved counts when it is created. A pickup passes
 * through the count, the save, the award and finally the event. Which period runs is not stored
 * but worked out from the dates at each call, so two calls in a row may differ.
 */
#include "missions/hunt/WeeklyHuntManager.h"

#include <algorithm>
#include <map>

#include "common/analytics/Flurry.h"
#include "engine/base/Log.h"
#include "engine/base/text/Numbers.h"
#include "engine/base/text/Text.h"
#include "profile/PlayerInfo.h"
#include "profile/records/MysteryBoxType.h"
#include "runui/rewards/MysteryBox.h"
#include "runui/rewards/RewardManager.h"
#include "ui/models/UIModelController.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {
namespace {

using engine::DateTime;
using Origin = CelebrationRewardOrigin;
using Period = WeeklyHuntManager::PrizePeriodId;
using Prize = WeeklyHuntManager::WeeklyPrize;

struct Season {
    // Loading reaches this same service through Prizes(), so it has to wait until the service
    // exists. In a constructor it would ask for an object still being built.
    void OnServiceCreated() { WeeklyHuntManager::LoadProgressFromResources(); }

    // The start of PeriodOne also identifies the season in the saved text, so changing it resets
    // every player's counts. No row sets an origin, so all of them keep the default and pay a
    // fixed reward.
    std::map<Period, Prize> prizeData = {
        {Period::PeriodOne,
         {.itemsToColect = 25,
          .rewardType = CelebrationRewardType::powerup,
          .amount = 30,
          .powerupType = PowerupType::hoverboard,
          .periodTitle = StringID::WEEKLY_HUNT_PERIOD_ONE_PERIOD_TITLE,
          .prizeTitle = StringID::WEEKLY_HUNT_PERIOD_ONE_TITLE,
          .prizeTitleShort = StringID::WEEKLY_HUNT_PERIOD_ONE_TITLE_SHORT,
          .periodStartDate = DateTime(2014, 2, 1),
          .periodEndDate = DateTime(2014, 3, 13)}},
        {Period::PeriodTwo,
         {.itemsToColect = 10,
          .rewardType = CelebrationRewardType::keys,
          .amount = 4,
          .powerupType = PowerupType::saveMeToken,
          .periodTitle = StringID::WEEKLY_HUNT_PERIOD_TWO_PERIOD_TITLE,
          .prizeTitle = StringID::WEEKLY_HUNT_PERIOD_TWO_TITLE,
          .prizeTitleShort = StringID::WEEKLY_HUNT_PERIOD_TWO_TITLE_SHORT,
          .periodStartDate = DateTime(2014, 3, 13),
          .periodEndDate = DateTime(2014, 3, 20)}},
        {Period::PeriodThree,
         {.itemsToColect = 40,
          .rewardType = CelebrationRewardType::powerup,
          .amount = 18,
          .powerupType = PowerupType::headstart2000,
          .periodTitle = StringID::WEEKLY_HUNT_PERIOD_THREE_PERIOD_TITLE,
          .prizeTitle = StringID::WEEKLY_HUNT_PERIOD_THREE_TITLE,
          .prizeTitleShort = StringID::WEEKLY_HUNT_PERIOD_THREE_TITLE_SHORT,
          .periodStartDate = DateTime(2014, 3, 20),
          .periodEndDate = DateTime(2014, 3, 27)}},
        {Period::PeriodFour,
         {.itemsToColect = 999,
          .rewardType = CelebrationRewardType::keys,
          .amount = 1,
          .periodTitle = StringID::WEEKLY_HUNT_PERIOD_FOUR_PERIOD_TITLE,
          .prizeTitle = StringID::WEEKLY_HUNT_PERIOD_FOUR_TITLE,
          .prizeTitleShort = StringID::WEEKLY_HUNT_PERIOD_FOUR_TITLE_SHORT,
          .periodStartDate = DateTime(2015, 1, 23),
          .periodEndDate = DateTime(2015, 1, 23)}},
    };
};

// Gives the live map, so a change made through it is what the next save writes.
auto& Prizes() {
    return engine::Service<Season>().prizeData;
}

DateTime SeasonStart() {
    return Prizes().at(Period::PeriodOne).periodStartDate;
}

Prize PrizeWithBoard(Hoverboards::BoardType board) {
    for (const auto& [period, prize] : Prizes()) {
        if (prize.boardType == board) return prize;
    }
    return {};
}

CelebrationReward RolledReward(MysteryBoxType box, Origin origin) {
    CelebrationReward reward = MysteryBox::Roll(box);
    // The roll's own origin is replaced, so the reward is marked as coming from the hunt.
    reward.origin = origin;
    return reward;
}

void GiveBoard(const Prize& prize) {
    // The board is unlocked here, while the reward is being built, and not when the player is
    // shown it. Only a hidden prize also becomes the board currently shown.
    PlayerInfo::Instance().UnlockHoverboard(prize.boardType);
    if (prize.origin != Origin::WeeklyChallengeHiddenPrize) return;
    UIModelController::Instance().SelectCurrentlyShownBoard(prize.boardType);
}

CelebrationReward FixedReward(const Prize& prize) {
    using enum CelebrationRewardType;
    CelebrationReward reward{.origin = prize.origin, .rewardType = prize.rewardType, .amount = prize.amount};
    // Each extra field is filled only for the reward type that uses it. PeriodTwo has a powerup
    // type in its row, but as its reward is keys, that type is not passed on.
    if (prize.rewardType == powerup) reward.powerupType = prize.powerupType;
    if (prize.rewardType == token || prize.rewardType == character) reward.characterType = prize.characterType;
    if (prize.rewardType == specialBoard) {
        reward.boardType = prize.boardType;
        GiveBoard(prize);
    }
    return reward;
}

// The next moment at which a period that is shown begins or ends; none once the season is over.
std::optional<DateTime> NextPeriodChange() {
    // The clock is read once, so all moments are compared with the same instant.
    const DateTime now = DateTime::Now();
    std::optional<DateTime> next;
    for (const auto& [period, prize] : Prizes()) {
        if (period > WeeklyHuntManager::LAST_SHOWN_PERIOD) continue;
        for (const DateTime moment : {prize.periodStartDate, prize.periodEndDate}) {
            // Halfway through PeriodTwo, three moments remain: its own end, the start of
            // PeriodThree, which is the same instant, and the end of PeriodThree. The earliest is
            // kept, and the duplicate changes nothing.
            if (moment >= now && (!next || moment < *next)) next = moment;
        }
    }
    return next;
}

void AwardPrize(Period period) {
    // The screen controller may not exist when a prize is won. The slide-in is then skipped, but
    // the reward is still given.
    if (UIScreenController::isInstanced()) UIScreenController::Instance().QueueSlideIn(SlideInType::ItemHunt);
    // The caller passes a period from the map, so there is a value. The call can roll a box or
    // unlock a board, so it is made once and its result kept.
    const CelebrationReward reward = WeeklyHuntManager::GetRewardForPeriod(period).value();
    RewardManager::AddRewardToUnlock(reward);

    const DateTime start = SeasonStart();
    Flurry::LogEventWithAParameter(
        Flurry::EVENT_WEEKLY_CHALLENGE_COMPLETED, Flurry::EVENT_ARGKEY_ID,
        fmt::format("{}-{}-{}:{}", start.day(), start.month(), start.year(), static_cast<int>(period)));
}

}  // namespace

Period WeeklyHuntManager::GetActivePeriode() {
    // At the instant where two periods meet, both have the status Current. The map is walked in
    // period order, so the earlier one is returned.
    for (const auto& [period, prize] : Prizes()) {
        if (period <= LAST_SHOWN_PERIOD && GetPrizeStatusForPeriod(period) == PrizeStatus::Current) return period;
    }
    return Period::None;
}

bool WeeklyHuntManager::IsHuntStillActive() {
    const DateTime now = DateTime::Now();
    // Checks only the season's outer bounds. If the dates left a gap between two periods, this
    // would stay true there while GetActivePeriode gives None.
    return SeasonStart() <= now && now <= Prizes().at(LAST_SHOWN_PERIOD).periodEndDate;
}

bool WeeklyHuntManager::IsAnyPeriodActive() {
    const Period period = GetActivePeriode();
    return period != Period::None && !Prizes().at(period).isWon();
}

Prize WeeklyHuntManager::GetPrizeDataForPeriod(Period period) {
    // The result is a copy, so counting has to go through Prizes() instead. A period that is not
    // in the map makes at() throw.
    return Prizes().at(period == Period::None ? LAST_SHOWN_PERIOD : period);
}

WeeklyHuntManager::PrizeStatus WeeklyHuntManager::GetPrizeStatusForPeriod(Period period) {
    const Prize prize = GetPrizeDataForPeriod(period);
    const DateTime now = DateTime::Now();
    if (prize.periodEndDate < now) return PrizeStatus::Expired;
    return prize.periodStartDate > now ? PrizeStatus::Unstarted : PrizeStatus::Current;
}

bool WeeklyHuntManager::GetHiddenUntilUnlockedForPeriod(Period period) {
    return period != Period::None && Prizes().at(period).hiddenUntilUnlocked;
}

int WeeklyHuntManager::GetPrizeDataCount() {
    return static_cast<int>(Prizes().size());
}

std::optional<CelebrationReward> WeeklyHuntManager::GetRewardForPeriod(Period period) {
    // None has no row, so it gives no reward here, whereas GetPrizeDataForPeriod maps it to the
    // last shown period.
    if (!Prizes().contains(period)) return std::nullopt;
    const Prize& prize = Prizes().at(period);
    switch (prize.origin) {
        case Origin::WeeklyChallengeNormal:
        case Origin::WeeklyChallengeHiddenPrize: return FixedReward(prize);
        case Origin::WeeklyChallengeMysteryBox: return RolledReward(MysteryBoxType::Normal, prize.origin);
        case Origin::WeeklyChallengeSuperMysteryBox: return RolledReward(MysteryBoxType::Super, prize.origin);
        default: return RolledReward(MysteryBoxType::Normal, Origin::WeeklyChallengeNormal);
    }
}

void WeeklyHuntManager::ItemPickedUp() {
    const Period period = GetActivePeriode();
    if (period == Period::None) return;

    Prize& prize = Prizes().at(period);
    // The count stops at the goal: further items are not added or saved, though the event below is
    // still raised for them.
    if (prize.isWon()) {
        engine::Log::Warning("WeeklyHuntManager ItemPickedUp but collected items has been completed already");
    } else {
        ++prize.itemsCollected;
        SaveNewProgress(false);
        // Only the pickup that reaches the goal gets here, such as the step from 24 to 25 in
        // PeriodOne, so a prize is awarded once. The new count has been saved by then.
        if (prize.isWon()) AwardPrize(period);
    }
    ItemCountUpdated()();
}

// The next change is looked for anew each frame, since the clock may also be put back, even into an ended season.
engine::Routine WeeklyHuntManager::AnnouncePeriods() {
    for (std::optional<DateTime> change = NextPeriodChange();;) {
        co_await engine::NextFrame();
        const std::optional<DateTime> next = NextPeriodChange();
        // After the season both values are empty and compare equal, so the routine stays silent
        // but keeps watching the clock.
        if (next == change) continue;
        change = next;
        ItemCountUpdated()();
    }
}

bool WeeklyHuntManager::IsBoardActive(BoardType board) {
    const Period period = GetActivePeriode();
    return period == Period::None || Prizes().at(period).boardType == board;
}

int WeeklyHuntManager::ItemsCollectedForBoardType(BoardType board) {
    return PrizeWithBoard(board).itemsCollected;
}

int WeeklyHuntManager::ItemsToCollectForBoardType(BoardType board) {
    return PrizeWithBoard(board).itemsToColect;
}

void WeeklyHuntManager::SaveNewProgress(bool shouldStartNewProgress) {
    // The text is the start date followed by one count per period, hidden ones included, such as
    // 12,0,0,0. Loading splits it at commas, so the date's text must not contain one.
    std::string text = SeasonStart().ToString();
    for (const auto& [period, prize] : Prizes())
        text += "," + std::to_string(shouldStartNewProgress ? 0 : prize.itemsCollected);
    PlayerInfo::Instance().SetWeeklyChallangeData(text);
}

void WeeklyHuntManager::LoadProgressFromResources() {
    const std::vector<std::string> pieces = engine::Split(PlayerInfo::Instance().weeklyChallangeData(), ',');
    // The reset writes zeros to the profile only. When the service has just been created, the
    // counts in memory are zero already.
    if (ShouldResetChallangeData(pieces.front())) return SaveNewProgress(true);

    for (auto& [period, prize] : Prizes()) {
        // The period's enum value is also its place in the text: piece 0 is the date, where None
        // would be, and PeriodOne is piece 1. Reordering the enum would mix up saved counts.
        const auto index = static_cast<std::size_t>(period);
        // A piece that is missing or is not a number counts as 0, so a shorter text still loads.
        const int count = index < pieces.size() ? engine::ParseInt(pieces[index]).value_or(0) : 0;
        // Stored values are forced into the goal's range: 12 for PeriodTwo loads as 10, and a
        // negative count as 0. A prize that loads as won is not awarded again, since only a pickup
        // awards.
        prize.itemsCollected = std::clamp(count, 0, prize.itemsToColect);
    }
}

bool WeeklyHuntManager::ShouldResetChallangeData(std::string_view storedDate) {
    return DateTime::Parse(storedDate) != SeasonStart();
}

}  // namespace dashmere
