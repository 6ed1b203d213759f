#pragma once

#include <any>
#include <map>

#include "engine/scene/Component.h"
#include "social/gamecenter/GameCenter.h"

namespace dashmere {

// The scene object of `GameCenter`: it keeps the completions, and reads the plug-in's messages into their records.
// A message that is malformed is logged and changes nothing.
class GameCenterReceiver final : public engine::Component, private GameCenterRecords {
public:
    using InternalLoadPhotoCompletionHandler =
        std::function<void(int context, int imgWidth, int imgHeight, const GameCenterRecords::Error&)>;

    static void Describe(engine::Fields<GameCenterReceiver>& fields);

    // Gives the context under which it is kept.
    int Keep(std::any completion);

    GameCenter::AuthenticateHandler authenticateHandler;
    GameCenter::ViewDismissedHandler viewDismissedHandler;

private:
    class Message;

    // `read` gives the results that stand after the context and the error.
    template <class Handler>
    void Complete(Message& message, auto read);

    template <class Item>
    void CompleteList(Message message, std::size_t fieldsPerItem, Item (*readItem)(Message&));

    void OnGameCenterAuthenticationEvent(std::string_view text);
    void OnGameCenterLoadFriendsComplete(std::string_view text);
    void OnGameCenterLoadPlayersComplete(std::string_view text);
    void OnGameCenterLoadPhotoComplete(std::string_view text);
    void OnGameCenterRequestComplete(std::string_view text);
    void OnGameCenterLoadLeaderboardComplete(std::string_view text);
    void OnGameCenterLoadAchievementsComplete(std::string_view text);
    void OnGameCenterLoadAchievementDescriptionsComplete(std::string_view text);
    void OnGameCenterViewDismissed(std::string_view text);

    int _nextContextId = 0;
    std::map<int, std::any> _handlers;
};

}  // namespace dashmere
