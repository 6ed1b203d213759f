#pragma once

#include "engine/scene/Component.h"
#include "social/friends/Friend.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace dashmere {

class FriendPortrait;

// A row of a list of people, which hangs from its origin. Every other one is shaded.
class FriendRow : public engine::Component {
public:
    static void Describe(engine::Fields<FriendRow>& fields);

protected:
    // Without a friend it shows the player.
    void ShowPerson(const FriendPtr& someone);
    void ShowBackground(bool isActive);

    engine::Ref<engine::Label> friendName;
    engine::Ref<FriendPortrait> friendPicture;

private:
    engine::Ref<engine::Sprite> friendBackground;
};

// A place in a ranking by best score: on the leaderboard, and after a run.
class FriendHelperHighScore final : public FriendRow {
public:
    static void Describe(engine::Fields<FriendHelperHighScore>& fields);

    // Adds a row for each friend, the best first, and one for the player above all whom the player at least equals.
    // Gives the number of friends who stand above the player.
    static int AddRanking(const engine::Object& rowPrefab, engine::Object& grid, const Friends& friends);

    void InitLocalUser(int ranking, bool backgroundActive);
    void InitFriend(const FriendPtr& someone, int ranking, bool backgroundActive);

private:
    void ShowPlace(int ranking, int score, engine::Color color);

    engine::Ref<engine::Label> friendRank;
    engine::Ref<engine::Label> friendScore;
    engine::Ref<engine::Object> localPlayerMark;
    engine::Color _localPlayerColor = engine::Color::Bytes(17, 101, 157);
    engine::Color _friendColor = engine::Color::Bytes(11, 43, 23);
};

// Takes all rows out of a list at once.
void DestroyRows(engine::Object& grid);

}  // namespace dashmere
