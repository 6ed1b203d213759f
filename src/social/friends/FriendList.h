#pragma once

#include <set>

#include "social/SocialRequests.h"
#include "social/friends/FriendStatusFile.h"

namespace dashmere {

// The social manager's friends. A *consolidation* turns the ids that the social network gave into the game server's
// friends; a score refresh then keeps their numbers up to date.
class FriendList {
public:
    static constexpr const char* CONSOLIDATE_FRIENDS_URL = "/friends2.php?android";
    static constexpr const char* UPDATE_FRIEND_SCORES_URL = "/scores2.php?android";
    static constexpr int CONSOLIDATE_MIN_SECONDS_DEFAULT = 3600;
    static constexpr int FRIENDSCORES_MIN_SECONDS_DEFAULT = 120;

    // `networkFriends` is the social network's map as it is at any time, and must outlive the list.
    explicit FriendList(const std::optional<FacebookProfiles>& networkFriends) : _fbProfiles(networkFriends) {}

    // In the server's order.
    Friends all() const { return _friends.value_or(Friends()); }
    Friends SortedBy(const std::function<int(const Friend&)>& key) const;
    FriendPtr Find(int userid) const;

    void ConsolidateIfDue();
    void UpdateFriendScores(SocialCompletion completion);

    // After a log-out: those who were known only through that service go.
    void ForgetRelation(int mask);

    // The relation masks of the services whose friends have been consolidated.
    int consolidationState() const { return _consolidationState; }
    bool consolidatedFriendsCompleted() const { return _lastConsolidateFriendCompleteTime.has_value(); }

    FriendStatusFile statuses;
    engine::Event<bool> OnConsolidated;
    engine::Event<> OnChanged;

private:
    bool ShouldConsolidateFriends() const;
    bool HasUnconsolidatedFacebookFriends() const;
    void ConsolidateFriends();
    bool TakeFriends(const ServerReply& reply);
    FriendPtr ReadFriend(const std::vector<std::string>& row);
    void LogFriendCounts() const;
    void FriendConsolidationDidFinish(bool success);

    bool TakeScores(const ServerReply& reply);
    bool TakeScore(const std::vector<std::string>& row);

    const std::optional<FacebookProfiles>& _fbProfiles;
    std::optional<Friends> _friends;
    std::optional<std::set<std::string>> _latestSuccesfullyConsolidatedFacebookIds;
    int _consolidationState = 0;
    std::optional<double> _lastConsolidateFriendCompleteTime;
    engine::DateTime _lastFriendScoreUpdateTimestamp;
};

}  // namespace dashmere
