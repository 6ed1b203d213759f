/*
 * Fills the panel that sets the player against an opponent. `RefreshDuel` decides from the duel's
 * state how much is shown: the players first, then the scores, then the outcome. `OnCreate` must
 * have run before `Reset`, which restores the background scale stored there. The two methods that
 * replace a score's text change nothing else, so the next `DisplayScores` writes over them.
 */
#include "duels/widgets/DuelStatsPrefab.h"

#include "duels/run/DuelRunKeeper.h"
#include "duels/service/DuelManager.h"
#include "engine/base/Log.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/layout/Anchor.h"
#include "profile/text/Strings.h"
#include "social/SocialManager.h"
#include "social/widgets/FriendPortrait.h"
#include "social/widgets/ShownName.h"
#include "ui/navigation/UIScreenController.h"
#include "ui/widgets/GlobalColors.h"

namespace dashmere {
namespace {

// The background's y scale while the scores are shown.
constexpr float HEIGHT_WITH_SCORES = 60;

// A log-out or a new friend list during a duel run does not take the opponent from the run's own panels.
FriendPtr FindOpponent(int opponentId) {
    if (FriendPtr rival = SocialManager::Instance().FindFriend(opponentId)) return rival;
    // The run's opponent is used only when the id matches, so a panel for some other duel gets
    // null and not the wrong rival.
    const auto run = DuelRunKeeper::Latest();
    return run && run->opponent() && run->opponent()->userid == opponentId ? run->opponent() : nullptr;
}

void ShowPlayer(const DuelStatsPrefab::Player& player, std::string_view name, int wins) {
    player.name->SetText(ShownName(name));
    // A negative count is shown as 0.
    player.wins->SetText("WON: " + std::to_string(std::max(wins, 0)));
}

// A negative result stands for a score that is still to come, so 0 is a real score and is shown as
// such.
void ShowScore(engine::Label& label, int result) {
    label.object().SetActive(true);
    label.SetText(result < 0 ? Strings::Get(StringID::DUEL_RESULT_WAITING_FOR_SCORE) : std::to_string(result));
}

void Highlight(engine::Label& label, bool isHighlighted) {
    label.SetColor(isHighlighted ? GlobalColors::DUEL_RESULT_HIGHLIGHT : engine::WHITE);
}

}  // namespace

ENGINE_COMPONENT(DuelStatsPrefab);

void DuelStatsPrefab::Player::Describe(engine::Fields<Player>& fields) {
    fields.Required("portrait", &Player::portrait);
    fields.Required("name", &Player::name);
    fields.Required("wins", &Player::wins);
    fields.Required("score", &Player::score);
}

void DuelStatsPrefab::Describe(engine::Fields<DuelStatsPrefab>& fields) {
    fields.Required("anchor", &DuelStatsPrefab::anchor);
    fields.Required("own", &DuelStatsPrefab::own);
    fields.Required("opponent", &DuelStatsPrefab::opponent);
    fields.Required("background", &DuelStatsPrefab::background);
    fields.Required("resultLabel", &DuelStatsPrefab::resultLabel);
    fields.Required("splash", &DuelStatsPrefab::splash);
}

void DuelStatsPrefab::OnCreate() {
    // `DisplayScores` overwrites the height, so the scale has to be noted before that.
    _originalBackgroundScale = background->localScale();
}

void DuelStatsPrefab::Initialize(float xOffset, float yOffset) {
    Reset();
    anchor->relativeOffset = {xOffset, yOffset};
}

// `DuelResult::None` hides both the splash and the result label, and turns the scores back to
// white.
void DuelStatsPrefab::Reset() {
    background->SetLocalScale(_originalBackgroundScale);
    own.score->object().SetActive(false);
    opponent.score->object().SetActive(false);
    DisplayResult(DuelResult::None);
}

void DuelStatsPrefab::RefreshDuel(const std::optional<Duel>& duel, bool disableScores, const Friend* givenOpponent) {
    // A given opponent takes precedence: the duel is not looked at and may be empty, and the
    // scores and the outcome are left as they stand.
    if (givenOpponent) return DisplayPlayers(givenOpponent->userid);
    if (!duel) return engine::Log::Error("The duel provided is null. Aborting DuelStatsPrefab initialization.");
    DisplayPlayers(duel->opponentId);
    if (disableScores) return Reset();

    const DuelState state = DuelManager::Instance().GetDuelState(duel);
    // Nothing is cleared on this path, so a panel that is used again relies on `Reset` or
    // `Initialize` to remove earlier scores.
    if (state == DuelState::NotStarted || state == DuelState::Expired) return;
    DisplayScores(*duel);
    // Over the pause screen, a finished duel shows its scores but not its outcome.
    const bool isPaused = UIScreenController::Instance().GetTopScreenName() == UIScreens::PAUSE_SCREEN;
    if (state == DuelState::Finished && !isPaused) DisplayResult(duel->result());
}

void DuelStatsPrefab::DisplayPlayers(int opponentId) {
    SocialManager& social = SocialManager::Instance();
    const FriendPtr rival = FindOpponent(opponentId);
    if (!rival) return engine::Log::Error("Opponent could not be found. Aborting DuelStats initialization.");
    const UserExtras extras = DuelManager::Instance().GetUserExtras(opponentId);
    own.portrait->ShowLocalUser();
    // The extras count from the friend's side, so the friend's losses are the player's wins. With
    // 2 wins and 5 losses against the player, the panel shows 5 for the player and 2 for the
    // friend.
    ShowPlayer(own, social.localUserName(), extras.lossesAgainstMe);
    opponent.portrait->ShowFriend(rival);
    ShowPlayer(opponent, rival->name(), extras.winsAgainstMe);
}

void DuelStatsPrefab::DisplayScores(const Duel& duel) {
    background->SetLocalScale({_originalBackgroundScale.x, HEIGHT_WITH_SCORES, 1});
    ShowScore(*own.score, duel.ownResult);
    ShowScore(*opponent.score, duel.opponentResult);
}

// A win shows the splash and no label, a loss the label in white, and a draw the label
// highlighted. The winner's score is highlighted, and both are after a draw. For a win or `None`
// the label still receives the losing text, which stays unseen because its object is inactive.
void DuelStatsPrefab::DisplayResult(DuelResult result) {
    const bool isDraw = result == DuelResult::Draw;
    splash->SetActive(result == DuelResult::Win);
    resultLabel->object().SetActive(isDraw || result == DuelResult::Lose);
    resultLabel->SetText(Strings::Get(isDraw ? StringID::DUEL_RESULT_DRAW : StringID::DUEL_RESULT_LOSE));
    Highlight(*resultLabel, isDraw);
    Highlight(*own.score, isDraw || result == DuelResult::Win);
    Highlight(*opponent.score, isDraw || result == DuelResult::Lose);
}

// Leaves the label's visibility and colour alone, so the new score appears only if `DisplayScores`
// has switched the label on.
void DuelStatsPrefab::OverrideOwnScore(int newScore) {
    own.score->SetText(std::to_string(newScore));
}

void DuelStatsPrefab::HideOpponentScore() {
    opponent.score->SetText(Strings::Get(StringID::DUEL_OPPONENT_HIDDEN_RESULT));
}

}  // namespace dashmere
