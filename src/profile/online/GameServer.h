#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Routine.h"

namespace dashmere {

// How the game speaks to its server: signed forms out, and a payload between result markers back.
class GameServer {
public:
    enum class WWWRequestResult { Success, Error };

    // The output is what stands between the markers, and empty on an error. The cookie is the request's own.
    using WWWComplete = std::function<void(WWWRequestResult result, const std::string& output, const std::any& cookie)>;

    // An item without a key is left out and one without a value is sent empty, both with an error in the log.
    struct PostItem {
        std::optional<std::string> key;
        std::optional<std::string> value;
    };

    // Where a script such as "/register2.php?android" is.
    static std::string AddressOf(std::string_view relativeUrl);

    // The secret that the server shares. It also salts the social file, and must never be logged.
    static std::string Secret();

    static std::string GetSHA1Hash(std::string_view text);
    static std::string GetChecksum(std::string_view data);

    // Whether this is the data's checksum, in any letter case.
    static bool IsChecksumOf(std::string_view checksum, std::string_view data);

    // Whether a reply's "checksum" covers its values under these keys, in this order.
    static bool IsSigned(const engine::OrderedMap<std::string, std::string>& reply,
                         std::initializer_list<std::string_view> signedKeys);

    // A new random GUID, in lower case.
    static std::string GetRandomIdentifier();

    // Sends the request in its first step and calls back, if there is a callback, in its last.
    static engine::Routine WWWRequestCoroutine(WWWComplete onWWWComplete, std::string relativeUrl, std::any cookie,
                                               std::vector<PostItem> postItems);
};

}  // namespace dashmere
