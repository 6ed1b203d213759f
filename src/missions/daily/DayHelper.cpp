/*
 * Draws one cell of the strip from the streak in the profile. Init gives the cell its place and
 * its reward text; RefreshDay then works out which cell is today's and passes that on to the
 * drawing method for the cell's kind. A regular cell compares today with its own index, while the
 * last one only asks whether the streak has got that far. Both set the active and the inactive
 * look in full where they switch objects, so a cell can be redrawn in either direction.
 */
#include "missions/daily/DayHelper.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "missions/daily/DailyWord.h"
#include "profile/PlayerInfo.h"
#include "profile/text/Strings.h"

namespace dashmere {
namespace {

// One cell for each entry of the reward table, so the strip in the scene has to be as long as the
// table.
constexpr int DAYS_IN_STRIP = DailyWordRewards::REWARDS.size();

void Paint(engine::Label& label, engine::Color color, engine::Color shadow) {
    label.SetColor(color);
    label.effectColor = shadow;
}

}  // namespace

ENGINE_COMPONENT(DayHelper);

// Widgets that belong to one kind of cell are optional here, but the drawing method for that kind
// uses them without a test. A regular cell therefore needs backgroundActive and divider, and a
// last one its check-back widgets and glow.
void DayHelper::Describe(engine::Fields<DayHelper>& fields) {
    fields.Optional("dayType", &DayHelper::dayType);
    fields.Required("dayLabel", &DayHelper::dayLabel);
    fields.Required("rewardLabel", &DayHelper::rewardLabel);
    fields.Required("checkMark", &DayHelper::checkMark);
    fields.Required("backgroundInactive", &DayHelper::backgroundInactive);
    fields.Optional("backgroundActive", &DayHelper::backgroundActive);
    fields.Optional("divider", &DayHelper::divider);
    fields.Optional("checkBackLabel", &DayHelper::checkBackLabel);
    fields.Optional("checkbackBackground", &DayHelper::checkbackBackground);
    fields.Optional("glowEffect", &DayHelper::glowEffect);
    fields.Optional("gradientEffectSprites", &DayHelper::gradientEffectSprites);
    fields.Optional("InactiveDayColor", &DayHelper::InactiveDayColor);
    fields.Optional("ActiveDayColor", &DayHelper::ActiveDayColor);
    fields.Optional("InactiveDayShadowColor", &DayHelper::InactiveDayShadowColor);
    fields.Optional("ActiveDayShadowColor", &DayHelper::ActiveDayShadowColor);
    fields.Optional("InactiveRewardColor", &DayHelper::InactiveRewardColor);
    fields.Optional("ActiveRewardColor", &DayHelper::ActiveRewardColor);
    fields.Optional("InactiveRewardShadowColor", &DayHelper::InactiveRewardShadowColor);
    fields.Optional("ActiveRewardShadowColor", &DayHelper::ActiveRewardShadowColor);
    fields.Optional("InactiveLastDayDayColor", &DayHelper::InactiveLastDayDayColor);
    fields.Optional("ActiveLastDayDayColor", &DayHelper::ActiveLastDayDayColor);
    fields.Optional("InactiveLastDayDayShadowColor", &DayHelper::InactiveLastDayDayShadowColor);
    fields.Optional("ActiveLastDayDayShadowColor", &DayHelper::ActiveLastDayDayShadowColor);
    fields.Optional("InactiveLastDayRewardShadowColor", &DayHelper::InactiveLastDayRewardShadowColor);
    fields.Optional("ActiveLastDayRewardShadowColor", &DayHelper::ActiveLastDayRewardShadowColor);
    fields.Optional("ActiveLastDayBackgroundColor", &DayHelper::ActiveLastDayBackgroundColor);
    fields.Optional("InactiveLastDayBackgroundColor", &DayHelper::InactiveLastDayBackgroundColor);
    fields.Optional("ActiveLastDayGradientColor", &DayHelper::ActiveLastDayGradientColor);
    fields.Optional("InactiveLastDayGradientColor", &DayHelper::InactiveLastDayGradientColor);
    fields.Optional("ActiveLastDayGlow", &DayHelper::ActiveLastDayGlow);
    fields.Optional("InactiveLastDayGlow", &DayHelper::InactiveLastDayGlow);
}

// Has to run before RefreshDay, as the index is -1 until then. It also clears both flags, so set
// those afterwards.
void DayHelper::Init(int dayIndex) {
    _dayIndex = dayIndex;
    ForceActive = false;
    UnlockColors = false;
    const DailyWordReward reward = DailyWord::GetRewardForDay(dayIndex);
    // For a reward other than coins, the label keeps the text it already has.
    if (reward.type == DailyWordRewardType::Coins) rewardLabel->SetText(std::to_string(reward.coins));
}

void DayHelper::RefreshDay() {
    if (UnlockColors) return;
    const auto [days, isTodayDone] = PlayerInfo::Instance().GetDailyWordDaysInARow();
    // The index of today's cell. The streak already includes today once the word is done, hence
    // the 1 taken off. With five days in the strip, 2 days and today open give 2; finishing the
    // word makes it 3 days, and 3 - 1 is still 2, so the mark stays put. After 9 days the result
    // is 5 while today is open and 4 when it is done.
    const int today = std::clamp(days, 0, DAYS_IN_STRIP) - (isTodayDone ? 1 : 0);
    switch (dayType) {
        case DayType::regular: return ShowRegularDay(today, isTodayDone);
        // At least, not equal, because a long streak gives an index past the last cell while today
        // is open. ForceActive replaces only this test; the tick still depends on today's word.
        case DayType::lastDay: return ShowLastDay(today >= DAYS_IN_STRIP - 1 || ForceActive, isTodayDone);
        case DayType::_notset: return engine::Log::Error("Day was not set properly. {}", object().Path());
    }
}

void DayHelper::ShowRegularDay(int today, bool isTodayDone) {
    const bool isToday = today == _dayIndex;
    divider->SetActive(isToday);
    backgroundActive->SetActive(isToday);
    backgroundInactive->object().SetActive(!isToday);
    // Past days are ticked and later ones are not. If today is 2 and still open, cells 0 and 1
    // have the tick.
    checkMark->SetActive(isToday ? isTodayDone : today > _dayIndex);

    // Shown counting from 1, so the cell with index 1 is day 2.
    dayLabel->SetText(isToday ? Strings::Get(StringID::DAILY_CHALLENGE_TODAY_2)
                              : Strings::Get(StringID::DAILY_CHALLENGE_DAY) + " " + std::to_string(_dayIndex + 1));
    if (isToday) {
        Paint(*dayLabel, ActiveDayColor, ActiveDayShadowColor);
        Paint(*rewardLabel, ActiveRewardColor, ActiveRewardShadowColor);
    } else {
        Paint(*dayLabel, InactiveDayColor, InactiveDayShadowColor);
        Paint(*rewardLabel, InactiveRewardColor, InactiveRewardShadowColor);
    }
}

void DayHelper::ShowLastDay(bool isActive, bool isTodayDone) {
    // Once won, the cell swaps its reward for the tick and the check-back text. The reward label
    // is switched back on when a new day opens or the streak breaks.
    const bool isWon = isActive && isTodayDone;
    checkMark->SetActive(isWon);
    checkbackBackground->SetActive(isWon);
    checkBackLabel->SetActive(isWon);
    rewardLabel->object().SetActive(!isWon);
    dayLabel->SetText(Strings::Get(isActive ? StringID::DAILY_CHALLENGE_TODAY_1 : StringID::DAILY_CHALLENGE_DAY_5));

    if (isActive) {
        Paint(*dayLabel, ActiveLastDayDayColor, ActiveLastDayDayShadowColor);
        // The reward shares the day's text colour here and differs only in its shadow.
        Paint(*rewardLabel, ActiveLastDayDayColor, ActiveLastDayRewardShadowColor);
    } else {
        // The reward keeps its colour.
        Paint(*dayLabel, InactiveLastDayDayColor, InactiveLastDayDayShadowColor);
        rewardLabel->effectColor = InactiveLastDayRewardShadowColor;
    }
    // Background, glow and gradients are tinted rather than swapped, unlike in a regular cell, so
    // the same widgets serve both states.
    backgroundInactive->SetColor(isActive ? ActiveLastDayBackgroundColor : InactiveLastDayBackgroundColor);
    glowEffect->SetColor(isActive ? ActiveLastDayGlow : InactiveLastDayGlow);
    for (const auto& gradient : gradientEffectSprites)
        gradient->SetColor(isActive ? ActiveLastDayGradientColor : InactiveLastDayGradientColor);
}

}  // namespace dashmere
