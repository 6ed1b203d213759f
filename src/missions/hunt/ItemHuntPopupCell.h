/*
 * Keeps a copy of one period's prize and a flag for whether that period runs, and derives height,
 * label group and emblem from the two. UpdateCell fills both, so it has to run before height()
 * means anything for the layout. Until then the cell counts as not running, and the per-frame
 * Update changes nothing.
 */
#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "missions/PopupModel.h"
#include "missions/hunt/WeeklyHuntManager.h"

namespace dashmere {

// One period in the item hunt's popup. The period that runs is drawn larger, with a bar and a countdown.
class ItemHuntPopupCell final : public engine::Component {
public:
    static constexpr float DEFAULT_CELL_HEIGHT = 73;
    static constexpr float ACTIVE_CELL_HEIGHT = 113;

    static void Describe(engine::Fields<ItemHuntPopupCell>& fields);

    // Sets only where the prize's model stands. UpdateCell leaves the placement alone, so setting
    // it once is enough.
    void PlaceModel(const PopupModel::Placement& placement) { prizeIcon->placement = placement; }
    void UpdateCell(WeeklyHuntManager::PrizePeriodId period);
    // Answers for the moment of the last UpdateCell, not for the clock now.
    float height() const { return _isRunning ? ACTIVE_CELL_HEIGHT : DEFAULT_CELL_HEIGHT; }

private:
    // What stands on the cell's circle.
    enum class Emblem { Prize, Present, Won, Missed, Unknown };

    void Update() override;

    void ShowRunning();
    void ShowOther(WeeklyHuntManager::PrizeStatus status);
    void ShowEmblem(Emblem emblem);
    void RefreshProgressBar(int current, int total);
    void SetTheStickerContent(engine::TimeSpan timeLeft);

    engine::Ref<engine::Widget> cellBackground;

    engine::Ref<engine::Object> iconsGroup;
    engine::Ref<engine::Widget> spriteCircleBg;
    // At most one of these three marks is on at a time; a prize still to be won in the running
    // period, or a wrapped present, has none.
    engine::Ref<engine::Object> spriteCirclePrizeCompleted;
    engine::Ref<engine::Object> spriteCirclePrizeFailed;
    engine::Ref<engine::Object> spriteCirclePrizeUnknown;
    engine::Ref<PopupModel> prizeIcon;
    engine::Ref<engine::Object> presentIcon;

    engine::Ref<engine::Object> activeLabels;
    engine::Ref<engine::Label> activePeriodTitle;
    engine::Ref<engine::Label> activeMainTitle;
    engine::Ref<engine::Slider> activeProgressSlider;
    engine::Ref<engine::Widget> activeProgressBg;
    engine::Ref<engine::Label> activeProgressText;
    engine::Ref<engine::Widget> stickerSprite;
    engine::Ref<engine::Label> stickerTextTop;
    engine::Ref<engine::Label> stickerTextBot;

    engine::Ref<engine::Object> inactiveLabels;
    engine::Ref<engine::Label> inactivePeriodTitle;
    engine::Ref<engine::Label> inactiveMainTitle;
    engine::Ref<engine::Label> inactiveProgressText;

    // A copy, so items picked up after UpdateCell do not show in it.
    WeeklyHuntManager::WeeklyPrize _prize;
    bool _isRunning = false;
};

}  // namespace dashmere
