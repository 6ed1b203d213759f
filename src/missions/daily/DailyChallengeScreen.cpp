/*
 * Numbers the day cells at Init and, whenever the popup is shown, has the cells and the reward
 * view redraw themselves from the profile.
 */
#include "missions/daily/DailyChallengeScreen.h"

namespace dashmere {

ENGINE_COMPONENT(DailyChallengeScreen);

void DailyChallengeScreen::Describe(engine::Fields<DailyChallengeScreen>& fields) {
    fields.Inherit<UIScreen>();
    fields.Required("dayHelpers", &DailyChallengeScreen::dayHelpers);
    fields.Required("reward", &DailyChallengeScreen::reward);
}

void DailyChallengeScreen::Init() {
    UIScreen::Init();
    // Cells count from 0 in list order, so the list must run from the first day to the last.
    for (int day = 0; const auto& cell : dayHelpers) cell->Init(day++);
}

void DailyChallengeScreen::Show() {
    UIScreen::Show();
    RefreshDailyChallengeScreen();
}

void DailyChallengeScreen::RefreshDailyChallengeScreen() {
    for (const auto& cell : dayHelpers) cell->RefreshDay();
    reward->Refresh();
}

}  // namespace dashmere
