#pragma once

#include <optional>

#include "duels/service/Duel.h"
#include "engine/scene/Component.h"

namespace engine {
class Anchor;
class Label;
}  // namespace engine

namespace dashmere {

class Friend;
class FriendPortrait;

// The two players of a duel side by side: who they are, how often each has won, their scores and the outcome.
class DuelStatsPrefab final : public engine::Component {
public:
    // One side of the panel.
    struct Player {
        static void Describe(engine::Fields<Player>& fields);

        engine::Ref<FriendPortrait> portrait;
        engine::Ref<engine::Label> name, wins, score;
    };

    static void Describe(engine::Fields<DuelStatsPrefab>& fields);

    // The offsets are shares of the anchor's container.
    void Initialize(float xOffset, float yOffset);

    // With an opponent given, only the players are filled in.
    void RefreshDuel(const std::optional<Duel>& duel, bool disableScores, const Friend* opponent = nullptr);

    void OverrideOwnScore(int newScore);
    void HideOpponentScore();

    // Back to the players alone.
    void Reset();

    engine::Ref<engine::Anchor> anchor;

private:
    void OnCreate() override;
    void OnDisable() override { splash->SetActive(false); }

    void DisplayPlayers(int opponentId);
    void DisplayScores(const Duel& duel);
    void DisplayResult(DuelResult result);

    Player own, opponent;
    engine::Ref<engine::Object> background;
    engine::Ref<engine::Label> resultLabel;
    engine::Ref<engine::Object> splash;

    engine::Vec3 _originalBackgroundScale{1};
};

}  // namespace dashmere
