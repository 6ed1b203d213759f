/*
 * Splits the body of a server reply into properties once, then reads the result code, the message
 * and the duel records from them on request. Each reader takes its own field, so none depends on
 * another having run first. A `DuelFormatError` thrown while a record is built is logged here and
 * becomes an empty optional.
 */
#include "duels/service/DuelReply.h"

#include "engine/base/Log.h"
#include "engine/base/text/Numbers.h"
#include "engine/base/text/Text.h"

namespace dashmere {
namespace {

template <class Parse>
auto TryParse(std::string_view reader, Parse parse) -> std::optional<decltype(parse())> {
    try {
        return parse();
    } catch (const DuelFormatError& failure) {
        engine::Log::Error("{}: Duel status parse error {}", reader, failure.what());
        return std::nullopt;
    }
}

}  // namespace

// A body without a result code still counts as arrived, but one whose code is not a number does
// not, which is how `Check` tells the two apart. `_arrived` is set from `_transferred`, so that
// member must stay declared first.
DuelReply::DuelReply(const std::optional<std::string>& body)
    : _transferred(body.has_value()),
      _arrived(_transferred),
      _fields(StringUtility::ParseProperties(body.value_or(""))) {
    const std::string* codeText = _fields.Find("resultcode");
    if (!codeText) return;
    const std::optional<int> number = engine::ParseInt(*codeText);
    // A number outside the enum is kept as it is, and `codeName` then gives its digits.
    if (number) _code = static_cast<DuelResultCode>(*number);
    _arrived = number.has_value();
}

std::string DuelReply::codeName() const {
    const std::string_view name = engine::NameOf(code());
    return name.empty() ? std::to_string(static_cast<int>(code())) : std::string(name);
}

bool DuelReply::Check(std::string_view reader) const {
    if (!_transferred) {
        engine::Log::Warning("{}: Request failed", reader);
    } else if (!_code) {
        engine::Log::Error("{}: {}", reader, _arrived ? "No result code" : "Request failed");
    }
    return _code.has_value();
}

std::optional<DuelReply::Status> DuelReply::ParseDuelStatusResponse(int ownUserId) const {
    constexpr std::string_view READER = "DuelManager.ParseDuelStatusResponse";
    // A reply that never arrived ends here without a log line, since `Check` is then not reached.
    if (!_arrived || !Check(READER)) return std::nullopt;
    if (code() != DuelResultCode::Success) {
        engine::Log::Error("{}: Result: {}", READER, codeName());
        return std::nullopt;
    }
    return TryParse(READER, [&] {
        Status status;
        status.duels = Duel::CreateDuelsFromDuelsListString(ownUserId, _fields.ValueOr("duelslist", ""));
        status.userExtras =
            UserExtras::CreateUserExtrasDictionaryFromFriendsListString(_fields.ValueOr("friendslist", ""));
        return status;
    });
}

std::optional<Duel> DuelReply::ReadDuel(int ownUserId, std::string_view reader) const {
    const std::string text = _fields.ValueOr("duel", "");
    // An absent or empty field is no error and is not logged.
    if (text.empty()) return std::nullopt;
    return TryParse(reader, [&] { return Duel::CreateDuelFromParts(ownUserId, engine::Split(text, ';')); });
}

std::optional<UserExtras> DuelReply::ReadOpponent(std::string_view reader) const {
    const std::string text = _fields.ValueOr("opponent", "");
    if (text.empty()) return std::nullopt;
    return TryParse(reader, [&] { return UserExtras::CreateUserExtrasFromParts(engine::Split(text, ';')).second; });
}

}  // namespace dashmere
