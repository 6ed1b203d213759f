#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/time/DateTime.h"
#include "profile/text/StringID.h"

namespace dashmere {

// The roster of hoverboards.
class Hoverboards {
public:
    // Saved files, online settings and reward records hold these names.
    // clang-format off
    ENGINE_NESTED_ENUM(BoardType,
        board00, board01, board02, board03, board04, board05, board06, board07, board08, board09, board10, board11,
        board12, board13, board14, board15, board16, board17, board18, board19, board20, board21, board22, board23,
        board24, board25, board26, board27, board28, board29, board30, board31);
    // clang-format on

    // A `free` board is a gift that the player still has to take.
    ENGINE_NESTED_ENUM(UnlockType, alwaysUnlocked, free, coins, eggHunt, itemHunt, hiddenUntillUnlocked);

    static constexpr const char* ONLINE_SETTINGS_BOARD_PREFIX_EXPIRE = "hoverboard_expiretime_";
    static constexpr const char* ONLINE_SETTINGS_BOARD_PREFIX_START = "hoverboard_starttime_";

    struct Board {
        StringID name = StringID::Null;
        std::string boardModelName;

        // In coins or in hunt items, as `unlockType` says.
        int price = 0;
        UnlockType unlockType = UnlockType::alwaysUnlocked;
        std::string tokenSprite2dName;

        // Of the board's ability, if it has one.
        StringID description = StringID::Null;
        StringID limitedDescription = StringID::Null;
        bool isNewInThisUpdate = false;

        // Whether it is on offer only for a time: the online settings' if they name one, or else between these dates.
        bool hasOnlineTimeLimit = false;
        engine::DateTime defaultExpirationTime;
        engine::DateTime defaultStartDate;
    };

    static const engine::OrderedMap<BoardType, Board> boardData;

    // The order of the menus.
    static const std::vector<BoardType> boardOrder;
};

}  // namespace dashmere
