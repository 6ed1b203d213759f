/*
 * Holds the fixed roster of characters, the order in which menus show them, and the replacement of
 * placeholder names in texts. Small builder functions fill the rows, one for each way of getting a
 * character, so that the price, its currency and the related fields agree. Time-limited characters
 * get their dates from the same builders. The roster also serves the text replacement, which walks
 * its rows to find the name that belongs to each placeholder.
 */
#include "profile/catalogues/Characters.h"

#include <fmt/core.h>

#include "engine/base/text/Text.h"
#include "profile/text/Strings.h"

namespace dashmere {
namespace {

using enum Characters::CharacterType;
using enum StringID;
using engine::DateTime;
using Model = Characters::Model;

// In coins, and shared by every row that `Limited` builds.
constexpr int LIMITED_PRICE = 95000;

// Fills the row by position, so the arguments of the return must follow the order of the fields in
// `Model`. The model name is passed separately because it need not match the type: runner23 uses
// "runner23alt". The token name may hold a placeholder such as "Runner01", which
// `TokenDisplayName` replaces later.
Model ForTokens(StringID name, const char* model, int tokens, const char* tokenName, const char* tokenSprite,
                MissionTarget target = MissionTarget::none) {
    return {name, model, tokens, Characters::UnlockType::tokens, tokenName, tokenSprite, target};
}

// The token texts are empty strings and not null, since a `std::string` can't be built from a null
// pointer.
Model ForCoins(StringID name, const char* model, int price, MissionTarget target = MissionTarget::none) {
    return {name, model, price, Characters::UnlockType::coins, "", "", target};
}

// Starts from a coin row without a mission target and adds the limited offer. The start date comes
// first here, while `Model` declares the expiry first, so the dates are assigned by name; swapped
// arguments would compile unnoticed. They are defaults, used when the online settings name no
// others.
Model Limited(StringID name, const char* model, StringID description, DateTime start, DateTime expiry) {
    Model row = ForCoins(name, model, LIMITED_PRICE);
    row.characterLimitedDescription = description;
    row.hasOnlineSettings = true;
    row.defaultStartDate = start;
    row.defaultExpirationDate = expiry;
    return row;
}

// Only sets the mark on its copy, so it can wrap the result of any other builder, as it does with
// `Limited` for runner17.
Model New(Model row) {
    row.isNewInThisUpdate = true;
    return row;
}

}  // namespace

// clang-format off
const engine::OrderedMap<Characters::CharacterType, Model> Characters::characterData = {
    {runner00, {CHARACTERS_RUNNER00, "runner00"}},
    {runner01, ForTokens(CHARACTERS_RUNNER01, "runner01", 3, "Runner01's Hat", "trophy_runner01_token")},
    {runner02, ForTokens(CHARACTERS_RUNNER02, "runner02", 50, "Runner02's Stereo", "trophy_runner02_token")},
    {runner03, ForTokens(CHARACTERS_RUNNER03, "runner03", 200, "Runner03's Guitar", "trophy_runner03_token")},
    {runner04, ForTokens(CHARACTERS_RUNNER04, "runner04", 500, "Runner04's UFO", "trophy_runner04_token", MissionTarget::HaveRunner04)},
    {runner08, ForCoins(CHARACTERS_RUNNER08, "runner08", 7000, MissionTarget::HaveRunner08)},
    {runner09, ForCoins(CHARACTERS_RUNNER09, "runner09", 20000, MissionTarget::HaveRunner09)},
    {runner05, ForCoins(CHARACTERS_RUNNER05, "runner05", 40000, MissionTarget::HaveRunner05)},
    {runner07, ForCoins(CHARACTERS_RUNNER07, "runner07", 80000, MissionTarget::HaveRunner07)},
    {runner06, ForCoins(CHARACTERS_RUNNER06, "runner06", 150000, MissionTarget::HaveRunner06)},
    {runner10, ForCoins(CHARACTERS_RUNNER10, "runner10", 12000, MissionTarget::HaveRunner10)},
    {runner11, ForCoins(CHARACTERS_RUNNER11, "runner11", 30000, MissionTarget::HaveRunner11)},
    {runner12, ForCoins(CHARACTERS_RUNNER12, "runner12", 120000, MissionTarget::HaveRunner12)},
    {runner13, ForCoins(CHARACTERS_RUNNER13, "runner13", 350000, MissionTarget::HaveRunner13)},
    {runner14, ForCoins(CHARACTERS_RUNNER14, "runner14", 980000, MissionTarget::HaveRunner14)},
    {runner15, Limited(CHARACTERS_RUNNER15, "runner15", CHARACTERS_RUNNER15_LIMITED_DESCRIPTION, {2012, 9, 18}, {2012, 10, 10})},
    {runner16, Limited(CHARACTERS_RUNNER16, "runner16", CHARACTERS_RUNNER16_LIMITED_DESCRIPTION, {2012, 11, 19}, {2013, 1, 1})},
    {runner17, New(Limited(CHARACTERS_RUNNER17, "runner17", CHARACTERS_RUNNER17_LIMITED_DESCRIPTION, {2014, 1, 23}, {2014, 3, 27}))},
    {runner18, Limited(CHARACTERS_RUNNER18, "runner18", CHARACTERS_RUNNER18_LIMITED_DESCRIPTION, {2013, 1, 28}, {2013, 2, 28})},
    {runner19, Limited(CHARACTERS_RUNNER19, "runner19", CHARACTERS_RUNNER19_LIMITED_DESCRIPTION, {2013, 2, 7}, {2013, 4, 4})},
    {runner20, Limited(CHARACTERS_RUNNER20, "runner20", CHARACTERS_RUNNER20_LIMITED_DESCRIPTION, {2013, 3, 20}, {2013, 5, 2})},
    {runner21, Limited(CHARACTERS_RUNNER21, "runner21", CHARACTERS_RUNNER21_LIMITED_DESCRIPTION, {2013, 4, 15}, {2013, 5, 30})},
    {runner22, Limited(CHARACTERS_RUNNER22, "runner22", CHARACTERS_RUNNER22_LIMITED_DESCRIPTION, {2014, 1, 7}, {2014, 2, 13})},
    {runner23, Limited(CHARACTERS_RUNNER23, "runner23alt", CHARACTERS_RUNNER23_LIMITED_DESCRIPTION, {2013, 6, 2}, {2013, 8, 1})},
    {runner24, Limited(CHARACTERS_RUNNER24, "runner24", CHARACTERS_RUNNER24_LIMITED_DESCRIPTION, {2013, 6, 19}, {2013, 9, 5})},
    {runner25, Limited(CHARACTERS_RUNNER25, "runner25", CHARACTERS_RUNNER25_LIMITED_DESCRIPTION, {2013, 9, 4}, {2013, 10, 10})},
    {runner26, Limited(CHARACTERS_RUNNER26, "runner26", CHARACTERS_RUNNER26_LIMITED_DESCRIPTION, {2013, 10, 9}, {2013, 11, 21})},
    {runner27, Limited(CHARACTERS_RUNNER27, "runner27", CHARACTERS_RUNNER27_LIMITED_DESCRIPTION, {2013, 11, 5}, {2014, 1, 2})},
    {runner28, Limited(CHARACTERS_RUNNER28, "runner28", CHARACTERS_RUNNER28_LIMITED_DESCRIPTION, {2013, 11, 26}, {2014, 1, 23})},
    {runner29, Limited(CHARACTERS_RUNNER29, "runner29", CHARACTERS_RUNNER29_LIMITED_DESCRIPTION, {2014, 1, 22}, {2014, 3, 6})},
};

// Lists each character of the roster once. Code that walks this list looks up every entry in
// `characterData`, so a type added here needs a row there, and a type left out here is passed over
// by the sticker counts.
const std::vector<Characters::CharacterType> Characters::characterOrder = {
    runner04, runner03, runner02, runner01, runner00, runner05, runner29, runner28, runner27, runner26, runner25,
    runner24, runner23, runner22, runner21, runner20, runner19, runner18, runner17, runner15, runner16, runner06,
    runner07, runner08, runner09, runner10, runner11, runner12, runner13, runner14,
};
// clang-format on

std::string Characters::WithDisplayNames(std::string text) {
    // Each pass works on the result of the one before, so a text that names several characters
    // gets all of them replaced. A text without placeholders comes back unchanged.
    for (const auto& [type, row] : characterData) {
        // The number is padded to two digits to match the placeholders: type 1 gives "Runner01",
        // which turns "Runner01's Hat" into the display name followed by "'s Hat". Without the
        // padding, "Runner1" would also match the start of "Runner10". The number is the enum's
        // value, so the order of the types matters.
        text = engine::ReplaceAll(text, fmt::format("Runner{:02}", static_cast<int>(type)), Strings::Get(row.name));
    }
    return text;
}

}  // namespace dashmere
