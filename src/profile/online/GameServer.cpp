/*
 * Sends signed forms to the game's server and takes the payload out of its replies. A request goes
 * from `WWWRequestCoroutine` through `SignedForm`, which adds an identifier and a checksum, and
 * its reply through `ResultIn` to the callback. Outgoing and incoming checksums share
 * `GetChecksum`, the SHA-1 of the joined values followed by the secret, so a change there affects
 * both directions.
 */
#include "profile/online/GameServer.h"

#include "common/device/DeviceUtility.h"
#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/base/Sha1.h"
#include "engine/base/maths/Random.h"
#include "engine/base/text/Text.h"
#include "engine/base/time/DateTime.h"
#include "engine/device/Config.h"
#include "engine/net/Http.h"

namespace dashmere {
namespace {

const engine::Setting SERVER_URL("server.url");
const engine::Setting SERVER_SECRET("server.secret");

constexpr std::string_view RESULT_OPENS = "<result>";
constexpr std::string_view RESULT_CLOSES = "</result>";

// Not the game's generator, whose draws must not depend on when the network happens to be used.
struct IdentifierSource {
    // Mixes the time with the device, so that two devices starting at the same moment get
    // different seeds.
    engine::RandomGenerator generator{static_cast<std::uint64_t>(engine::DateTime::UtcNow().ticks()) ^
                                      std::hash<std::string>()(DeviceUtility::GetDeviceUniqueIdentifier())};
};

// The signed text is the identifier followed by the values in form order, without keys or
// separators. Reordering the items therefore changes the checksum.
engine::Form SignedForm(const std::vector<GameServer::PostItem>& items) {
    // The checksum's place is taken now and filled at the end, once all values are known. It is
    // reached by position, so these two entries must stay first.
    engine::Form form = {{"identifier", GameServer::GetRandomIdentifier()}, {"checksum", ""}};
    std::string signedText = form[0].second;
    for (std::size_t index = 0; index < items.size(); ++index) {
        const auto& [key, value] = items[index];
        if (!key) {
            engine::Log::Error("WWWRequestCoroutine: Post item key {} is null, excluding item", index);
            continue;
        }
        if (!value) engine::Log::Error("WWWRequestCoroutine: Value for Post item {} is null, using empty string", *key);
        form.emplace_back(*key, value.value_or(""));
        signedText += form.back().second;
    }
    form[1].second = GameServer::GetChecksum(signedText);
    return form;
}

// An empty payload is a result, while a missing marker is none. In "ok<RESULT>42</result>" the
// opening is at 2, the payload begins at 10 and the closing is at 12, which gives "42".
std::optional<std::string> ResultIn(const std::string& reply) {
    const std::size_t opening = engine::FindIgnoringCase(reply, RESULT_OPENS);
    if (opening == std::string::npos) return std::nullopt;
    const std::size_t begin = opening + RESULT_OPENS.size();
    // Searching from the payload on ignores a closing marker that stands before the opening one.
    const std::size_t end = engine::FindIgnoringCase(reply, RESULT_CLOSES, begin);
    return end == std::string::npos ? std::nullopt : std::optional(reply.substr(begin, end - begin));
}

}  // namespace

std::string GameServer::AddressOf(std::string_view relativeUrl) {
    return engine::Config::Text(SERVER_URL).append(relativeUrl);
}

std::string GameServer::Secret() {
    return engine::Config::Text(SERVER_SECRET);
}

std::string GameServer::GetSHA1Hash(std::string_view text) {
    return engine::Sha1Hex(text);
}

std::string GameServer::GetChecksum(std::string_view data) {
    return GetSHA1Hash(std::string(data) + Secret());
}

bool GameServer::IsChecksumOf(std::string_view checksum, std::string_view data) {
    return engine::EqualsIgnoringCase(checksum, GetChecksum(data));
}

bool GameServer::IsSigned(const engine::OrderedMap<std::string, std::string>& reply,
                          std::initializer_list<std::string_view> signedKeys) {
    std::string values;
    // A key that the reply lacks counts as an empty value, and a missing checksum as an empty one,
    // which matches no hash.
    for (const std::string_view key : signedKeys) values += reply.ValueOr(key, "");
    return IsChecksumOf(reply.ValueOr("checksum", ""), values);
}

std::string GameServer::GetRandomIdentifier() {
    engine::RandomGenerator& generator = engine::Service<IdentifierSource>().generator;
    // The pattern of a version 4 GUID: the 4 is fixed, and the `y` digit may only be 8, 9, a or b.
    std::string identifier = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : identifier) {
        // No hex digit is a `y`, so a digit drawn here is not replaced again by the next line.
        if (digit == 'x') digit = "0123456789abcdef"[generator.Range(0, 16)];
        if (digit == 'y') digit = "89ab"[generator.Range(0, 4)];
    }
    return identifier;
}

// The parameters are taken by value because the coroutine still needs them after its caller has
// moved on.
engine::Routine GameServer::WWWRequestCoroutine(WWWComplete onWWWComplete, std::string relativeUrl, std::any cookie,
                                                std::vector<PostItem> postItems) {
    const auto transfer = engine::Http::Post(AddressOf(relativeUrl), SignedForm(postItems));
    co_await engine::Finished(transfer);

    const std::optional<std::string> output = ResultIn(transfer->text());
    if (onWWWComplete) {
        // Only the markers decide between success and error. A reply of any other form arrives as
        // an error with empty output.
        onWWWComplete(output ? WWWRequestResult::Success : WWWRequestResult::Error, output.value_or(""), cookie);
    }
}

}  // namespace dashmere
