/*
 * Holds the plain data that passes between the game and its game service. The bridge, the receiver
 * and the plug-in inherit the struct to share its type names. The receiver fills most of the
 * records by position, so moving or inserting a member there also changes which message field
 * lands in it.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/time/DateTime.h"

namespace dashmere {

// What the game service is told, and tells. They go by the bridge's name: `GameCenter::Player`. Dates are UTC.
struct GameCenterRecords {
    enum class PhotoSize { Small, Normal };
    // The receiver casts a number from the message to this type, so the values are part of the
    // format: -1 is `Default`, 0 is `LeaderBoards`.
    enum class ShowViewState { Default = -1, LeaderBoards, Achievements, Challenges };
    // Also cast from a number when the view closes, so the order matters.
    enum class LeaderboardTimeScope { Today, Week, AllTime };
    enum class LeaderboardPlayerScope { Global, FriendsOnly };

    // Nothing on success.
    using Error = std::optional<std::string>;

    struct Player {
        std::string playerID, alias, displayName;
        bool isFriend = false;
    };

    struct LocalPlayer {
        std::string playerID, alias, displayName;
        bool underage = false;
        bool authenticated = false;
    };

    struct Score {
        std::string playerID;
        int rank = 0;
        std::int64_t value = 0;
        std::string formattedValue;
        engine::DateTime date;
        std::uint64_t context = 0;
    };

    struct Leaderboard {
        std::string category;
        int rangeBegin = 0;
        int rangeCount = 0;
        LeaderboardPlayerScope playerScope = LeaderboardPlayerScope::Global;
        LeaderboardTimeScope timeScope = LeaderboardTimeScope::Today;
        // Kept apart from `scores`, which may hold the local player's entry as well; the friends
        // load skips it by player ID.
        Score localPlayerScore;
        std::vector<Score> scores;
        std::optional<std::string> groupIdentifier;
        std::uint32_t maxRange = 0;
        std::string title;
    };

    struct Achievement {
        // Percentages count to 100, so 99.5 is not yet complete.
        bool complete() const { return percentComplete >= 100; }

        std::string identifier;
        float percentComplete = 0;
        engine::DateTime lastReportedDate;
    };

    struct AchievementDescription {
        std::string identifier, title, unachievedDescription, achievedDescription;
        int maximumPoints = 0;
        bool replayable = false;
        bool hidden = false;
        std::optional<std::string> groupIdentifier;
    };
};

}  // namespace dashmere
