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
    using Color = engine::Color;

    void ShowRegularDay(int today, bool isTodayDone);
    void ShowLastDay(bool isActive, bool isTodayDone);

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

    // A shadow colour is that of the label's outline.
    Color InactiveDayColor = Color::Bytes(9, 42, 83);
    Color ActiveDayColor = Color::Bytes(255, 255, 255);
    Color InactiveDayShadowColor = Color::Bytes(0, 0, 0, 0);
    Color ActiveDayShadowColor = Color::Bytes(26, 116, 30);
    Color InactiveRewardColor = Color::Bytes(255, 255, 255);
    Color ActiveRewardColor = Color::Bytes(255, 255, 255);
    Color InactiveRewardShadowColor = Color::Bytes(0, 36, 80);
    Color ActiveRewardShadowColor = Color::Bytes(26, 116, 30);
    Color InactiveLastDayDayColor = Color::Bytes(125, 27, 5);
    Color ActiveLastDayDayColor = Color::Bytes(255, 255, 255);
    Color InactiveLastDayDayShadowColor = Color::Bytes(0, 0, 0, 0);
    Color ActiveLastDayDayShadowColor = Color::Bytes(26, 116, 30);
    Color InactiveLastDayRewardShadowColor = Color::Bytes(252, 233, 171);
    Color ActiveLastDayRewardShadowColor = Color::Bytes(26, 116, 30);
    Color ActiveLastDayBackgroundColor = Color::Bytes(157, 234, 5);
    Color InactiveLastDayBackgroundColor = Color::Bytes(248, 225, 62);
    Color ActiveLastDayGradientColor = Color::Bytes(102, 178, 0);
    Color InactiveLastDayGradientColor = Color::Bytes(245, 169, 40);
    Color ActiveLastDayGlow = Color::Bytes(255, 255, 255, 180);
    Color InactiveLastDayGlow = Color::Bytes(255, 255, 255);

    int _dayIndex = -1;
};

}  // namespace dashmere
