/*
 * Passes game service requests to the plug-in and brings each answer back to the caller's handler.
 * `Init` comes first, as it creates the receiver that keeps the handlers. A request then goes
 * through `Begin`, which off iOS answers with an error at once, and on iOS leaves the handler with
 * the receiver and gets a number, the context, that travels with the plug-in call. `ShowView`
 * stands apart: it has no context, only one slot for its handler.
 */
#include "social/gamecenter/GameCenter.h"

#include "engine/base/Log.h"
#include "engine/base/text/Text.h"
#include "engine/device/Device.h"
#include "engine/render/materials/Texture.h"
#include "platform/Bridge.h"
#include "social/gamecenter/GameCenterPlugin.h"
#include "social/gamecenter/GameCenterReceiver.h"

namespace dashmere {
namespace {

using Error = GameCenter::Error;

bool IsOnIos() {
    return engine::Device::Instance().platform == engine::Platform::IPhone;
}

GameCenterPlugin& Plugin() {
    return GameCenterPlugin::Instance();
}

// Empty, with an error, before `Init`.
engine::Ref<GameCenterReceiver> ReceiverFor(std::string_view request) {
    if (!InstanceSlot<GameCenterReceiver>()) engine::Log::Error("GameCenter.{} was called before Init", request);
    return InstanceSlot<GameCenterReceiver>();
}

// `Begin` picks among these overloads by the handler's type, so a new shape of handler needs its
// own before it can be used there.
void Refuse(const GameCenter::RequestCompleteHandler& completion, const Error& error) {
    completion(error);
}

void Refuse(const GameCenterReceiver::InternalLoadPhotoCompletionHandler& completion, const Error& error) {
    // Zero width and height tell the handler in `LoadPhoto` that there is no photo, so it never
    // uses this context of 0 to fetch one.
    completion(0, 0, 0, error);
}

template <class Result>
void Refuse(const GameCenter::Completion<Result>& completion, const Error& error) {
    completion(std::nullopt, error);
}

// The context of a request that may go to the plug-in; nothing for one that may not.
template <class Handler>
std::optional<int> Begin(std::string_view request, const char* errorOffIos, const Handler& completion) {
    if (!IsOnIos()) {
        // The handler runs before the request method returns, so a caller must be ready for its
        // answer by the time it asks.
        if (completion) Refuse(completion, errorOffIos);
        return std::nullopt;
    }
    const auto receiver = ReceiverFor(request);
    // Before `Init` there is nowhere to keep the handler, so it is not called; the logged error is
    // the only sign.
    return receiver ? std::optional(receiver->Keep(completion)) : std::nullopt;
}

// The plug-in does not repeat what it was asked, so that is written into its leaderboard.
GameCenter::LoadLeaderboardCompletionHandler WithRequestValues(
    GameCenter::Leaderboard asked, const GameCenter::LoadLeaderboardCompletionHandler& completion) {
    // The request is captured by value, since the answer may come after the call has ended. This
    // wrapper is never empty, even around an empty handler, so `Begin` always takes it for a real
    // one and the check for the caller's has to be made inside.
    return [asked, completion](std::optional<GameCenter::Leaderboard> leaderboard, const Error& error) {
        // A failed load has no leaderboard to fill in, and its error goes on unchanged.
        if (leaderboard) {
            leaderboard->category = asked.category;
            leaderboard->rangeBegin = asked.rangeBegin;
            leaderboard->rangeCount = asked.rangeCount;
            leaderboard->playerScope = asked.playerScope;
            leaderboard->timeScope = asked.timeScope;
        }
        if (completion) completion(leaderboard, error);
    };
}

// The picture is given its size before the plug-in fills it. If the plug-in has no pixels for the
// context, no texture is created and the result is null.
SocialPicture FetchPhoto(int context, int width, int height) {
    engine::Image picture(width, height);
    return Plugin().GetPhotoPixels(context, picture) ? engine::Texture::Create(std::move(picture)) : nullptr;
}

}  // namespace

void GameCenter::Init(const AuthenticateHandler& handler) {
    if (!IsOnIos()) {
        if (handler) handler(nullptr, "Could not authenticate local player (not on iOS)");
        return;
    }
    engine::Ref<GameCenterReceiver>& receiver = InstanceSlot<GameCenterReceiver>();
    // A second `Init` keeps the receiver, and with it the handlers of requests still under way;
    // only the authentication handler is replaced. The object bears the same name that the plug-in
    // is given below, so the two must change together.
    if (!receiver) receiver = engine::Object::Create(GAMEOBJECT_NAME)->AddComponent<GameCenterReceiver>();
    // Set before the plug-in starts, so that even an immediate answer finds its handler.
    receiver->authenticateHandler = handler;
    Plugin().Init(GAMEOBJECT_NAME);
}

GameCenter::LocalPlayer GameCenter::GetLocalPlayer() {
    LocalPlayer player = IsOnIos() ? Plugin().GetLocalPlayer() : LocalPlayer();
    // Callers can show `displayName` without a check of their own. Off iOS the alias is empty too,
    // and so is the name.
    if (player.displayName.empty()) player.displayName = player.alias;
    return player;
}

bool GameCenter::ArePhotosSupported() {
    // The platform is tested first, so the plug-in is not touched off iOS.
    return IsOnIos() && Plugin().ArePhotosSupported();
}

void GameCenter::ShowView(ShowViewState viewState, const std::string& leaderboardCategory,
                          LeaderboardTimeScope timeScope, ViewDismissedHandler dismissedHandler) {
    // Off iOS this does nothing, and the dismissed handler is not called.
    const auto receiver = IsOnIos() ? ReceiverFor("ShowView") : nullptr;
    if (!receiver) return;
    // The new handler takes the slot in any case. One that was still there is dropped without
    // being called, and the warning tells of it; an empty slot gives none.
    if (std::exchange(receiver->viewDismissedHandler, std::move(dismissedHandler))) {
        engine::Log::Warning(
            "GameCenter.ShowView called while a view is already shown. Only one dismissed handler can be set at a "
            "time.");
    }
    Plugin().ShowView(viewState, leaderboardCategory, timeScope);
}

void GameCenter::LoadFriends(const LoadFriendsCompletionHandler& completion) {
    const auto context = Begin("LoadFriends", "Could not load friends (not on iOS)", completion);
    // The context is there only if the request may go out; otherwise `Begin` has already answered
    // or logged. The requests below follow the same two steps.
    if (context) Plugin().LoadFriends(*context);
}

void GameCenter::LoadPlayers(const std::vector<std::string>& playerIDs,
                             const LoadPlayersCompletionHandler& completion) {
    const auto context = Begin("LoadPlayers", "Could not load players (not on iOS)", completion);
    // The ids cross as one string, so an id that contained the separator could not be told from
    // two.
    if (context) Plugin().LoadPlayers(engine::Join(playerIDs, SEPARATION_CHAR), *context);
}

void GameCenter::LoadPhoto(const std::string& playerID, PhotoSize size, int textureWidth, int textureHeight,
                           const LoadPhotoCompletionHandler& completion) {
    // The context comes in as an argument because this handler has to exist before `Begin` can
    // assign one. It copies the player id and the texture size, which the answer does not repeat.
    const GameCenterReceiver::InternalLoadPhotoCompletionHandler onLoaded = [=](int context, int imgWidth,
                                                                                int imgHeight, const Error& error) {
        // The reported size only tells whether there is a photo. A photo reported as 256 by 256
        // with a texture size of 64 by 64 is fetched into a 64 by 64 picture.
        const bool hasPhoto = imgWidth != 0 && imgHeight != 0;
        const SocialPicture photo = hasPhoto ? FetchPhoto(context, textureWidth, textureHeight) : nullptr;
        if (completion) completion(playerID, photo, error);
    };
    const auto context = Begin("LoadPhoto", "Could not load photo (not on iOS)", onLoaded);
    if (context) Plugin().LoadPhoto(playerID, size, *context);
}

void GameCenter::ReportScore(const std::string& category, std::int64_t scoreValue, std::uint64_t scoreContext,
                             const RequestCompleteHandler& completion) {
    const auto context = Begin("ReportScore", "Could not report score (not on iOS)", completion);
    // Two contexts go along: `scoreContext` is the caller's own value for the score, while the
    // last argument is the number under which the handler is kept.
    if (context) Plugin().ReportScore(category, scoreValue, scoreContext, *context);
}

void GameCenter::LoadLeaderboard(const std::string& category, LeaderboardPlayerScope playerScope,
                                 LeaderboardTimeScope timeScope, int rangeBegin, int rangeCount,
                                 const LoadLeaderboardCompletionHandler& completion) {
    // The braces follow the order of the leaderboard's fields, range before scopes, whereas the
    // plug-in call has the scopes first. The two range numbers are both ints, so swapping them
    // would compile and go unnoticed.
    const auto context =
        Begin("LoadLeaderboard", "Could not load leaderboard (not on iOS)",
              WithRequestValues({category, rangeBegin, rangeCount, playerScope, timeScope}, completion));
    if (context) Plugin().LoadLeaderboard(category, playerScope, timeScope, rangeBegin, rangeCount, *context);
}

void GameCenter::LoadLeaderboardForIDs(const std::string& category, const std::vector<std::string>& playerIDs,
                                       LeaderboardTimeScope timeScope,
                                       const LoadLeaderboardCompletionHandler& completion) {
    // Only category and time scope are asked for here. The range and player scope keep their
    // defaults, and these overwrite whatever the plug-in's leaderboard holds.
    const auto context = Begin("LoadLeaderboardForIDs", "Could not load leaderboard for ids (not on iOS)",
                               WithRequestValues({.category = category, .timeScope = timeScope}, completion));
    if (context)
        Plugin().LoadLeaderboardForIDs(category, engine::Join(playerIDs, SEPARATION_CHAR), timeScope, *context);
}

void GameCenter::ReportAchievement(const std::string& identifier, float percentComplete, bool showsCompletionBanner,
                                   const RequestCompleteHandler& completion) {
    const auto context = Begin("ReportAchievement", "Could not report achievement (not on iOS)", completion);
    if (context) Plugin().ReportAchievement(identifier, percentComplete, showsCompletionBanner, *context);
}

void GameCenter::ReportAchievements(const std::vector<Achievement>& achievements, bool showsCompletionBanner,
                                    const RequestCompleteHandler& completion) {
    std::vector<std::string> items;
    for (const Achievement& achievement : achievements) {
        // Each achievement adds two items, identifier then percentage, so a at 12.5 and b at 37.5
        // become a, 12.5, b, 37.5. The order matters, since only position tells the two apart.
        // `fmt` writes a decimal point whatever the locale.
        items.insert(items.end(), {achievement.identifier, fmt::to_string(achievement.percentComplete)});
    }
    const auto context = Begin("ReportAchievements", "Could not report achievements (not on iOS)", completion);
    if (context) Plugin().ReportAchievements(engine::Join(items, SEPARATION_CHAR), showsCompletionBanner, *context);
}

void GameCenter::LoadAchievements(const LoadAchievementsCompletionHandler& completion) {
    // Off iOS the handler gets no result at all rather than an empty list, so a caller can tell a
    // refusal from a player without achievements.
    const auto context = Begin("LoadAchievements", "Could not load achievements (not on iOS)", completion);
    if (context) Plugin().LoadAchievements(*context);
}

void GameCenter::LoadAchievementDescriptions(const LoadAchievementDescriptionsCompletionHandler& completion) {
    const auto context =
        Begin("LoadAchievementDescriptions", "Could not load achievement descriptions (not on iOS)", completion);
    if (context) Plugin().LoadAchievementDescriptions(*context);
}

void GameCenter::ResetAchievements(const RequestCompleteHandler& completion) {
    // This handler carries only an error, so off iOS the refusal has no result to leave out.
    const auto context = Begin("ResetAchievements", "Could not reset achievements (not on iOS)", completion);
    if (context) Plugin().ResetAchievements(*context);
}

}  // namespace dashmere
