/*
 * Declares the static calls by which the game reaches login, friends, photos, scores and
 * achievements. Apart from the local player and the photo flag, nothing is returned directly: each
 * answer comes through the handler given with the call. `GameCenterReceiver` keeps the completions
 * under a context number, reads the plug-in's text message for that number, and passes on the
 * records with an error beside them. The records themselves are inherited, so callers name them
 * through this class.
 */
#pragma once

#include "social/friends/SocialProfiles.h"
#include "social/gamecenter/GameCenterRecords.h"

namespace dashmere {

// The bridge to the platform's game service. Off iOS a request completes at once, with an error. On iOS it needs `Init`
// first, and completes at most once, when `GameCenterPlugin` answers. Any completion may be empty.
class GameCenter : public GameCenterRecords {
public:
    static constexpr const char* GAMEOBJECT_NAME = "GameCenter";
    // A message is split at this sign before a field is read. A text that contains it must
    // therefore arrive with the escaped form in its place: a name "A|B" sent raw would count as
    // two fields and shift those after it.
    static constexpr const char* SEPARATION_CHAR = "|";
    static constexpr const char* ESCAPED_SEPARATION_CHAR = "&#124;";

    // Look at the error to tell failure from an empty answer. A list without items arrives as
    // nullopt, not as an empty vector, even when there is no error.
    template <class Result>
    using Completion = std::function<void(const std::optional<Result>&, const Error&)>;

    using AuthenticateHandler = std::function<void(std::function<void()> showLoginView, const Error&)>;
    using RequestCompleteHandler = std::function<void(const Error&)>;
    using LoadFriendsCompletionHandler = Completion<std::vector<std::string>>;
    using LoadPlayersCompletionHandler = Completion<std::vector<Player>>;
    using LoadPhotoCompletionHandler =
        std::function<void(const std::string& playerID, const SocialPicture&, const Error&)>;
    using LoadLeaderboardCompletionHandler = Completion<Leaderboard>;
    using LoadAchievementsCompletionHandler = Completion<std::vector<Achievement>>;
    using LoadAchievementDescriptionsCompletionHandler = Completion<std::vector<AchievementDescription>>;
    using ViewDismissedHandler =
        std::function<void(ShowViewState, const std::optional<std::string>& leaderboardCategory, LeaderboardTimeScope)>;

    // The handler hears of every later change of authentication too.
    static void Init(const AuthenticateHandler& handler);

    // The empty record when there is none.
    static LocalPlayer GetLocalPlayer();
    static bool ArePhotosSupported();

    // Does nothing off iOS.
    static void ShowView(ShowViewState viewState, const std::string& leaderboardCategory,
                         LeaderboardTimeScope timeScope, ViewDismissedHandler dismissedHandler);

    static void LoadFriends(const LoadFriendsCompletionHandler& completion);
    static void LoadPlayers(const std::vector<std::string>& playerIDs, const LoadPlayersCompletionHandler& completion);
    // The picture is passed without an optional around it, so the error is what tells whether
    // there is a photo to use.
    static void LoadPhoto(const std::string& playerID, PhotoSize size, int textureWidth, int textureHeight,
                          const LoadPhotoCompletionHandler& completion);

    // `scoreContext` belongs to the score and comes back as `Score::context`. It has nothing to do
    // with the context number under which a completion is kept.
    static void ReportScore(const std::string& category, std::int64_t scoreValue, std::uint64_t scoreContext,
                            const RequestCompleteHandler& completion);
    // Ranks start at 1, and the second number is a count, not an end: 1 and 100 ask for the first
    // hundred.
    static void LoadLeaderboard(const std::string& category, LeaderboardPlayerScope playerScope,
                                LeaderboardTimeScope timeScope, int rangeBegin, int rangeCount,
                                const LoadLeaderboardCompletionHandler& completion);
    static void LoadLeaderboardForIDs(const std::string& category, const std::vector<std::string>& playerIDs,
                                      LeaderboardTimeScope timeScope,
                                      const LoadLeaderboardCompletionHandler& completion);

    // The percentage runs to 100, not to 1, as `Achievement::complete` compares it: 0.5 is half a
    // percent.
    static void ReportAchievement(const std::string& identifier, float percentComplete, bool showsCompletionBanner,
                                  const RequestCompleteHandler& completion);
    // Passes on the identifier and the percentage only; `lastReportedDate` is not sent.
    static void ReportAchievement(const Achievement& achievement, bool showsCompletionBanner,
                                  const RequestCompleteHandler& completion) {
        ReportAchievement(achievement.identifier, achievement.percentComplete, showsCompletionBanner, completion);
    }
    // One completion answers for the whole batch.
    static void ReportAchievements(const std::vector<Achievement>& achievements, bool showsCompletionBanner,
                                   const RequestCompleteHandler& completion);
    static void LoadAchievements(const LoadAchievementsCompletionHandler& completion);
    static void LoadAchievementDescriptions(const LoadAchievementDescriptionsCompletionHandler& completion);
    static void ResetAchievements(const RequestCompleteHandler& completion);
};

}  // namespace dashmere
