/*
 * Drives the requests to the game service by hand, one press after another, and logs what comes
 * back. On each Update `_state` picks a step from `STEPS`; pressing its button moves to the
 * waiting state and then runs the action, which sends a request. The handler of the answer logs it
 * and sets the state that offers the next button. Photos are kept on the script for later steps,
 * but friend and achievement lists are not, so each step that needs one loads it again.
 */
#include <malloc.h>

#include <algorithm>
#include <map>

#include "engine/base/Log.h"
#include "engine/base/time/Time.h"
#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/render/materials/Texture.h"
#include "engine/scene/Component.h"
#include "social/gamecenter/GameCenter.h"
#include "social/gamecenter/SocialManagerIOS.h"

namespace dashmere {

using namespace engine;

namespace {

constexpr const char* LEADERBOARD = SocialManagerIOS::GC_LEADERBOARD_ID;
constexpr float FAILURE_SECONDS = 5;
constexpr int PHOTO_SIZE = 50;
constexpr int SCORES_A_PAGE = 100;

// An answer that may be missing. Handlers test it before use, and log the error when it is null.
template <class T>
using Maybe = const std::optional<T>&;
template <class T>
using MaybeList = Maybe<std::vector<T>>;

// Bytes in use on the C heap, by malloc's own count. Calls before and after a step let the two
// figures be compared in the log.
void LogMemory(std::string_view moment) {
    Log::Info("Memory Used {}: {}", moment, mallinfo2().uordblks);
}

void LogProblem(std::string_view text, const GameCenter::Error& error) {
    Log::Info("{}{}", text, error.value_or(""));
}

void LogReport(std::string_view what, const GameCenter::Error& error) {
    Log::Info("Report {} {}", what, error ? "error: " + *error : "success");
}

// Logs the size of the list when there is one, and otherwise a text such as "0 friends, error:
// ...". An empty list therefore logs a plain "0", which tells it apart from a failure.
template <class T>
void LogCount(std::string_view text, std::string_view unit, MaybeList<T> list, const GameCenter::Error& error) {
    Log::Info("{}{}", text,
              list ? std::to_string(list->size()) : fmt::format("0 {}, error: {}", unit, error.value_or("")));
}

void LogLeaderboard(const GameCenter::Leaderboard& board) {
    Log::Info("Leaderboard {} ({}), {} scores:", board.title, board.category, board.scores.size());
    for (const GameCenter::Score& score : board.scores)
        Log::Info("{}. {}: {}", score.rank, score.playerID, score.value);
}

}  // namespace

// Walks through every request of the game service, with one button or label over the whole screen for each step.
class GCPluginTest final : public Component, GameCenterRecords {
    // clang-format off
    enum class State {
        None, Authenticating, AuthenticationFailed, Authenticated, LoadingFriends, FriendsLoaded, LoadingFriendsFailed,
        LoadingPictures, PicturesLoaded, PicturesShown, Cleared, LoadingFriendLeaderboard, FriendLeaderboardComplete,
        LoadingGlobalLeaderboard, GlobalLeaderboardComplete, LoadingPlayersLeaderboard, PlayersLeaderboardComplete,
        ReportingScore, ReportingScoreComplete, ShowingLeaderboard, ShowingLeaderboardDone, ShowingAchievements,
        ShowingAchievementsDone, LoadingAchievements, AchievementsLoaded, LoadingAchievementDescriptions,
        AchievementDescriptionsLoaded, ReportingAchievement, ReportingAchievementDone,
    };
    // clang-format on
    using enum State;
    using Self = GCPluginTest;

    // A step with an action is a button, which leads to `next`. A label with a `next` goes there at the deadline, and
    // any other waits for an answer.
    struct Step {
        const char* text;
        // Has to be set wherever `action` is, since Update reads it without a test when the button
        // is pressed.
        std::optional<State> next;
        void (Self::*action)() = nullptr;
    };

    // Needs an entry for each state in which Update can draw, because the lookup uses `at`, which
    // throws for a missing key.
    static const std::map<State, Step> STEPS;

    void OnStart() override { Log::Info("GC Plugin Test"); }

    void Update() override {
        // FriendsLoaded has no entry in `STEPS`, so it must be turned into PicturesLoaded before
        // the lookup below.
        if (_state == FriendsLoaded) _state = PicturesLoaded;
        const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
        const Step& step = STEPS.at(_state);
        // The one step whose look depends on more than the state: once the service has handed over
        // a login view, the waiting label becomes a button that opens it. The state stays as it is
        // until the next authentication event.
        if (_state == Authenticating && _showLoginView) {
            if (Gui::Button(screen, "Authenticating: Show login view")) _showLoginView();
        } else if (!step.action) {
            Gui::Label(screen, step.text);
            if (step.next && Time::RealNow() > _deadline) _state = *step.next;
        } else if (Gui::Button(screen, step.text)) {
            // The state changes before the action runs. An action may set a state itself, as an
            // answer that arrives at once would, and the assignment would overwrite that if it
            // came second.
            _state = *step.next;
            (this->*step.action)();
        }
        // The photos have to be drawn again on each Update for as long as they are on show. The
        // test comes after the step, so a press on "Remove images" has already left this state and
        // nothing is drawn.
        if (_state == PicturesShown) DrawPhotos();
    }

    // Shows the failure's label for FAILURE_SECONDS; Update then follows the step's `next`. A
    // failed login leads back to None and a failed friend list to Authenticated, so that either
    // can be tried again.
    void Fail(State failure) {
        _state = failure;
        _deadline = Time::RealNow() + FAILURE_SECONDS;
    }

    // An answer that finds the script gone is dropped.
    template <class Handler>
    auto WhileAlive(Handler handler) {
        // The handlers passed in hold a bare `this`, so `self` has to be tested before they are
        // called. Both captures are copies, because the answer can come long after the caller has
        // returned.
        return [self = Ref<Self>(this), handler](const auto&... arguments) {
            if (self) handler(arguments...);
        };
    }

    void Authenticate() {
        LogMemory("Before Authenticating");
        GameCenter::Init(Bind(this, &Self::OnAuthentication));
    }

    // Can run more than once in a login. An event with a view leaves the state at Authenticating,
    // so that Update can offer the view; the outcome then comes with a later event that has none.
    void OnAuthentication(std::function<void()> showLoginView, const Error&) {
        Log::Info("Gamecenter authentication event");
        // An event without a view clears the one from before, which also takes its button away.
        _showLoginView = std::move(showLoginView);
        if (_showLoginView) {
            Log::Info("Local player is NOT authenticated yet, but we have a login view to show");
        } else if (const LocalPlayer player = GameCenter::GetLocalPlayer(); player.authenticated) {
            Log::Info("Local player is authenticated");
            Log::Info("playerID: {0}, alias: {1}, display name: {2}", player.playerID, player.alias,
                      player.displayName);
            _state = Authenticated;
        } else {
            Log::Info("Local player is NOT authenticated");
            Fail(AuthenticationFailed);
        }
        LogMemory("After Authenticating");
    }

    // First link of a chain: the friends' IDs lead to their player details, and these to one photo
    // request for each player. Whichever link is the last to have work calls `FinishFriends`, and
    // the state stays at LoadingFriends until then.
    void LoadFriends() { GameCenter::LoadFriends(Bind(this, &Self::OnFriends)); }

    void OnFriends(MaybeList<std::string> friends, const Error& error) {
        LogCount("Load friend list result: ", "friends", friends, error);
        // Only a missing list counts as a failure. A player without friends goes straight on, with
        // no photos to show.
        if (!friends) return Fail(LoadingFriendsFailed);
        if (friends->empty()) return FinishFriends();
        GameCenter::LoadPlayers(*friends, Bind(this, &Self::OnPlayers));
    }

    void OnPlayers(MaybeList<Player> players, const Error& error) {
        LogCount("Load player details: ", "players", players, error);
        // Missing details end the chain without photos, but do not fail the step. An empty list
        // must stop here too: with no request sent, no answer would ever count `_photosDue` down
        // to 0.
        if (!players || players->empty()) return FinishFriends();
        // Set in full before the first request goes out. Counting up inside the loop could reach 0
        // early if an answer came at once.
        _photosDue = players->size();
        for (const Player& player : *players) {
            GameCenter::LoadPhoto(player.playerID, PhotoSize::Normal, PHOTO_SIZE, PHOTO_SIZE,
                                  Bind(this, &Self::OnPhoto));
        }
    }

    void OnPhoto(const std::string& playerID, const SocialPicture& photo, const Error& error) {
        if (photo) {
            Log::Info("Load photo for playerid: {}, error: {}, \"{}\", {}x{} RGBA, repeats: {}, mipmaps: {}", playerID,
                      error.value_or(""), photo->name(), photo->width(), photo->height(), photo->sampling.repeats,
                      photo->sampling.hasMipmaps);
            // Keyed by player, so loading the friends again replaces a photo and does not add a
            // second.
            _photos[playerID] = photo;
        } else {
            Log::Info("Load photo for playerid: {}: null, error: {}", playerID, error.value_or(""));
        }
        // Failed photos count as well, or a single failure would leave the script waiting for
        // good. With three players, the third answer finishes the step, whatever the order.
        if (--_photosDue == 0) FinishFriends();
    }

    void FinishFriends() {
        LogMemory("After Loading Friends");
        _state = FriendsLoaded;
    }

    // Lays the photos out from left to right in the order of their player IDs, and wraps at the
    // right edge. On a screen 120 wide, photos of 50 stand at x = 0 and 50; the third would reach
    // 150, so it starts a new row at (0, 50). The step down is the height of the photo that wraps,
    // which suits photos of equal height.
    void DrawPhotos() {
        Vec2 corner(0);
        for (const auto& [playerID, photo] : _photos) {
            const Vec2 size(photo->width(), photo->height());
            if (corner.x + size.x > Screen::Size().x) corner = {0, corner.y + size.y};
            Gui::Image({corner.x, corner.y, size.x, size.y}, photo);
            corner.x += size.x;
        }
    }

    void RemovePhotos() {
        LogMemory("Before Clear");
        // Drops the script's own references to the pictures.
        _photos.clear();
        LogMemory("After Clear");
    }

    // Builds the handler that the three leaderboard requests share. It goes on to `next` after a
    // failure too, so a board that cannot be loaded does not stop the walk.
    GameCenter::LoadLeaderboardCompletionHandler LogLeaderboardThen(const char* failure, State next) {
        return WhileAlive([=, this](Maybe<Leaderboard> board, const Error& error) {
            board ? LogLeaderboard(*board) : LogProblem(failure, error);
            _state = next;
        });
    }

    void LoadFriendsLeaderboard() {
        GameCenter::LoadLeaderboard(
            LEADERBOARD, LeaderboardPlayerScope::FriendsOnly, LeaderboardTimeScope::Week, 1, SCORES_A_PAGE,
            LogLeaderboardThen("Failed to get friends leaderboard: ", FriendLeaderboardComplete));
    }

    void LoadGlobalLeaderboard() {
        // The friends' request starts at 1; this one starts further down the board.
        constexpr int FIRST_RANK = 100;
        GameCenter::LoadLeaderboard(
            LEADERBOARD, LeaderboardPlayerScope::Global, LeaderboardTimeScope::Today, FIRST_RANK, SCORES_A_PAGE,
            LogLeaderboardThen("Failed to get global leaderboard: ", GlobalLeaderboardComplete));
    }

    void LoadPlayersLeaderboard() { GameCenter::LoadFriends(Bind(this, &Self::LoadLeaderboardOfHalf)); }

    // Asks for the scores of named players, with the first half of the friend list as the names.
    // With no friends to name, the step counts as complete and no request is sent.
    void LoadLeaderboardOfHalf(MaybeList<std::string> friends, const Error& error) {
        if (!friends) LogProblem("Failed to get friend list (to make specific player list): ", error);
        if (!friends || friends->empty()) {
            _state = PlayersLeaderboardComplete;
            return;
        }
        std::vector<std::string> half = *friends;
        // Five friends give 2 and one friend gives 1, since 1 / 2 is 0 and the minimum lifts it.
        // The list is not empty here, so the resize never adds blank IDs.
        half.resize(std::max<std::size_t>(half.size() / 2, 1));
        GameCenter::LoadLeaderboardForIDs(
            LEADERBOARD, half, LeaderboardTimeScope::AllTime,
            LogLeaderboardThen("Failed to get specific players leaderboard: ", PlayersLeaderboardComplete));
    }

    // The counterpart of `LogLeaderboardThen` for reports: success and failure are both logged,
    // and both lead to `next`.
    GameCenter::RequestCompleteHandler LogReportThen(const char* what, State next) {
        return WhileAlive([=, this](const Error& error) {
            LogReport(what, error);
            _state = next;
        });
    }

    void ReportScore() {
        constexpr int SCORE = 100, SCORE_CONTEXT = 5;
        GameCenter::ReportScore(LEADERBOARD, SCORE, SCORE_CONTEXT, LogReportThen("score", ReportingScoreComplete));
    }

    // Ignores whatever the service passes along; that the view was dismissed is all that matters.
    // Until then the script stays on its "Showing" label.
    GameCenter::ViewDismissedHandler Then(State next) {
        return WhileAlive([=, this](const auto&...) { _state = next; });
    }

    void ShowLeaderboard() {
        GameCenter::ShowView(ShowViewState::LeaderBoards, LEADERBOARD, LeaderboardTimeScope::Today,
                             Then(ShowingLeaderboardDone));
    }

    void ShowAchievements() {
        GameCenter::ShowView(ShowViewState::Achievements, "", LeaderboardTimeScope::AllTime,
                             Then(ShowingAchievementsDone));
    }

    void LoadAchievements() { GameCenter::LoadAchievements(Bind(this, &Self::OnAchievements)); }

    void OnAchievements(MaybeList<Achievement> achievements, const Error& error) {
        // Set before the test, so that the early return on a failure still leaves the waiting
        // state.
        _state = AchievementsLoaded;
        if (!achievements) return LogProblem("Failed to get achievements: ", error);
        Log::Info("Achievements loaded:");
        for (const Achievement& each : *achievements) Log::Info("{}: {}%", each.identifier, each.percentComplete);
    }

    void LoadDescriptions() { GameCenter::LoadAchievementDescriptions(Bind(this, &Self::OnDescriptions)); }

    void OnDescriptions(MaybeList<AchievementDescription> descriptions, const Error& error) {
        _state = AchievementDescriptionsLoaded;
        if (!descriptions) return LogProblem("Failed to get descriptions: ", error);
        Log::Info("Achievement Descriptions loaded:");
        for (const auto& each : *descriptions)
            Log::Info("{}: {}, {} points", each.identifier, each.title, each.maximumPoints);
    }

    // Completes one achievement in three requests: the descriptions say which exist, the player's
    // own list says which are done, and the report goes to the first that is still open.
    void ReportAchievement() { GameCenter::LoadAchievementDescriptions(Bind(this, &Self::ChooseAchievement)); }

    void ChooseAchievement(MaybeList<AchievementDescription> descriptions, const Error& error) {
        if (!descriptions) LogProblem("Failed to get descriptions: ", error);
        if (!descriptions || descriptions->empty()) return EndWith("No achievements available");
        // `all` is a copy, because the descriptions arrive by reference and this second answer may
        // come after they are gone.
        GameCenter::LoadAchievements(
            WhileAlive([this, all = *descriptions](MaybeList<Achievement> begun, const Error&) {
                // A missing list is treated as no progress at all, so the first achievement
                // described is then the one reported.
                CompleteFirstOpen(all, begun.value_or(std::vector<Achievement>()));
            }));
    }

    void CompleteFirstOpen(const std::vector<AchievementDescription>& all, const std::vector<Achievement>& begun) {
        for (const AchievementDescription& description : all) {
            const auto found = std::ranges::find(begun, description.identifier, &Achievement::identifier);
            // An achievement with no record yet counts as open. If the first is complete, the
            // second at 40% and the third not begun, the second is chosen.
            if (found != begun.end() && found->complete()) continue;
            Log::Info("Completing achievement: {}", description.title);
            // Returning here limits each round to one achievement. The state changes only when the
            // report is answered.
            return GameCenter::ReportAchievement(description.identifier, 100, true,
                                                 LogReportThen("achievement", ReportingAchievementDone));
        }
        EndWith("No achievements to complete");
    }

    // Ends the step in the same state as an answered report, for the cases where there is nothing
    // to report.
    void EndWith(std::string_view reason) {
        Log::Info(reason);
        _state = ReportingAchievementDone;
    }

    // Written both by Update and by the answers; a waiting state without a `next` is left only
    // through an answer.
    State _state = None;
    // In the real time of `Time::RealNow`, and set only by `Fail`.
    double _deadline = 0;
    // Empty when there is no login view to offer.
    std::function<void()> _showLoginView;
    std::map<std::string, SocialPicture> _photos;
    // Photo answers still to come. `OnPhoto` lowers it once for each request that `OnPlayers`
    // sent.
    std::size_t _photosDue = 0;
};

// clang-format off
const std::map<GCPluginTest::State, GCPluginTest::Step> GCPluginTest::STEPS = {
    {None, {"Init", Authenticating, &Self::Authenticate}},
    {Authenticating, {"Authenticating"}},
    {AuthenticationFailed, {"Authentication Failed", None}},
    {Authenticated, {"Load Friend List", LoadingFriends, &Self::LoadFriends}},
    {LoadingFriends, {"Loading Friends"}},
    {LoadingFriendsFailed, {"Loading Friends Failed", Authenticated}},
    {LoadingPictures, {"Loading Pictures"}},
    {PicturesLoaded, {"Show Pictures", PicturesShown, &Self::DrawPhotos}},
    {PicturesShown, {"Remove images", Cleared, &Self::RemovePhotos}},
    {Cleared, {"Load Friends Leaderboard", LoadingFriendLeaderboard, &Self::LoadFriendsLeaderboard}},
    {LoadingFriendLeaderboard, {"Loading Friends Leaderboard"}},
    {FriendLeaderboardComplete,
     {"Load Global Leaderboard for today (starting at 100)", LoadingGlobalLeaderboard, &Self::LoadGlobalLeaderboard}},
    {LoadingGlobalLeaderboard, {"Loading Global Leaderboard"}},
    {GlobalLeaderboardComplete,
     {"Load Leaderboard for specific players", LoadingPlayersLeaderboard, &Self::LoadPlayersLeaderboard}},
    {LoadingPlayersLeaderboard, {"Loading specific players Leaderboard"}},
    {PlayersLeaderboardComplete, {"Report Score", ReportingScore, &Self::ReportScore}},
    {ReportingScore, {"Reporting Score"}},
    {ReportingScoreComplete, {"Show Native UI Leaderboard", ShowingLeaderboard, &Self::ShowLeaderboard}},
    {ShowingLeaderboard, {"Showing Leaderboard"}},
    {ShowingLeaderboardDone, {"Show Native UI Achievements", ShowingAchievements, &Self::ShowAchievements}},
    {ShowingAchievements, {"Showing Achievements"}},
    {ShowingAchievementsDone, {"Load Achievements", LoadingAchievements, &Self::LoadAchievements}},
    {LoadingAchievements, {"Loading Achievements"}},
    {AchievementsLoaded, {"Load Achievement Descriptions", LoadingAchievementDescriptions, &Self::LoadDescriptions}},
    {LoadingAchievementDescriptions, {"Loading Achievement Descriptions"}},
    {AchievementDescriptionsLoaded, {"Report Achievement", ReportingAchievement, &Self::ReportAchievement}},
    {ReportingAchievement, {"Reporting Achievement"}},
    {ReportingAchievementDone, {"Finished", None}},
};
// clang-format on

ENGINE_COMPONENT(GCPluginTest);

}  // namespace dashmere
