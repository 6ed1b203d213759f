#include "missions/daily/DayHelper.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "missions/daily/DailyWord.h"
#include "profile/PlayerInfo.h"
#include "profile/text/Strings.h"

namespace dashmere {
namespace {

using engine::Color;

constexpr int DAYS_IN_STRIP = DailyWordRewards::REWARDS.size();

struct Ink {
    void ApplyTo(engine::Label& label) const {
        label.SetColor(color);
        label.effectColor = shadow;
    }

    Color color;
    Color shadow;
};

constexpr Color NO_SHADOW = Color::Bytes(0, 0, 0, 0);
constexpr Ink TODAY_INK = {engine::WHITE, Color::Bytes(26, 116, 30)};
constexpr Ink OTHER_DAY_INK = {Color::Bytes(9, 42, 83), NO_SHADOW};
constexpr Ink OTHER_REWARD_INK = {engine::WHITE, Color::Bytes(0, 36, 80)};

struct LastDayLook {
    Ink day;
    Ink reward;
    Color background;
    Color gradient;
    Color glow;
};

constexpr Color LAST_DAY_BROWN = Color::Bytes(125, 27, 5);
constexpr LastDayLook LAST_DAY_REACHED = {TODAY_INK, TODAY_INK, Color::Bytes(157, 234, 5), Color::Bytes(102, 178, 0),
                                          Color::Bytes(255, 255, 255, 180)};
constexpr LastDayLook LAST_DAY_AHEAD = {{LAST_DAY_BROWN, NO_SHADOW},
                                        {LAST_DAY_BROWN, Color::Bytes(252, 233, 171)},
                                        Color::Bytes(248, 225, 62),
                                        Color::Bytes(245, 169, 40),
                                        engine::WHITE};

}  // namespace

ENGINE_COMPONENT(DayHelper);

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
}

void DayHelper::Init(int dayIndex) {
    _dayIndex = dayIndex;
    ForceActive = false;
    UnlockColors = false;
    const DailyWordReward reward = DailyWord::GetRewardForDay(dayIndex);
    if (reward.type == DailyWordRewardType::Coins) rewardLabel->SetText(std::to_string(reward.coins));
}

void DayHelper::RefreshDay() {
    if (UnlockColors) return;
    const auto [days, isTodayDone] = PlayerInfo::Instance().GetDailyWordDaysInARow();
    const int today = std::clamp(days, 0, DAYS_IN_STRIP) - (isTodayDone ? 1 : 0);
    switch (dayType) {
        case DayType::regular: return ShowRegularDay(today, isTodayDone);
        case DayType::lastDay: return ShowLastDay(today >= DAYS_IN_STRIP - 1 || ForceActive, isTodayDone);
        case DayType::_notset: return engine::Log::Error("Day was not set properly. {}", object().Path());
    }
}

void DayHelper::ShowRegularDay(int today, bool isTodayDone) {
    const bool isToday = today == _dayIndex;
    divider->SetActive(isToday);
    backgroundActive->SetActive(isToday);
    backgroundInactive->object().SetActive(!isToday);
    checkMark->SetActive(isToday ? isTodayDone : today > _dayIndex);

    dayLabel->SetText(isToday ? Strings::Get(StringID::DAILY_CHALLENGE_TODAY_2)
                              : Strings::Get(StringID::DAILY_CHALLENGE_DAY) + " " + std::to_string(_dayIndex + 1));
    (isToday ? TODAY_INK : OTHER_DAY_INK).ApplyTo(*dayLabel);
    (isToday ? TODAY_INK : OTHER_REWARD_INK).ApplyTo(*rewardLabel);
}

void DayHelper::ShowLastDay(bool isToday, bool isTodayDone) {
    const bool isWon = isToday && isTodayDone;
    checkMark->SetActive(isWon);
    checkbackBackground->SetActive(isWon);
    checkBackLabel->SetActive(isWon);
    rewardLabel->object().SetActive(!isWon);
    dayLabel->SetText(Strings::Get(isToday ? StringID::DAILY_CHALLENGE_TODAY_1 : StringID::DAILY_CHALLENGE_DAY_5));

    const LastDayLook& look = isToday ? LAST_DAY_REACHED : LAST_DAY_AHEAD;
    look.day.ApplyTo(*dayLabel);
    look.reward.ApplyTo(*rewardLabel);
    backgroundInactive->SetColor(look.background);
    glowEffect->SetColor(look.glow);
    for (const auto& gradient : gradientEffectSprites) gradient->SetColor(look.gradient);
}

}  // namespace dashmere
