/*
 * Pauses the run and fills the pause screen, with either the daily challenge or the duel at its
 * top. Show pauses first, then picks the top, and then refreshes the missions and the resume
 * button. The duel's header and scores are built on first need and kept, so later showings just
 * switch and refresh them. The lane timer is shared with the resume countdown, which starts it
 * anew when play goes on.
 */
#include "runui/pause/PauseScreen.h"

#include "core/Game.h"
#include "core/character/Character.h"
#include "duels/run/DuelRunKeeper.h"
#include "duels/widgets/DuelStatsPrefab.h"
#include "duels/widgets/DuelTypeHeaderHelper.h"
#include "engine/base/Log.h"
#include "engine/base/text/Numbers.h"
#include "engine/base/time/Time.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/layout/Anchor.h"
#include "engine/widgets/layout/WidgetRoot.h"
#include "missions/daily/DailyRewardView.h"
#include "missions/sets/MissionList.h"
#include "missions/sets/MissionsManager.h"
#include "profile/Globals.h"
#include "profile/PlayerInfo.h"
#include "runui/pause/ResumeButtonHelper.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {

namespace {

// Leaves the missions their room on the shortest screens.
constexpr float DUEL_LIFT = 24;

// The missions sink by a hundredth of the screen for every 70 units that it is higher than this.
constexpr int BASE_HEIGHT = 480;
// A height of 620 is 140 units above the base, so the missions sink by 0.02.
constexpr float SINK_PER_UNIT = 0.01f / 70;

}  // namespace

ENGINE_COMPONENT(PauseScreen);

void PauseScreen::Describe(engine::Fields<PauseScreen>& fields) {
    fields.Inherit<UIScreen>();
    fields.Required("topTitleLabel", &PauseScreen::topTitleLabel);
    fields.Required("topAnchorParent", &PauseScreen::_topAnchorParent);
    fields.Required("dailyReward", &PauseScreen::dailyReward);
    fields.Required("missionHelperAnchor", &PauseScreen::missionHelperAnchor);
    fields.Required("missions", &PauseScreen::missions);
    fields.Required("missionGoalLabel", &PauseScreen::missionGoalLabel);
    fields.Required("MissionGoalSprite", &PauseScreen::MissionGoalSprite);
    fields.Optional("resumeBtnHelper", &PauseScreen::resumeBtnHelper);
    fields.Message("RefreshDailyChallenge", &PauseScreen::RefreshDailyChallenge);
}

void PauseScreen::Show() {
    DuelPopup::Show();
    // The screen can also be shown without a game in the scene. There is then nothing to pause,
    // and it takes the form without a duel.
    const auto game = engine::SceneInstance<Game>();
    if (game) PauseRun();
    ShowDuelTopElements(game && game->isDuel);

    // Comes before the daily challenge is refreshed, so the view is drawn from progress that has
    // already been checked.
    PlayerInfo::Instance().CheckIfWeShouldRemoveProgressForDailyQuestInRow();
    if (_topAnchorParent->activeSelf()) RefreshDailyChallenge();
    UpdateMissions();
    if (resumeBtnHelper) resumeBtnHelper->EnableButton();
}

// The lane's timer starts again, so that the seconds told here are not told twice.
void PauseScreen::PauseRun() {
    Game::Instance().TriggerPause(true);
    const double now = engine::Time::Now();
    // Swaps in the new time and keeps the old: entered at 100 and paused at 112, the lane yields
    // 12 seconds.
    const double since = std::exchange(Game::Instance().character->sameLaneTimeStamp, now);
    MissionsManager::Instance().PlayerDidThis(MissionTarget::StayInOneLane, engine::Saturate(now - since));
}

void PauseScreen::ShowDuelTopElements(bool isDuel) {
    topTitleLabel->SetActive(!isDuel);
    _topAnchorParent->SetActive(!isDuel);
    // The header and the scores are created together, so testing one covers both. They are
    // switched off here when a normal run follows a duel.
    if (_duelHeader) {
        _duelHeader->object().SetActive(isDuel);
        _duelStats->object().SetActive(isDuel);
    }
    if (const auto run = isDuel ? DuelRunKeeper::Latest() : nullptr) InitDuelTopElements(*run);
}

// The player is not told what there is to beat.
void PauseScreen::InitDuelTopElements(const DuelRunKeeper& run) {
    const std::optional<Duel> duel = run.FindDuel();
    // Without a duel nothing is built or refreshed.
    if (!duel) return engine::Log::Error("PauseScreen: the current duel is NULL");
    if (!_duelHeader) {
        // Without a container the offsets are shares of the screen. Both parts are then anchored
        // to the centre and lifted by the same amount, which keeps their distance.
        _duelHeader = InitializeDuelTypeHeader(nullptr, duel, 0, 0.4f);
        _duelStats = InitializeDuelStats(object(), 0, 0.175f);
        _duelHeader->anchor->side = _duelStats->anchor->side = engine::Pivot::Center;
        _duelHeader->anchor->offset.y = _duelStats->anchor->offset.y = DUEL_LIFT;
    }
    _duelHeader->RefreshDuel(duel, false, false);
    _duelStats->RefreshDuel(duel, false);
    // Must follow RefreshDuel, so that the score of the running attempt has the last word. With
    // 1200 now and a best of 900, it shows 1200.
    _duelStats->OverrideOwnScore(std::max(run.currentAttemptScore(), run.bestRunScore()));
    // A negative result leaves the opponent's side as RefreshDuel drew it.
    if (duel->opponentResult >= 0) _duelStats->HideOpponentScore();
}

void PauseScreen::RefreshDailyChallenge() {
    dailyReward->Refresh();
}

void PauseScreen::UpdateMissions() {
    missions->Refresh();
    const int multiplier = PlayerInfo::Instance().rawMultiplier();
    const bool isAtTop = multiplier == Globals::MAX_MULTIPLIER;
    // Names the multiplier that the missions lead to: at 4 the label says x5. At the maximum there
    // is no next one, and the sprite takes the label's place.
    missionGoalLabel->SetText(isAtTop ? "" : "x" + std::to_string(multiplier + 1));
    MissionGoalSprite->SetActive(isAtTop);
}

void PauseScreen::AdjustToResolution() {
    const auto root = UIScreenController::Instance().root;
    if (!root) return engine::Log::Warning("Root is not set in UIScreenController");
    // Screens lower than the base count as zero, so the missions are not raised on them.
    const int extraHeight = std::max(root->manualHeight() - BASE_HEIGHT, 0);
    // Subtracts from the offset it finds, so a second call would sink the missions further.
    missionHelperAnchor->relativeOffset.y -= static_cast<float>(extraHeight) * SINK_PER_UNIT;
}

bool PauseScreen::IsWaiting() const {
    if (!resumeBtnHelper) engine::Log::Info("Resume button Helper not set in Pause Screen.");
    // Waits while the resume button is disabled, which ends at the latest when Show enables it. A
    // screen without the helper does not wait.
    return resumeBtnHelper && !resumeBtnHelper->isButtonEnabled();
}

}  // namespace dashmere
