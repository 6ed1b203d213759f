/*
 * Holds the fixed roster of hoverboards and the order in which menus show them. Plain rows are
 * written out field by field, while time-limited and new boards pass through helpers that take a
 * row, change their copy and return it. The table is built once, when the program's static data is
 * initialised, and is constant afterwards. What a price counts depends on the row's unlock type,
 * so the two have to be changed together.
 */
#include "profile/catalogues/Hoverboards.h"

namespace dashmere {
namespace {

using enum Hoverboards::BoardType;
using enum StringID;
using Board = Hoverboards::Board;

// Adds a limited offer to a finished row and leaves its price and unlock type alone, so it serves
// boards for coins as well as those for hunt items: board12 costs 50000 coins, board14 takes 100
// items of an egg hunt. The start date is passed before the expiry, the reverse of their order in
// `Board`, and both have the same type, so a swap would compile unnoticed.
Board Limited(Board row, StringID description, engine::DateTime start, engine::DateTime expiry) {
    row.limitedDescription = description;
    row.hasOnlineTimeLimit = true;
    row.defaultStartDate = start;
    row.defaultExpirationTime = expiry;
    return row;
}

// Independent of the time limit: it sets one mark, and wrapping `Limited` as for board10 keeps the
// dates already filled in.
Board New(Board row) {
    row.isNewInThisUpdate = true;
    return row;
}

// A function gives the unlock types a scope of their own, so that short names such as `free` and
// `coins` stay inside the table. The rows are filled by position: name, model, price, unlock type,
// item sprite, ability description, limited description. A row that needs a later field must fill
// those before it, which is why board01 passes an empty sprite name to reach its description, and
// board28 passes `Null` for the ability to reach the last text. Fields left out keep the defaults
// of `Board`.
engine::OrderedMap<Hoverboards::BoardType, Board> BoardTable() {
    using enum Hoverboards::UnlockType;
    // clang-format off
    return {
        {board00, {HOVERBOARDS_HOVERBOARD, "Hoverboard", 0, alwaysUnlocked}},
        {board01, {HOVERBOARDS_BOARD01, "BoardModel01", 280000, coins, "", HOVERBOARDS_BOARD01_DESCRIPTION}},
        {board02, {HOVERBOARDS_BOARD02, "Board02", 320000, coins, "", HOVERBOARDS_BOARD02_DESCRIPTION}},
        {board03, {HOVERBOARDS_BOARD03, "Board03", 45000, coins}},
        {board04, {HOVERBOARDS_BOARD04, "Board04", 65000, coins}},
        {board05, {HOVERBOARDS_BOARD05, "BoardModel05", 8000, coins}},
        {board06, {HOVERBOARDS_BOARD06, "Board06", 0, free}},
        {board07, {HOVERBOARDS_BOARD07, "Board07", 12000, coins}},
        {board08, {HOVERBOARDS_BOARD08, "Board08", 30000, coins}},
        {board09, {HOVERBOARDS_BOARD09, "Board09", 75000, coins}},
        {board10, New(Limited({HOVERBOARDS_BOARD10, "Board10", 50000, coins}, HOVERBOARDS_BOARD10_LIMITED_DESCRIPTION, {2014, 1, 23}, {2014, 3, 27}))},
        {board11, {HOVERBOARDS_BOARD11, "BoardModel11", 85000, coins, "", HOVERBOARDS_BOARD11_DESCRIPTION}},
        {board12, Limited({HOVERBOARDS_BOARD12, "BoardModel12", 50000, coins}, HOVERBOARDS_BOARD12_LIMITED_DESCRIPTION, {2013, 1, 28}, {2013, 2, 28})},
        {board13, {HOVERBOARDS_BOARD13, "Board13", 4000, coins}},
        {board14, Limited({HOVERBOARDS_BOARD14, "Board14", 100, eggHunt, "icon_egg"}, HOVERBOARDS_BOARD14_LIMITED_DESCRIPTION, {2013, 2, 7}, {2013, 4, 4})},
        {board15, {HOVERBOARDS_BOARD15, "Board15", 35000, coins}},
        {board16, Limited({HOVERBOARDS_BOARD16, "Board16", 50000, coins}, HOVERBOARDS_BOARD16_LIMITED_DESCRIPTION, {2013, 2, 7}, {2013, 4, 4})},
        {board17, Limited({HOVERBOARDS_BOARD17, "Board17", 50000, coins}, HOVERBOARDS_BOARD17_LIMITED_DESCRIPTION, {2013, 3, 20}, {2013, 5, 2})},
        {board18, {HOVERBOARDS_BOARD18, "Board18", 20000, coins}},
        {board19, Limited({HOVERBOARDS_BOARD19, "Board19", 60, itemHunt, "icon_doll_medium"}, HOVERBOARDS_BOARD19_LIMITED_DESCRIPTION, {2013, 5, 23}, {2013, 5, 30})},
        {board20, Limited({HOVERBOARDS_BOARD20, "BoardModel20", 50000, coins}, HOVERBOARDS_BOARD20_LIMITED_DESCRIPTION, {2013, 4, 15}, {2013, 5, 30})},
        {board21, {HOVERBOARDS_BOARD21, "Board21", 280000, coins, "", HOVERBOARDS_BOARD21_DESCRIPTION}},
        {board22, Limited({HOVERBOARDS_BOARD22, "Board22", 50000, coins}, HOVERBOARDS_BOARD22_LIMITED_DESCRIPTION, {2014, 1, 7}, {2014, 2, 13})},
        {board23, Limited({HOVERBOARDS_BOARD23, "Board23", 50000, coins}, HOVERBOARDS_BOARD23_LIMITED_DESCRIPTION, {2013, 6, 2}, {2013, 8, 1})},
        {board24, Limited({HOVERBOARDS_BOARD24, "Board24", 50000, coins}, HOVERBOARDS_BOARD24_LIMITED_DESCRIPTION, {2013, 6, 19}, {2013, 9, 5})},
        {board25, Limited({HOVERBOARDS_BOARD25, "Board25", 60, itemHunt, "icon_hunt_item_big"}, HOVERBOARDS_BOARD25_LIMITED_DESCRIPTION, {2013, 6, 2}, {2013, 8, 1})},
        {board26, Limited({HOVERBOARDS_BOARD26, "BoardModel26", 50000, coins}, HOVERBOARDS_BOARD26_LIMITED_DESCRIPTION, {2013, 9, 4}, {2013, 10, 10})},
        {board27, Limited({HOVERBOARDS_BOARD27, "BoardModel27", 50000, coins}, HOVERBOARDS_BOARD27_LIMITED_DESCRIPTION, {2013, 10, 9}, {2013, 11, 21})},
        {board28, {HOVERBOARDS_BOARD28, "board28", 60, hiddenUntillUnlocked, "icon_doll_medium", Null, HOVERBOARDS_BOARD28_DESCRIPTION}},
        {board29, Limited({HOVERBOARDS_BOARD29, "board29", 50000, coins}, HOVERBOARDS_BOARD29_LIMITED_DESCRIPTION, {2013, 11, 5}, {2014, 1, 2})},
        {board30, Limited({HOVERBOARDS_BOARD30, "board30", 50000, coins}, HOVERBOARDS_BOARD30_LIMITED_DESCRIPTION, {2013, 11, 26}, {2014, 1, 23})},
        {board31, Limited({HOVERBOARDS_BOARD31, "board31", 50000, coins}, HOVERBOARDS_BOARD31_LIMITED_DESCRIPTION, {2014, 1, 22}, {2014, 3, 6})},
    };
    // clang-format on
}

}  // namespace

// Filled at run time during static initialisation, whose order across source files is not fixed,
// so another file's static initialiser must not read it. Each type in `boardOrder` needs a row
// here, because the gift check looks up every one.
const engine::OrderedMap<Hoverboards::BoardType, Board> Hoverboards::boardData = BoardTable();

// clang-format off
const std::vector<Hoverboards::BoardType> Hoverboards::boardOrder = {
    board03, board01, board14, board21, board09, board00, board31, board30, board29, board27, board26, board24, board25,
    board23, board22, board10, board12, board16, board19, board20, board17, board02, board06, board11, board18, board15,
    board13, board05, board04, board07, board08, board28,
};
// clang-format on

}  // namespace dashmere
