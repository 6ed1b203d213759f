#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/StringUtility.h"
#include "engine/net/Url.h"

namespace dashmere {

using SocialCompletion = std::function<void(bool success)>;

// The keys and values of the server's reply; nothing when the request failed.
using ServerReply = std::optional<Properties>;

// Posts a signed form to one of the game server's scripts, from the social manager's object.
void SendSocialRequest(const char* script, const engine::Form& fields,
                       std::function<void(const ServerReply&)> onReply = nullptr);

}  // namespace dashmere
