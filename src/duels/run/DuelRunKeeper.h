#pragma once

#include <optional>

#include "duels/service/Duel.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "social/friends/Friend.h"

namespace dashmere {

// Records one duel run. Its result is the best stretch of score between two breaks of the duel's rule. Once it has
// reported the run's end it only answers questions, until the next duel run replaces it.
class DuelRunKeeper final : public engine::Component {
public:
    static engine::Ref<DuelRunKeeper> MakeInstance(DuelId duelId, std::string ownName);

    // The recorder of the latest duel run; empty before the first.
    static engine::Ref<DuelRunKeeper> Latest();

    // 0 when the duel was not known as the run began.
    DuelId GetDuelID() const { return _duel ? _duel->duelId : 0; }

    // The duel as it stands now.
    std::optional<Duel> FindDuel() const;

    // The friend that the run began against, who stays its opponent should they leave the friends meanwhile.
    const FriendPtr& opponent() const { return _opponent; }

    int currentAttemptScore() const { return _currentAttemptScore; }
    int bestRunScore() const { return _bestRunScore; }

    // After every break of the rule, and at the run's end.
    engine::Event<> onDuelRuleBroken;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnCoinsChanged();
    void OnTopMenu();
    void SetBestRunScore(DuelRule brokenRule);

    std::string _ownName;
    std::optional<Duel> _duel;
    FriendPtr _opponent;
    int _bestRunScore = 0;
    int _currentAttemptScore = 0;
    // The run's score at the last break.
    int _totalRunScore = 0;
};

}  // namespace dashmere
