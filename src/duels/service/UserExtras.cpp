/*
 * Builds friends' duel records from the server's text and adds new results to them. A record is
 * positional: the user id comes first, then the numbers in the order of `WIRE_ORDER`, which is not
 * the order in which the struct declares them.
 */
#include "duels/service/UserExtras.h"

#include "common/StringUtility.h"
#include "duels/service/Duel.h"
#include "engine/base/text/Numbers.h"

namespace dashmere {
namespace {

// They follow the user id.
constexpr int UserExtras::*WIRE_ORDER[] = {
    &UserExtras::winsAgainstMe,  &UserExtras::lossesAgainstMe, &UserExtras::drawsAgainstMe, &UserExtras::character,
    &UserExtras::characterTheme, &UserExtras::winsTotal,       &UserExtras::lossesTotal,    &UserExtras::drawsTotal};

// A missing part and one that is not a number both throw, while surplus parts are ignored.
int NumberAt(const std::vector<std::string>& parts, std::size_t index) {
    const std::optional<int> number = index < parts.size() ? engine::ParseInt(parts[index]) : std::nullopt;
    if (!number) throw DuelFormatError("Friend Extras data is malformed");
    return *number;
}

}  // namespace

const UserExtras UserExtras::defaultExtras;

std::pair<int, UserExtras> UserExtras::CreateUserExtrasFromParts(const std::vector<std::string>& parts) {
    UserExtras extras;
    std::size_t index = 0;
    // The index is raised before use, so part 0 is left for the id: 7, 2, 1 at the start means
    // user 7 with 2 wins and 1 loss against the player.
    for (const auto field : WIRE_ORDER) extras.*field = NumberAt(parts, ++index);
    return {NumberAt(parts, 0), extras};
}

UserExtras::Table UserExtras::CreateUserExtrasDictionaryFromFriendsListString(std::string_view list) {
    Table table;
    for (const auto& parts : StringUtility::ParseSets(list)) {
        const auto [userId, extras] = CreateUserExtrasFromParts(parts);
        // For a repeated id, the last record counts.
        table[userId] = extras;
    }
    return table;
}

UserExtras UserExtras::CopyWithResult(int wins, int losses, int draws) const {
    using engine::SaturatingAdd;
    // Designated initialisers must follow the order of declaration in the struct.
    return {.winsAgainstMe = SaturatingAdd(winsAgainstMe, wins),
            .lossesAgainstMe = SaturatingAdd(lossesAgainstMe, losses),
            .drawsAgainstMe = SaturatingAdd(drawsAgainstMe, draws),
            .winsTotal = SaturatingAdd(winsTotal, wins),
            .lossesTotal = SaturatingAdd(lossesTotal, losses),
            .drawsTotal = SaturatingAdd(drawsTotal, draws),
            .character = character,
            .characterTheme = characterTheme};
}

}  // namespace dashmere
