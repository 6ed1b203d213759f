/*
 * Fills list rows with a name, portrait and background, and builds the ranking in which the player
 * stands among the friends. A null friend stands for the player: AddRanking inserts one at the
 * right place, and ShowPerson turns it into the local user's name and picture. DestroyRows clears
 * a grid for the next build.
 */
#include "social/widgets/FriendRow.h"

#include <algorithm>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "profile/PlayerInfo.h"
#include "social/SocialManager.h"
#include "social/widgets/FriendPortrait.h"
#include "social/widgets/ShownName.h"

namespace dashmere {
namespace {

constexpr float BACKGROUND_ALPHA = 0.2f;

}  // namespace

ENGINE_COMPONENT(FriendHelperHighScore);

void FriendRow::Describe(engine::Fields<FriendRow>& fields) {
    fields.Required("friendName", &FriendRow::friendName);
    fields.Required("friendPicture", &FriendRow::friendPicture);
    fields.Required("friendBackground", &FriendRow::friendBackground);
}

void FriendRow::ShowPerson(const FriendPtr& someone) {
    friendName->SetText(ShownName(someone ? someone->name() : SocialManager::Instance().localUserName()));
    friendPicture->ShowFriend(someone);
}

void FriendRow::ShowBackground(bool isActive) {
    friendBackground->SetAlpha(isActive ? BACKGROUND_ALPHA : 0);
}

void FriendHelperHighScore::Describe(engine::Fields<FriendHelperHighScore>& fields) {
    fields.Inherit<FriendRow>();
    fields.Required("friendRank", &FriendHelperHighScore::friendRank);
    fields.Required("friendScore", &FriendHelperHighScore::friendScore);
    fields.Required("localPlayerMark", &FriendHelperHighScore::localPlayerMark);
}

// Expects the friends with the highest score first. With a best of 300 and friends at 500, 300 and
// 100, the player goes in at index 1, ahead of the friend with the same score; the rows read 500,
// player, 300, 100, and the result is 1 while the player's shown rank is 2.
int FriendHelperHighScore::AddRanking(const engine::Object& rowPrefab, engine::Object& grid, const Friends& friends) {
    const int best = PlayerInfo::Instance().highestScore();
    const auto below =
        std::ranges::find_if(friends, [best](const FriendPtr& someone) { return someone->score <= best; });
    Friends ranking = friends;
    // The position is carried over as an index, since the iterator belongs to the other list.
    ranking.insert(ranking.begin() + (below - friends.begin()), nullptr);

    int rank = 0;
    for (const FriendPtr& someone : ranking) {
        const auto row = rowPrefab.Instantiate(grid)->GetComponent<FriendHelperHighScore>();
        row->object().SetName(engine::FormatText("{0:000}", ++rank));
        if (someone) {
            row->InitFriend(someone, rank, rank % 2 == 1);
        } else {
            row->InitLocalUser(rank, rank % 2 == 1);
        }
    }
    return static_cast<int>(below - friends.begin());
}

void FriendHelperHighScore::InitLocalUser(int ranking, bool backgroundActive) {
    ShowPerson(nullptr);
    ShowBackground(backgroundActive);
    ShowPlace(ranking, PlayerInfo::Instance().highestScore(), _localPlayerColor);
    // A friend's rank keeps the prefab's color, so only the player's is set.
    friendRank->SetColor(_localPlayerColor);
    localPlayerMark->SetActive(true);
}

void FriendHelperHighScore::InitFriend(const FriendPtr& someone, int ranking, bool backgroundActive) {
    ShowPerson(someone);
    ShowBackground(backgroundActive);
    ShowPlace(ranking, someone->score, _friendColor);
}

void FriendHelperHighScore::ShowPlace(int ranking, int score, engine::Color color) {
    friendRank->SetText(std::to_string(ranking));
    friendScore->SetText(engine::FormatText("{0:#,###0}", score));
    friendName->SetColor(color);
    friendScore->SetColor(color);
}

void DestroyRows(engine::Object& grid) {
    for (const auto& row : grid.children()) {
        // Switched off at once, so an old row is not seen beside the new ones even if its
        // destruction comes later.
        row->SetActive(false);
        row->Destroy();
    }
}

}  // namespace dashmere
