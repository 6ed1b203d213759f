#pragma once

#include <vector>

#include "engine/widgets/Label.h"

namespace dashmere {

// One cell of the daily word's strip of days. The last stands for the fifth day of a streak and all after it.
class DayHelper final : public engine::Component {
public:
    ENGINE_NESTED_ENUM(DayType, _notset, regular, lastDay);

    static void Describe(engine::Fields<DayHelper>& fields);

    void Init(int dayIndex);
    void RefreshDay();

    // Draws the last day as today, whatever the streak.
    bool ForceActive = false;

    // Keeps `RefreshDay` from changing anything.
    bool UnlockColors = false;

private:
    void ShowRegularDay(int today, bool isTodayDone);
    void ShowLastDay(bool isToday, bool isTodayDone);

    DayType dayType = DayType::_notset;
    engine::Ref<engine::Label> dayLabel;
    engine::Ref<engine::Label> rewardLabel;
    engine::Ref<engine::Object> checkMark;
    engine::Ref<engine::Widget> backgroundInactive;

    // Only a regular day has these.
    engine::Ref<engine::Object> backgroundActive;
    engine::Ref<engine::Object> divider;

    // Only the last day has these.
    engine::Ref<engine::Object> checkBackLabel;
    engine::Ref<engine::Object> checkbackBackground;
    engine::Ref<engine::Widget> glowEffect;
    std::vector<engine::Ref<engine::Widget>> gradientEffectSprites;

    int _dayIndex = -1;
};

}  // namespace dashmere
