/*
 * Cuts the score of a run into stretches that end when the duel's rule is broken, and keeps the
 * best one. Events from the character and the coin counter name the rule they break, and
 * SetBestRunScore drops those that are not this duel's rule. Update measures the open stretch, and
 * the top menu event closes the last one and reports the run.
 */
#include "duels/run/DuelRunKeeper.h"

#include "core/Game.h"
#include "core/GameStats.h"
#include "core/character/Character.h"
#include "duels/service/DuelManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "social/SocialManager.h"

namespace dashmere {

ENGINE_COMPONENT(DuelRunKeeper);

engine::Ref<DuelRunKeeper> DuelRunKeeper::MakeInstance(DuelId duelId, std::string ownName) {
    if (const auto earlier = Latest()) {
        // Disabling comes first, so that the earlier recorder drops its listeners before the new
        // one adds its own.
        earlier->SetEnabled(false);
        earlier->object().Destroy();
    }
    const auto object = engine::Object::Create("DuelRunKeeper");
    object->KeepAcrossScenes();
    return object->AddComponent<DuelRunKeeper>([&](DuelRunKeeper& keeper) {
        keeper._ownName = std::move(ownName);
        keeper._duel = DuelManager::Instance().GetDuel(duelId);
        if (keeper._duel) keeper._opponent = SocialManager::Instance().FindFriend(keeper._duel->opponentId);
    });
}

engine::Ref<DuelRunKeeper> DuelRunKeeper::Latest() {
    return Game::Instance().GetDuelRunKeeper().As<DuelRunKeeper>();
}

// Asks the manager again, because _duel is a copy taken when the run began.
std::optional<Duel> DuelRunKeeper::FindDuel() const {
    return _duel ? DuelManager::Instance().GetDuel(GetDuelID()) : std::nullopt;
}

void DuelRunKeeper::OnEnable() {
    Game::Instance().OnGameStarted.Add(this, [] { engine::Log::Info("OnGameStarted"); });
    Game::Instance().OnTopMenu.Add(this, &DuelRunKeeper::OnTopMenu);
    Character::Instance().OnRoll.Add(this, [this] { SetBestRunScore(DuelRule::NoRolls); });
    Character::Instance().OnJump.Add(this, [this] { SetBestRunScore(DuelRule::NoJumps); });
    GameStats::Instance().OnCoinsChanged.Add(this, &DuelRunKeeper::OnCoinsChanged);
}

// It outlives the scene, and so the game that it listens to.
void DuelRunKeeper::OnDisable() {
    GameStats::Instance().OnCoinsChanged.RemoveAll(this);
    // The coin listener is removed above this check, because the return below would skip it when
    // the game is already gone.
    const auto game = engine::SceneInstance<Game>();
    if (!game || !game->character) return;
    game->OnGameStarted.RemoveAll(this);
    game->OnTopMenu.RemoveAll(this);
    game->character->OnRoll.RemoveAll(this);
    game->character->OnJump.RemoveAll(this);
}

void DuelRunKeeper::Update() {
    _currentAttemptScore = GameStats::Instance().score() - _totalRunScore;
}

// The counter also changes when a run begins and clears it.
void DuelRunKeeper::OnCoinsChanged() {
    if (GameStats::Instance().coins() != 0) SetBestRunScore(DuelRule::NoCoins);
}

void DuelRunKeeper::OnTopMenu() {
    SetEnabled(false);
    if (!_duel) return;
    // Passing the duel's own rule gets past the filter, so the last stretch counts although
    // nothing was broken.
    SetBestRunScore(_duel->rule);
    DuelManager::Instance().DuelRunFinished(GetDuelID(), _bestRunScore, SocialManager::Instance().localUserName());
}

void DuelRunKeeper::SetBestRunScore(DuelRule brokenRule) {
    if (!_duel || _duel->rule != brokenRule) return;
    // With breaks at scores 500 and 1200 the stretches are 500 and 700, so the best becomes 700.
    // An equal or shorter stretch sends no result.
    if (_currentAttemptScore > _bestRunScore) {
        _bestRunScore = _currentAttemptScore;
        DuelManager::Instance().SetResult(GetDuelID(), _bestRunScore, _ownName);
    }
    _totalRunScore = GameStats::Instance().score();
    // Raised last, because listeners read bestRunScore from their handlers.
    onDuelRuleBroken();
}

}  // namespace dashmere
