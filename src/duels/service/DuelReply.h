#pragma once

#include <optional>

#include "common/StringUtility.h"
#include "duels/service/Duel.h"
#include "duels/service/UserExtras.h"

namespace dashmere {

// The answer to a duel request. Whatever is wrong with it is logged under the name of its `reader`.
class DuelReply {
public:
    struct Status {
        Duel::Table duels;
        UserExtras::Table userExtras;
    };

    // Without a body, the transfer has failed.
    explicit DuelReply(const std::optional<std::string>& body);

    bool arrived() const { return _arrived; }

    // `None` when the reply has none.
    DuelResultCode code() const { return _code.value_or(DuelResultCode::None); }
    std::string codeName() const;
    std::string message() const { return _code ? _fields.ValueOr("servermessage", "") : ""; }

    // Whether it arrived and has a code. A server out of reach is a warning, a reply without a code an error.
    bool Check(std::string_view reader) const;

    // Nothing unless the code is `Success` and both lists are well formed.
    std::optional<Status> ParseDuelStatusResponse(int ownUserId) const;

    std::optional<Duel> ReadDuel(int ownUserId, std::string_view reader) const;
    std::optional<UserExtras> ReadOpponent(std::string_view reader) const;

private:
    bool _transferred;
    bool _arrived;
    Properties _fields;
    std::optional<DuelResultCode> _code;
};

}  // namespace dashmere
