/*
 * Runs the daily word: it takes the word in, marks the letters picked up and pays for the finished
 * word. Progress is a bit mask over the word's places, and `PickedupLetter` leads to
 * `PayForDailyWord` once all bits are set. The streak is worked out from the day of the year of
 * the last payout and that of the current word's expiry, not from the clock.
 */
#include "common/analytics/Flurry.h"
#include "engine/base/text/Numbers.h"
#include "profile/PlayerInfo.h"
#include "profile/catalogues/DailyWordRewards.h"
#include "profile/ports/MissionProgress.h"
#include "profile/ports/Rewards.h"

namespace dashmere {
namespace {

// The mask of collected letters has no room for more.
constexpr std::size_t LONGEST_WORD = 31;
constexpr int DAYS_IN_A_COMMON_YEAR = 365;

// The first place in the word that is not collected yet and holds a letter that is wanted.
std::optional<std::size_t> FindMissing(const std::string& word, IntMask collected, auto isWanted) {
    // Places are tried in order, so repeated letters fill from the left. In "SOON" with mask 3 (S
    // and the first O), another O gives place 2 and the mask becomes 7.
    for (std::size_t index = 0; index < word.size(); ++index) {
        if (!collected[static_cast<int>(index)] && isWanted(word[index])) return index;
    }
    return std::nullopt;
}

}  // namespace

void PlayerInfo::InitDailyWord(const std::string& word, int secondsLeft) {
    // Receiving the same word again keeps its letters and its payout, and only the expiry time is
    // renewed.
    if (Change(_saved.dailyWord, word)) {
        _saved.dailyWordPayedOut = false;
        _saved.dailyWordUnlockedMask = 0;
    }
    Change(_saved.dailyWordExpireTime, DateTime::UtcNow().AddSeconds(secondsLeft));
    OnDailyLetterChanged();
}

bool PlayerInfo::isDailyWordComplete() const {
    const std::size_t length = dailyWord().size();
    // Five letters need the mask (1 << 5) - 1 = 31. The shift is done in 64 bits so that 31
    // letters fit too. An empty word is never complete.
    return length > 0 && length <= LONGEST_WORD && _saved.dailyWordUnlockedMask == (std::int64_t{1} << length) - 1;
}

// The zero character means that no letter is missing, which is also the answer for an empty word.
char PlayerInfo::GetNewDailyLetter() const {
    const auto index = FindMissing(dailyWord(), dailyWordUnlockedMask(), [](char) { return true; });
    return index ? dailyWord()[*index] : '\0';
}

void PlayerInfo::PickedupLetter(char letter) {
    IntMask collected = dailyWordUnlockedMask();
    if (const auto index = FindMissing(dailyWord(), collected, [&](char other) { return other == letter; })) {
        collected.Set(static_cast<int>(*index), true);
        Store(_saved.dailyWordUnlockedMask, collected.mask);
        OnPickedUpLetter();
    }
    // Tested even when the letter was not needed, so a word that is complete but unpaid is paid at
    // the next pickup.
    if (isDailyWordComplete() && !dailyWordPayedOut()) PayForDailyWord();
}

// The word, the missions that it finishes and its reward land in one save.
void PlayerInfo::PayForDailyWord() {
    const SaveHold oneSave;
    // Marked first, so a letter picked up while the rewards are handed out can't pay a second
    // time.
    Store(_saved.dailyWordPayedOut, true);
    // No screen need have noticed that a day was missed.
    CheckIfWeShouldRemoveProgressForDailyQuestInRow();
    // Must come before the payout day is overwritten, since the streak is judged by the old one.
    // With 4 days in a row, a last payout on day 99 and a word of day 100 give 5, but a last
    // payout on day 97 gives 1.
    _saved.dailyWordInRow = engine::SaturatingAdd(std::max(GetDailyWordDaysInARow().days, 0), 1);
    _saved.dailyWordLastPayoutDayOfYear = dailyWordExpireTime().dayOfYear();
    MissionProgress::Instance().PlayerDidThis(MissionTarget::DailyQuests, 1);
    MissionProgress::Instance().PlayerDidThis(MissionTarget::DailyQuestInRow, 1);

    Rewards& rewards = Rewards::Instance();
    // The rewards count from 0, so the first day of a streak asks for day 0.
    const DailyWordReward reward = DailyWordRewards::GetRewardForDay(dailyWordInRow() - 1);
    if (reward.type == DailyWordRewardType::MysteryBox) {
        rewards.AddRewardToUnlock(reward.mysteryBoxType == MysteryBoxType::Super
                                      ? CelebrationRewardOrigin::SuperMysteryBox
                                      : CelebrationRewardOrigin::MysteryBox);
        _willShowSMBAfterDailyChallenge = true;
        rewards.AnnounceDailyWordMysteryBox();
    } else if (reward.coins > 0) {
        Increase(_saved.amountOfCoins, reward.coins);
        rewards.AnnounceDailyWordCoins(reward.coins);
    }
    Flurry::LogEventWithAParameter(Flurry::EVENT_DAILY_CHALLENGE_COMPLETED, Flurry::EVENT_ARGKEY_ID, dailyWord());
}

PlayerInfo::Streak PlayerInfo::GetDailyWordDaysInARow() const {
    const int today = dailyWordExpireTime().dayOfYear();
    const int paid = dailyWordLastPayoutDayOfYear();
    // Only the day's number is stored. On day 1, a payout on day 365 or 366 therefore counts as
    // the day before.
    const bool wasYesterday = paid == today - 1 || (today == 1 && paid >= DAYS_IN_A_COMMON_YEAR);
    return {paid == today || wasYesterday ? dailyWordInRow() : 0, paid == today};
}

void PlayerInfo::CheckIfWeShouldRemoveProgressForDailyQuestInRow() const {
    const Streak streak = GetDailyWordDaysInARow();
    if (streak.days == 0 && !streak.mostRecentIsToday) {
        MissionProgress::Instance().RemoveProgressForThis(MissionTarget::DailyQuestInRow);
    }
}

}  // namespace dashmere
