/*
 * Turns a set of fields into a post to the game server, run as a routine on the social manager,
 * and hands back the parsed reply.
 */
#include "social/SocialRequests.h"

#include "profile/online/GameServer.h"
#include "social/SocialManager.h"

namespace dashmere {

void SendSocialRequest(const char* script, const engine::Form& fields,
                       std::function<void(const ServerReply&)> onReply) {
    std::vector<GameServer::PostItem> items;
    for (const auto& [key, value] : fields) items.push_back({key, value});

    const auto complete = [onReply](GameServer::WWWRequestResult result, const std::string& output, const std::any&) {
        const bool hasReply = result == GameServer::WWWRequestResult::Success;
        // A given onReply hears of a failure too, with nothing in place of the properties; without
        // one the outcome is dropped.
        if (onReply) onReply(hasReply ? ServerReply(StringUtility::ParseProperties(output)) : std::nullopt);
    };
    SocialManager::Instance().Start(GameServer::WWWRequestCoroutine(complete, script, {}, std::move(items)));
}

}  // namespace dashmere
