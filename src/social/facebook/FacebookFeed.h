#pragma once

#include "social/friends/Friend.h"

namespace dashmere {

// The two posts that the player can make to their feed, each through the social network's own dialog.
class FacebookFeed {
public:
    static void RecommendApp();

    // Of the best score, naming those of the friends whom it beats.
    static void Brag(const Friends& friends);

    static std::string GetDeviceTypeString() { return "Android Device"; }
};

}  // namespace dashmere
