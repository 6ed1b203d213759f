/*
 * Fills the table that gives each trophy its texts and its unlocked sprite, one row for each value
 * of the enum.
 */
#include "profile/catalogues/Trophies.h"

namespace dashmere {

// A row names only the first three fields. The locked sprite and the source come from the defaults
// in `TrophyData`, so changing a default changes all eight trophies at once.
const engine::OrderedMap<Trophies::Trophy, TrophyData> Trophies::trophyData = {
    {Trophy::diamond, {StringID::TROPHY_GEMSTONE, StringID::TROPHY_GEMSTONE_DESCRIPTION, "trophy_diamond"}},
    {Trophy::goldbar, {StringID::TROPHY_GOLD_BAR, StringID::TROPHY_GOLD_BAR_DESCRIPTION, "trophy_gold"}},
    {Trophy::goldChainClock,
     {StringID::TROPHY_CLASSY_CLOCK, StringID::TROPHY_CLASSY_CLOCK_DESCRIPTION, "trophy_goldChainClock"}},
    {Trophy::goldChainDollar,
     {StringID::TROPHY_DOLLAR_CHAIN, StringID::TROPHY_DOLLAR_CHAIN_DESCRIPTION, "trophy_goldChainDollar"}},
    {Trophy::goldSkull, {StringID::TROPHY_PAPERWEIGHT, StringID::TROPHY_PAPERWEIGHT_DESCRIPTION, "trophy_goldSkull"}},
    {Trophy::headphones, {StringID::TROPHY_HEADPHONES, StringID::TROPHY_HEADPHONES_DESCRIPTION, "trophy_headphones"}},
    {Trophy::lpBlack,
     {StringID::TROPHY_PLATINUM_RECORD, StringID::TROPHY_PLATINUM_RECORD_DESCRIPTION, "trophy_lpBlack"}},
    {Trophy::tapeBlack, {StringID::TROPHY_CASSETTE, StringID::TROPHY_CASSETTE_DESCRIPTION, "trophy_tapeBlack"}},
};

}  // namespace dashmere
