/*
 * Stacks the hunt's periods as a column of cells and fits the popup's frame to the number shown.
 * Init does the work that depends on constants alone: colours, model placement and the shorter
 * frame. Show does what depends on the clock and the player's progress, so it runs through the
 * cells at each opening. Each cell fills itself in; the popup decides which are visible and where
 * they stand.
 */
#include "missions/hunt/ItemHuntPopup.h"

#include "runui/rewards/PrizePositionData.h"
#include "ui/widgets/GlobalColors.h"

namespace dashmere {
namespace {

constexpr float FIRST_CELL_STARTING_Y = 145;
constexpr float GAP_CELLS = 7;

// The two heights become y scales and belong together: at 373 against 360 the outline stands 13
// units taller than the fill.
constexpr float SHORT_OUTLINE_Y = 373;
constexpr float SHORT_FILL_Y = 360;
constexpr float SHORT_BOTTOM_TEXT_Y = 87;
constexpr float THREE_PERIODS_ANCHOR_OFFSET = -0.065f;

PopupModel::Placement PrizePlacement(WeeklyHuntManager::PrizePeriodId period) {
    using enum WeeklyHuntManager::PrizePeriodId;
    using Data = PrizePositionData;
    switch (period) {
        case PeriodOne: return {Data::HOVERBOARD_POSITION, Data::HOVERBOARD_ROTATION, Data::HOVERBOARD_SCALE};
        case PeriodTwo: return {Data::KEY_POSITION, Data::KEY_ROTATION, Data::KEY_SCALE};
        case PeriodThree: return {Data::HEADSTART_POSITION, Data::HEADSTART_ROTATION, Data::HEADSTART_SCALE};
        default: return {Data::SLEIGH_BOARD_POSITION, Data::SLEIGH_BOARD_ROTATION, Data::SLEIGH_BOARD_SCALE};
    }
}

void SetHeight(engine::Object& sprite, float height) {
    sprite.SetLocalScale({sprite.localScale().x, height, 1});
}

}  // namespace

ENGINE_COMPONENT(ItemHuntPopup);

void ItemHuntPopup::Describe(engine::Fields<ItemHuntPopup>& fields) {
    fields.Inherit<UIScreen>();
    fields.Required("popupAnchor", &ItemHuntPopup::popupAnchor);
    fields.Required("bgOutline", &ItemHuntPopup::bgOutline);
    fields.Required("bgFill", &ItemHuntPopup::bgFill);
    fields.Required("mainTitle", &ItemHuntPopup::mainTitle);
    fields.Required("mainSubtitle", &ItemHuntPopup::mainSubtitle);
    fields.Required("bubbleSprite", &ItemHuntPopup::bubbleSprite);
    fields.Required("bubbleSpriteShadow", &ItemHuntPopup::bubbleSpriteShadow);
    fields.Required("cells", &ItemHuntPopup::cells);
    fields.Required("bottomtext", &ItemHuntPopup::bottomtext);
    fields.Required("bottomTitle", &ItemHuntPopup::bottomTitle);
    fields.Required("bottomSubtitle", &ItemHuntPopup::bottomSubtitle);
}

void ItemHuntPopup::Init() {
    UIScreen::Init();
    mainTitle->SetColor(GlobalColors::WEEKLYHUNT_COLOR_TOPTITLE);
    mainSubtitle->SetColor(GlobalColors::WEEKLYHUNT_COLOR_TOPSUBTITLE);
    bubbleSprite->SetColor(GlobalColors::WEEKLYHUNT_COLOR_SPLASH);
    bubbleSpriteShadow->SetColor(GlobalColors::WEEKLYHUNT_COLOR_SPLASH_SHADOW);
    bottomTitle->SetColor(GlobalColors::WEEKLYHUNT_COLOR_BOTTITLE);
    bottomSubtitle->SetColor(GlobalColors::WEEKLYHUNT_COLOR_BOTSUBTITLE);
    for (const auto& [period, cell] : cells) cell->PlaceModel(PrizePlacement(period));
    if (WeeklyHuntManager::HIDE_LAST_PERIOD) Shorten();
}

void ItemHuntPopup::Shorten() {
    SetHeight(*bgOutline, SHORT_OUTLINE_Y);
    SetHeight(*bgFill, SHORT_FILL_Y);
    bottomtext->SetLocalY(SHORT_BOTTOM_TEXT_Y);
    popupAnchor->relativeOffset = {0, THREE_PERIODS_ANCHOR_OFFSET};
}

void ItemHuntPopup::Show() {
    UIScreen::Show();
    float y = FIRST_CELL_STARTING_Y;
    // The map is ordered by period, so the cells run downwards in the order of the enum.
    for (const auto& [period, cell] : cells) {
        const bool isShown = period <= WeeklyHuntManager::LAST_SHOWN_PERIOD;
        cell->object().SetActive(isShown);
        // A hidden cell is skipped before y moves, so it leaves no gap.
        if (!isShown) continue;
        // This has to come before height(), which depends on the running state that UpdateCell
        // sets. With the first period running, the cells stand at 145, 145 - 113 - 7 = 25 and 25 -
        // 73 - 7 = -55.
        cell->UpdateCell(period);
        cell->object().SetLocalY(y);
        y -= cell->height() + GAP_CELLS;
    }
    bottomtext->SetActive(WeeklyHuntManager::GetActivePeriode() == WeeklyHuntManager::PrizePeriodId::None);
}

}  // namespace dashmere
