#pragma once

#include <map>
#include <string>
#include <vector>

namespace dashmere {

// What the server knows of a friend as a duellist. The wins and losses are the friend's.
struct UserExtras {
    // By user id.
    using Table = std::map<int, UserExtras>;

    static const UserExtras defaultExtras;

    // These two throw `DuelFormatError`. The first gives the user id with the record.
    static std::pair<int, UserExtras> CreateUserExtrasFromParts(const std::vector<std::string>& parts);
    static Table CreateUserExtrasDictionaryFromFriendsListString(std::string_view list);

    UserExtras CopyWithResult(int wins, int losses, int draws) const;

    int winsAgainstMe = 0;
    int lossesAgainstMe = 0;
    int drawsAgainstMe = 0;
    int winsTotal = 0;
    int lossesTotal = 0;
    int drawsTotal = 0;

    // As the server sent them, so they may name a runner or an outfit that this version does not have.
    int character = 0;
    int characterTheme = 0;
};

}  // namespace dashmere
