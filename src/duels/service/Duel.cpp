/*
 * Turns the server's text for duels into Duel values seen from the local player's side, and
 * answers questions about them. Parsing is strict: a missing or unreadable part throws
 * DuelFormatError instead of giving a half-filled duel. The server names attacker and defender,
 * and CreateDuelFromParts maps these to own and opponent, on which the other methods rely.
 */
#include "duels/service/Duel.h"

#include "common/StringUtility.h"
#include "engine/base/text/Numbers.h"
#include "profile/OnlineSettings.h"

namespace dashmere {
namespace {

// The values are positions in a duel's record, so their order must match what the server sends.
enum Part { ID, RULE, ATTACKER, DEFENDER, ATTACKER_RESULT, DEFENDER_RESULT, SECONDS_LEFT, FLAGS, PART_COUNT };

constexpr const char* MALFORMED = "Duel data is malformed";

template <class T>
T Checked(std::optional<T> value) {
    if (!value) throw DuelFormatError(MALFORMED);
    return *value;
}

std::optional<DuelRule> ParseRule(std::string_view text) {
    // Text that reads as a number is never tried as a name.
    const std::optional<int> number = engine::ParseInt(text);
    return number ? engine::EnumByNumber<DuelRule>(*number) : engine::EnumByName<DuelRule>(text);
}

}  // namespace

Duel Duel::CreateDuelFromParts(int ownUserId, const std::vector<std::string>& parts) {
    if (parts.size() < PART_COUNT) throw DuelFormatError(MALFORMED);
    const auto number = [&](Part part) { return Checked(engine::ParseInt(parts[part])); };
    const int attacker = number(ATTACKER);
    const int defender = number(DEFENDER);
    // With own id 7, attacker 5 and defender 7, the opponent is 5 and the own result comes from
    // DEFENDER_RESULT.
    const bool defends = defender == ownUserId;
    const auto secondsLeft = static_cast<double>(Checked(engine::ParseInt64(parts[SECONDS_LEFT])));
    return {.duelId = Checked(engine::ParseUInt(parts[ID])),
            .opponentId = defends ? attacker : defender,
            .rule = Checked(ParseRule(parts[RULE])),
            .ownResult = number(defends ? DEFENDER_RESULT : ATTACKER_RESULT),
            .opponentResult = number(defends ? ATTACKER_RESULT : DEFENDER_RESULT),
            .isOpponentAttacker = defends,
            .expires = engine::DateTime::UtcNow().AddSeconds(secondsLeft),
            .flags = number(FLAGS)};
}

Duel::Table Duel::CreateDuelsFromDuelsListString(int ownUserId, std::string_view list) {
    Table duels;
    // One malformed set throws out of the whole call, so no partial table is returned. A repeated
    // id keeps its last record.
    for (const auto& parts : StringUtility::ParseSets(list)) {
        const Duel duel = CreateDuelFromParts(ownUserId, parts);
        duels[duel.duelId] = duel;
    }
    return duels;
}

std::int64_t Duel::expirationWarningTimespan() {
    const auto setting = OnlineSettings::Instance().TryGetValue(ONLINE_SETTING_TIMESPAN_TO_WARN_USER_EXPIRATION);
    return engine::ParseInt64(setting.value_or("")).value_or(TIMESPAN_TO_WARN_USER_EXPIRATION);
}

DuelResult Duel::ResultOf(int ownResult, int opponentResult) {
    // Zero is a valid result; every negative value counts as not run.
    if (ownResult < 0 || opponentResult < 0) return DuelResult::None;
    if (ownResult == opponentResult) return DuelResult::Draw;
    return ownResult > opponentResult ? DuelResult::Win : DuelResult::Lose;
}

bool Duel::isResultSeenByMe() const {
    // With flags 2 the defender has seen the result and the attacker has not.
    return (flags & (isOpponentAttacker ? FLAG_SEEN_BY_DEFENDER : FLAG_SEEN_BY_ATTACKER)) != 0;
}

double Duel::secondsLeft() const {
    return (expires - engine::DateTime::UtcNow()).totalSeconds();
}

Duel Duel::CopyWithNewResult(int result) const {
    Duel copy = *this;
    copy.ownResult = result;
    return copy;
}

}  // namespace dashmere
