#pragma once

#include "social/friends/Friend.h"

namespace dashmere {

// The friends' last known scores, kept for a day for when the player is offline. A stamp in the preferences alone says
// whether there is a cache.
class CachedLeaderboard {
public:
    // An empty list leaves the cache as it is.
    static void Save(const Friends& friends);

    // In the order in which they were saved, with offline profiles; none when no cache is available.
    static Friends Load();

    static bool IsAvailable() { return !HasExpired(); }
    static bool Exists();
    static void DeleteFile();
    static void RemoveFacebookFriends();

private:
    // Also deletes a cache that has.
    static bool HasExpired();
};

}  // namespace dashmere
