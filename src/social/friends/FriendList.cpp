/*
 * Turns the network's ids into friends in one signed request, then refreshes their numbers in
 * place with another. A consolidation replaces the whole list from the reply, ties each row to a
 * profile and a saved status, raises the events and saves the cache. A score refresh writes into
 * the friends that are already there, so whoever holds one sees the new numbers. Both replies come
 * later, so their handlers look at the state as it is by then and not as it was when the request
 * went out.
 */
#include "social/friends/FriendList.h"

#include <algorithm>
#include <span>

#include "engine/base/text/Numbers.h"
#include "engine/base/time/Time.h"
#include "profile/OnlineSettings.h"
#include "profile/online/GameServer.h"
#include "social/facebook/FacebookSession.h"
#include "social/friends/CachedLeaderboard.h"
#include "social/friends/FriendCountReport.h"
#include "social/gamecenter/SocialManagerIOS.h"

namespace dashmere {
namespace {

using namespace engine;

// A friend's row is a user id, an id on each service and the results; a score's row is a user id and the results.
constexpr std::size_t GAME_SERVICE_ID_FIELD = 1;
constexpr std::size_t NETWORK_ID_FIELD = 2;
constexpr std::size_t FRIEND_RESULTS_FIELD = 3;
constexpr std::size_t SCORE_RESULTS_FIELD = 1;
// The fewest result fields a row may have. Callers check this before `ReadResults`, which indexes
// the first three unchecked.
constexpr std::size_t REQUIRED_RESULTS = 3;

// Score, distance, games and perhaps the rank. Unless all of them read, the friend stays as they were.
bool ReadResults(std::span<const std::string> fields, Friend& someone) {
    const auto score = ParseInt(fields[0]);
    const auto meters = ParseInt(fields[1]);
    const auto games = ParseInt(fields[2]);
    // A missing rank reads as 0, but one that is there and is no number fails the whole row.
    // Fields 500, 120, 7 give rank 0; 500, 120, 7, x change nothing.
    const auto rank = fields.size() > REQUIRED_RESULTS ? ParseInt(fields[3]) : 0;
    if (!score || !meters || !games || !rank) return false;
    someone.score = *score;
    someone.meters = *meters;
    someone.games = *games;
    someone.rank = *rank;
    return true;
}

// The rows under that key; nothing for a reply that lacks it or is not signed for it.
std::optional<std::vector<std::vector<std::string>>> SignedRows(const ServerReply& reply, std::string_view key,
                                                                std::string_view corruptionError) {
    if (!reply || !reply->contains(key)) return std::nullopt;
    if (GameServer::IsSigned(*reply, {key})) return StringUtility::ParseSets(reply->at(key));
    Log::Error(corruptionError);
    return std::nullopt;
}

}  // namespace

Friends FriendList::SortedBy(const std::function<int(const Friend&)>& key) const {
    Friends sorted = all();
    // Highest first; being stable, the sort leaves equal keys in the server's order.
    std::ranges::stable_sort(sorted, std::greater(), [&](const FriendPtr& someone) { return key(*someone); });
    return sorted;
}

FriendPtr FriendList::Find(int userid) const {
    if (!_friends) return nullptr;
    const auto found = std::ranges::find(*_friends, userid, &Friend::userid);
    return found == _friends->end() ? nullptr : *found;
}

void FriendList::ConsolidateIfDue() {
    if (ShouldConsolidateFriends()) {
        ConsolidateFriends();
    } else {
        // Nothing is fetched, yet listeners still get their answer. `OnChanged` stays silent, as
        // the list is the same.
        OnConsolidated(true);
    }
}

bool FriendList::ShouldConsolidateFriends() const {
    // This test must come first, since the subtraction below reads a time that exists only after a
    // consolidation has finished.
    if (!consolidatedFriendsCompleted() || HasUnconsolidatedFacebookFriends()) return true;
    return Time::RealNow() - *_lastConsolidateFriendCompleteTime >=
           OnlineSettings::Instance().GetValue("social_consolidate_min_seconds", CONSOLIDATE_MIN_SECONDS_DEFAULT);
}

bool FriendList::HasUnconsolidatedFacebookFriends() const {
    const auto& consolidated = _latestSuccesfullyConsolidatedFacebookIds;
    if (!_fbProfiles) return false;
    // With no successful consolidation on record, even an empty map counts as unconsolidated.
    // After a failure the next call therefore tries again without waiting for the interval.
    return !consolidated ||
           std::ranges::any_of(*_fbProfiles, [&](const auto& entry) { return !consolidated->contains(entry.first); });
}

void FriendList::ConsolidateFriends() {
    // Without ids there is nothing to ask, so this finishes at once as a success and leaves
    // `_friends` untouched.
    if (!_fbProfiles || _fbProfiles->empty()) return FriendConsolidationDidFinish(true);
    std::vector<std::string> ids;
    for (const auto& [id, profile] : *_fbProfiles) ids.push_back(id);

    // The ids are copied because the map may change before the reply. Only those that were asked
    // about are then recorded, so a profile that arrives in between still counts as
    // unconsolidated.
    const auto onReply = [this, ids](const ServerReply& reply) {
        // After a log-out the reply is of no use, and must not pass for the next login's.
        const bool success = _fbProfiles && TakeFriends(reply);
        if (success) _latestSuccesfullyConsolidatedFacebookIds.emplace(ids.begin(), ids.end());
        FriendConsolidationDidFinish(success);
    };
    SendSocialRequest(CONSOLIDATE_FRIENDS_URL, {{"fblist", Join(ids, ";")}, {"gclist", ""}}, onReply);
}

bool FriendList::TakeFriends(const ServerReply& reply) {
    const auto rows = SignedRows(reply, "friendslist", "SocialManager: Consolidated friend data corrupted");
    if (!rows) return false;
    // An empty but signed reply leaves no list at all rather than an empty one, which
    // `UpdateFriendScores` takes as nothing to update. The old list goes only once the signature
    // has held, so a bad reply costs no friends.
    _friends.reset();
    if (!rows->empty()) _friends.emplace();
    for (const auto& row : *rows) {
        if (const FriendPtr someone = ReadFriend(row)) _friends->push_back(someone);
    }
    LogFriendCounts();
    return true;
}

FriendPtr FriendList::ReadFriend(const std::vector<std::string>& row) {
    // At least six fields, three of identity and three of results, and an id on one of the
    // services.
    if (row.size() < FRIEND_RESULTS_FIELD + REQUIRED_RESULTS ||
        (row[GAME_SERVICE_ID_FIELD].empty() && row[NETWORK_ID_FIELD].empty())) {
        Log::Error("Malformed friend: ({})", Join(row, ";"));
        return nullptr;
    }
    auto someone = std::make_shared<Friend>();
    const auto userid = ParseInt(row[0]);
    const bool areNumbersRead = userid && ReadResults(std::span(row).subspan(FRIEND_RESULTS_FIELD), *someone);
    // An id that is not in the map gives null, and the row is then dropped even if its numbers
    // read well. `TakeFriends` must run only while `_fbProfiles` has a value, which the reply
    // handler checks.
    someone->fbProfile = _fbProfiles->ValueOr(row[NETWORK_ID_FIELD], nullptr);
    if (!areNumbersRead || !someone->fbProfile) {
        Log::Error("Friend parse error in ({}): {}", Join(row, ";"),
                   areNumbersRead ? "not one of the player's friends" : "a number cannot be read");
        return nullptr;
    }
    someone->userid = *userid;
    // This has to follow the profile and the results: `StatusOf` looks up by `id()`, which comes
    // from the profile, and starts a new status at the friend's present `games`. A known identity
    // gets the same status object as before, so cash-ins and poke times outlast the replaced
    // friend.
    someone->status = statuses.StatusOf(*someone);
    return someone;
}

void FriendList::LogFriendCounts() const {
    const Friends friends = all();
    // Someone known through both services has relation 3 and is counted under each mask, so the
    // two counts may add up to more than the total.
    const auto count = [&](int mask) -> std::size_t {
        return std::ranges::count_if(friends, [mask](const FriendPtr& someone) { return someone->relation() & mask; });
    };
    ReportFriendCounts(
        Flurry::EVENT_SOCIAL_FRIENDS_CONSOLIDATED, Flurry::EVENT_ARGKEYS_SOCIAL_FRIENDS_CONSOLIDATED,
        {friends.size(), count(Friend::RELATION_FACEBOOK_MASK), count(Friend::RELATION_GAMECENTER_MASK)});
}

void FriendList::FriendConsolidationDidFinish(bool success) {
    // Bits are only added here. A failed consolidation leaves those of an earlier success, and
    // `ForgetRelation` is what clears them.
    if (success && FacebookSession::HasOpenInstance()) _consolidationState |= Friend::RELATION_FACEBOOK_MASK;
    if (success && SocialManagerIOS::Instance().gameCenterState() == SocialManagerIOS::GCState::LoggedIn) {
        _consolidationState |= Friend::RELATION_GAMECENTER_MASK;
    }
    // Failures are stamped too, and before the events, so a listener already finds
    // `consolidatedFriendsCompleted()` true.
    _lastConsolidateFriendCompleteTime = Time::RealNow();
    OnConsolidated(success);
    OnChanged();
    // The cache returns friends in the order in which they were saved, so the sort by score is
    // done here.
    if (success) CachedLeaderboard::Save(SortedBy(&Friend::score));
}

// Those who go keep their profiles, since a screen may still be showing them.
void FriendList::ForgetRelation(int mask) {
    // State 3 without mask 1 becomes 2.
    _consolidationState &= ~mask;
    // Without this record the next login consolidates at once, whatever the interval.
    if (mask == Friend::RELATION_FACEBOOK_MASK) _latestSuccesfullyConsolidatedFacebookIds.reset();
    if (!_friends) return;
    // The comparison is with the whole relation, not one bit: for mask 1, a friend with relation 1
    // goes and one with 3 stays, losing only that profile below. Clearing profiles first would
    // turn 1 into 0, and nobody would match.
    std::erase_if(*_friends, [mask](const FriendPtr& someone) { return someone->relation() == mask; });
    for (const FriendPtr& someone : *_friends) {
        if (mask == Friend::RELATION_FACEBOOK_MASK) someone->fbProfile = nullptr;
        if (mask == Friend::RELATION_GAMECENTER_MASK) someone->gcProfile = nullptr;
    }
}

void FriendList::UpdateFriendScores(SocialCompletion completion) {
    const int interval =
        OnlineSettings::Instance().GetValue("social_friendscores_min_seconds", FRIENDSCORES_MIN_SECONDS_DEFAULT);
    if ((DateTime::Now() - _lastFriendScoreUpdateTimestamp).totalSeconds() < interval) return;
    // Stamped when asking and not when answered, so calls made while a reply is on its way stay
    // within the interval and send nothing.
    _lastFriendScoreUpdateTimestamp = DateTime::Now();
    if (!_friends) return Log::Warning("Friends is null. cannot update");

    std::vector<std::string> ids;
    for (const FriendPtr& someone : *_friends) ids.push_back(std::to_string(someone->userid));
    const auto onReply = [this, completion](const ServerReply& reply) {
        const bool success = TakeScores(reply);
        if (completion) completion(success);
    };
    SendSocialRequest(UPDATE_FRIEND_SCORES_URL, {{"idlist", Join(ids, ";")}}, onReply);
}

// The rows before a bad one stay in force.
bool FriendList::TakeScores(const ServerReply& reply) {
    const auto rows = SignedRows(reply, "scores", "UpdateFriendScores: Output data corrupt");
    if (!rows) return false;
    // `all_of` stops at the first row that fails, so those after it are not applied.
    if (std::ranges::all_of(*rows, [this](const auto& row) { return TakeScore(row); })) return true;
    Log::Error("UpdateFriendScores: Error parsing output data");
    return false;
}

bool FriendList::TakeScore(const std::vector<std::string>& row) {
    if (row.size() < SCORE_RESULTS_FIELD + REQUIRED_RESULTS) {
        Log::Error("UpdateFriendScores: Malformed score ({})", Join(row, ";"));
        return false;
    }
    const auto userid = ParseInt(row[0]);
    if (!userid) return false;
    const FriendPtr someone = Find(*userid);
    if (!someone) Log::Warning("UpdateFriendScores: Unexpected friend user id");
    // A user id that is not in the list, perhaps since a log-out during the request, is skipped
    // and does not fail the reply.
    return !someone || ReadResults(std::span(row).subspan(SCORE_RESULTS_FIELD), *someone);
}

}  // namespace dashmere
