/*
 * Draws one period in one of two looks, picked by whether it is the period that runs now.
 * UpdateCell copies the period's prize, sets the running flag, and hands over to ShowRunning or
 * ShowOther, which write the texts and choose the emblem. After that, Update works from the copy
 * and touches only the countdown. Progress and a change of period therefore reach the cell only
 * through another UpdateCell.
 */
#include "missions/hunt/ItemHuntPopupCell.h"

#include "profile/text/Strings.h"
#include "ui/widgets/GlobalColors.h"
#include "ui/widgets/labels/LabelHelpers.h"

namespace dashmere {
namespace {

using Colors = GlobalColors;
using Status = WeeklyHuntManager::PrizeStatus;

// How far the circle sinks in the taller cell.
constexpr float RUNNING_ICONS_DROP = 7;

void Write(engine::Label& label, std::string_view text, engine::Color color, engine::Color shadow = engine::BLACK) {
    label.SetText(text);
    label.SetColor(color);
    label.effectColor = shadow;
    // The shadow helper is optional on a label, so its absence is no error. Where there is one, it
    // needs the new colours too, or it would keep those of the cell's previous state.
    if (const auto dropShadow = label.GetComponent<UITextShadowHelper>()) dropShadow->SetShadowColor(color, shadow);
}

std::string CountText(int current, int total) {
    return engine::FormatText("{0} / {1}", current, total);
}

}  // namespace

ENGINE_COMPONENT(ItemHuntPopupCell);

void ItemHuntPopupCell::Describe(engine::Fields<ItemHuntPopupCell>& fields) {
    using Self = ItemHuntPopupCell;
    fields.Required("cellBackground", &Self::cellBackground);
    fields.Required("iconsGroup", &Self::iconsGroup);
    fields.Required("spriteCircleBg", &Self::spriteCircleBg);
    fields.Required("spriteCirclePrizeCompleted", &Self::spriteCirclePrizeCompleted);
    fields.Required("spriteCirclePrizeFailed", &Self::spriteCirclePrizeFailed);
    fields.Required("spriteCirclePrizeUnknown", &Self::spriteCirclePrizeUnknown);
    fields.Required("prizeIcon", &Self::prizeIcon);
    fields.Required("presentIcon", &Self::presentIcon);
    fields.Required("activeLabels", &Self::activeLabels);
    fields.Required("activePeriodTitle", &Self::activePeriodTitle);
    fields.Required("activeMainTitle", &Self::activeMainTitle);
    fields.Required("activeProgressSlider", &Self::activeProgressSlider);
    fields.Required("activeProgressBg", &Self::activeProgressBg);
    fields.Required("activeProgressText", &Self::activeProgressText);
    fields.Required("stickerSprite", &Self::stickerSprite);
    fields.Required("stickerTextTop", &Self::stickerTextTop);
    fields.Required("stickerTextBot", &Self::stickerTextBot);
    fields.Required("inactiveLabels", &Self::inactiveLabels);
    fields.Required("inactivePeriodTitle", &Self::inactivePeriodTitle);
    fields.Required("inactiveMainTitle", &Self::inactiveMainTitle);
    fields.Required("inactiveProgressText", &Self::inactiveProgressText);
}

void ItemHuntPopupCell::UpdateCell(WeeklyHuntManager::PrizePeriodId period) {
    _prize = WeeklyHuntManager::GetPrizeDataForPeriod(period);
    // The flag is set ahead of everything below, since height(), the colours and the choice of
    // label group all read it.
    _isRunning = period == WeeklyHuntManager::GetActivePeriode();

    engine::Object& background = cellBackground->object();
    // Only y changes, to 113 for the running cell and 73 for the others. The width from the prefab
    // is kept.
    background.SetLocalScale({background.localScale().x, height(), 1});
    cellBackground->SetColor(_isRunning ? Colors::WEEKLYHUNT_ACTIVE_BACKGROUND
                                        : Colors::WEEKLYHUNT_INACTIVE_BACKGROUND);
    spriteCircleBg->SetColor(_isRunning ? Colors::WEEKLYHUNT_ACTIVE_CIRCLE : Colors::WEEKLYHUNT_INACTIVE_CIRCLE);
    iconsGroup->SetLocalY(_isRunning ? -RUNNING_ICONS_DROP : 0);
    // The two label groups exclude each other, so texts left in the hidden group from an earlier
    // update do not show.
    activeLabels->SetActive(_isRunning);
    inactiveLabels->SetActive(!_isRunning);

    if (_isRunning) {
        ShowRunning();
    } else {
        ShowOther(WeeklyHuntManager::GetPrizeStatusForPeriod(period));
    }
}

void ItemHuntPopupCell::ShowRunning() {
    // Winning ends the secrecy: from then on the emblem and the title below both reveal the prize.
    const bool isSecret = _prize.hiddenUntilUnlocked && !_prize.isWon();
    ShowEmblem(_prize.isWon() ? Emblem::Won : isSecret ? Emblem::Present : Emblem::Prize);

    const StringID title = isSecret ? StringID::WEEKLY_HUNT_HIDDEN_PRIZE_TITLE : _prize.prizeTitle;
    Write(*activePeriodTitle, Strings::Get(_prize.periodTitle), Colors::WEEKLYHUNT_ACTIVE_PERIODTITLE,
          Colors::WEEKLYHUNT_ACTIVE_PERIODTITLE_SHADOW);
    Write(*activeMainTitle, Strings::Format(title, _prize.amount), Colors::WEEKLYHUNT_ACTIVE_MAINTITLE,
          Colors::WEEKLYHUNT_ACTIVE_MAINTITLE_SHADOW);
    RefreshProgressBar(_prize.itemsCollected, _prize.itemsToColect);
    SetTheStickerContent(_prize.periodEndDate - engine::DateTime::Now());
}

// Handles periods that have ended and those still to come. The title and progress start out as an
// ended period needs them, and the other branch replaces both.
void ItemHuntPopupCell::ShowOther(Status status) {
    StringID title = _prize.prizeTitleShort;
    std::string progress = CountText(_prize.itemsCollected, _prize.itemsToColect);
    if (status == Status::Expired) {
        ShowEmblem(_prize.isWon() ? Emblem::Won : Emblem::Missed);
    } else {
        const bool isSecret = _prize.hiddenUntilUnlocked;
        // A period that has not started gives away nothing about its prize, secret or not: the
        // emblem is a present or the unknown mark, and the title is a general one. The subtitle
        // tells only how many items it will take.
        ShowEmblem(isSecret ? Emblem::Present : Emblem::Unknown);
        title =
            isSecret ? StringID::WEEKLY_HUNT_HIDDEN_PRIZE_TITLE_SHORT : StringID::WEEKLY_HUNT_PERIOD_NOTSTARTED_TITLE;
        progress = Strings::Format(StringID::WEEKLY_HUNT_PERIOD_NOTSTARTED_SUBTITLE, _prize.itemsToColect);
    }
    Write(*inactivePeriodTitle, Strings::Get(_prize.periodTitle), Colors::WEEKLYHUNT_INACTIVE_PERIODTITLE,
          Colors::WEEKLYHUNT_INACTIVE_PERIODTITLE_SHADOW);
    Write(*inactiveMainTitle, Strings::Format(title, _prize.amount), Colors::WEEKLYHUNT_INACTIVE_MAINTITLE,
          Colors::WEEKLYHUNT_INACTIVE_MAINTITLE_SHADOW);
    Write(*inactiveProgressText, progress, Colors::WEEKLYHUNT_INACTIVE_PROGRES_TITLE);
}

void ItemHuntPopupCell::ShowEmblem(Emblem emblem) {
    // A won prize keeps its icon and gets the completed mark as well. Each of the other emblems
    // switches on a single object, and since all five are set on every call, nothing remains from
    // the emblem before.
    prizeIcon->object().SetActive(emblem == Emblem::Prize || emblem == Emblem::Won);
    presentIcon->SetActive(emblem == Emblem::Present);
    spriteCirclePrizeCompleted->SetActive(emblem == Emblem::Won);
    spriteCirclePrizeFailed->SetActive(emblem == Emblem::Missed);
    spriteCirclePrizeUnknown->SetActive(emblem == Emblem::Unknown);
}

void ItemHuntPopupCell::RefreshProgressBar(int current, int total) {
    // A goal of 0 would divide by zero, so it gives a full bar, in line with isWon(), which holds
    // for 0 of 0. Otherwise the bar shows the plain fraction: 10 of 25 gives 0.4.
    activeProgressSlider->SetValue(total == 0 ? 1 : static_cast<float>(current) / static_cast<float>(total));
    activeProgressSlider->foreground->SetColor(Colors::WEEKLYHUNT_ACTIVE_PROGRES_FG);
    activeProgressBg->SetColor(Colors::WEEKLYHUNT_ACTIVE_PROGRES_BG);
    Write(*activeProgressText, CountText(current, total), Colors::WEEKLYHUNT_ACTIVE_PROGRES_TITLE);
}

void ItemHuntPopupCell::Update() {
    const engine::TimeSpan timeLeft = _prize.periodEndDate - engine::DateTime::Now();
    // Seconds appear only within the last day, so only then is the sticker rewritten each frame.
    // Until then the text from ShowRunning stands.
    if (_isRunning && timeLeft.days() < 1) SetTheStickerContent(timeLeft);
}

void ItemHuntPopupCell::SetTheStickerContent(engine::TimeSpan timeLeft) {
    // The cell may still be marked as running after its period has ended. Negative time is cut to
    // zero, so the sticker rests at 00:00:00.
    const engine::TimeSpan left = std::max(timeLeft, engine::TimeSpan());
    const std::string text =
        left.days() == 0
            ? engine::FormatText("{0:00}:{1:00}:{2:00}", left.hours(), left.minutes(), left.seconds())
            : Strings::Format(left.days() == 1 ? StringID::ITEM_HUNT_ONE_DAY : StringID::ITEM_HUNT_N_DAYS, left.days());
    stickerSprite->SetColor(Colors::WEEKLYHUNT_ACTIVE_STICKER_BG);
    Write(*stickerTextTop, text, Colors::WEEKLYHUNT_ACTIVE_STICKER_TEXT);
    Write(*stickerTextBot, Strings::Get(StringID::ITEM_HUNT_LEFT), Colors::WEEKLYHUNT_ACTIVE_STICKER_TEXT);
}

}  // namespace dashmere
