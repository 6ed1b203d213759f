#include "duels/screens/DuelResultPopup.h"

#include <set>
#include <utility>

#include "core/GameStats.h"
#include "duels/service/DuelManager.h"
#include "duels/widgets/DuelStage.h"
#include "duels/widgets/DuelStatsPrefab.h"
#include "duels/widgets/DuelTypeHeaderHelper.h"
#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "ui/models/UIModelController.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {
namespace {

void Count(DuelResult result) {
    GameStats& stats = GameStats::Instance();
    switch (result) {
        case DuelResult::Win: return stats.SetDuelWins(stats.duelWins() + 1);
        case DuelResult::Draw: return stats.SetDuelDraws(stats.duelDraws() + 1);
        case DuelResult::Lose: return stats.SetDuelLosses(stats.duelLosses() + 1);
        case DuelResult::None: return stats.SetFriendsDueled(stats.friendsDueled() + 1);
    }
}

}  // namespace

ENGINE_COMPONENT(DuelResultPopup);

void DuelResultPopup::Describe(engine::Fields<DuelResultPopup>& fields) {
    fields.Inherit<UIScreen>();
    fields.Required("header", &DuelResultPopup::_header);
    fields.Required("stats", &DuelResultPopup::_stats);
    fields.Required("stage", &DuelResultPopup::_stage);
    fields.Required("glowEffect", &DuelResultPopup::_glowEffect);
    fields.Required("background", &DuelResultPopup::_background);
    fields.Message("ClosePopup", &DuelResultPopup::ClosePopup);
}

// A popup in front of this one, such as a prize that the result has earned, hides it and shows it again, and a result
// whose marking as seen has failed is opened again from the duels screen. The statistics count each outcome of a duel
// once, however often it is shown.
struct DuelResultPopup::Opening {
    std::optional<Duel> duel;
    std::set<std::pair<DuelId, DuelResult>> counted;
};

DuelResultPopup::Opening& DuelResultPopup::opening() {
    return engine::Service<Opening>();
}

void DuelResultPopup::SetDuel(const std::optional<Duel>& duel) {
    opening().duel = duel;
}

void DuelResultPopup::Show() {
    DuelPopup::Show();
    const std::optional<Duel> duel = opening().duel;
    _isWinner = duel && duel->result() == DuelResult::Win;
    _glowEffect->SetActive(_isWinner);
    _background->SetActive(!_isWinner);
    _header->object().SetActive(duel.has_value());
    _stats->object().SetActive(duel.has_value());
    if (!duel) return engine::Log::Error("DuelResultPopup: current duel is NULL");
    SetupScreen(*duel);
}

// The count comes last, because a mission that it completes may put a celebration in front of this popup.
void DuelResultPopup::SetupScreen(const Duel& duel) {
    _header->RefreshDuel(duel, false, false);
    _stats->Initialize(0, 0.18f);
    _stats->RefreshDuel(duel, false);
    SetupCharacters(duel);
    if (_isWinner) UIModelController::Instance().ShowCelebrationBackgroundForDuelResult();
    if (opening().counted.emplace(duel.duelId, duel.result()).second) Count(duel.result());
}

void DuelResultPopup::SetupCharacters(const Duel& duel) {
    using Side = DuelsScreenCharacters::Side;
    const UserExtras extras = DuelManager::Instance().GetUserExtras(duel.opponentId);
    DuelsScreenCharacters& pair = _stage->Cast(Duellist::Player(), Duellist::Opponent(extras));
    switch (duel.result()) {
        case DuelResult::Win: return pair.PlayWin(Side::Left);
        case DuelResult::Draw: return pair.PlayDraw();
        case DuelResult::Lose: return pair.PlayWin(Side::Right);
        case DuelResult::None: return pair.PlayRunCompleted(Side::Left);
    }
}

void DuelResultPopup::Hide() {
    DuelPopup::Hide();
    _stage->Clear();
    if (std::exchange(_isWinner, false)) UIModelController::Instance().HideCelebrationBackgroundForDuelResult();
}

void DuelResultPopup::ClosePopup() {
    const std::optional<Duel> duel = std::exchange(opening().duel, std::nullopt);
    if (duel && duel->opponentResult >= 0) DuelManager::Instance().MarkDuelResultAsSeen(duel->duelId);
    UIScreenController::Instance().ClosePopup();
}

}  // namespace dashmere
