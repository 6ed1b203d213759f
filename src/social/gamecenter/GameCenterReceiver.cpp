/*
 * Turns the plug-in's text messages into records and hands them to whoever waits for them.
 * `Describe` binds message names to methods; a method wraps its text in a `Message`, checks the
 * number of fields, and lets `Complete` find the completion by the context in the first field.
 * Fields are taken by a cursor that only moves forward, so the order of the reads is the format of
 * the message. Authentication and the closing of the view carry no context, and go to the two
 * public handlers instead.
 */
#include "social/gamecenter/GameCenterReceiver.h"

#include <tuple>

#include "engine/base/Log.h"
#include "engine/base/text/Numbers.h"
#include "engine/base/text/Text.h"
#include "social/gamecenter/GameCenterPlugin.h"

namespace dashmere {
namespace {

using namespace engine;

// The context and the error.
constexpr std::size_t HEAD_FIELDS = 2;
// These are the fields that `ReadScore` takes, so the two have to change together.
constexpr std::size_t SCORE_FIELDS = 6;
// The 3 are title, group and largest range. With the head and the local player's score that makes
// 2 + 3 + 6 = 11.
constexpr std::size_t EMPTY_LEADERBOARD_FIELDS = HEAD_FIELDS + 3 + SCORE_FIELDS;

// Only the answers to photos and to plain requests name the context that nobody waits for.
void LogUnregistered(std::string_view message, int context) {
    const bool namesContext = message == "OnGameCenterLoadPhotoComplete" || message == "OnGameCenterRequestComplete";
    Log::Error("GameCenter.{}: Handler not registered{}", message, namesContext ? fmt::format(": {}", context) : "");
}

}  // namespace

// A message's fields, to be read in their order. A number that is none throws, and the frame logs it.
class GameCenterReceiver::Message {
public:
    // The fields are copies, but the name is only a pointer and must outlive the message; callers
    // pass literals.
    Message(const char* name, std::string_view text) : name(name), _fields(Split(text, GameCenter::SEPARATION_CHAR)) {}

    std::size_t size() const { return _fields.size(); }
    bool isRead() const { return _next == size(); }

    // Whether it has `least` fields and then whole groups. If not, that is logged.
    bool HasFields(std::size_t least, std::size_t group = 0) const {
        // With 2 and groups of 4, as for players, 2, 6 or 10 fields fit and 7 do not. The test for
        // a group above zero also keeps the remainder from dividing by zero.
        const bool fits = size() == least || (size() > least && group > 0 && (size() - least) % group == 0);
        if (!fits) Log::Error("GameCenter.{}: Unexpected number of parameters :{}", name, size());
        return fits;
    }

    // Each call uses up a field. Past the last one `at` throws, so check the count with
    // `HasFields` first.
    const std::string& Text() { return _fields.at(_next++); }
    std::string Unescaped() {
        return ReplaceAll(Text(), GameCenter::ESCAPED_SEPARATION_CHAR, GameCenter::SEPARATION_CHAR);
    }
    std::optional<std::string> OptionalText() { return UnlessEmpty(Text()); }
    Error ErrorText() { return UnlessEmpty(Unescaped()); }
    // Whatever is not exactly "true" counts as false; unlike a bad number, it does not throw.
    bool Flag() { return Text() == "true"; }
    int Int() { return Number(ParseInt); }
    DateTime Date() { return DateTime::FromUnixSeconds(Int()); }

    template <class T>
    T Number(std::optional<T> (*parse)(std::string_view)) {
        // `Text` has already moved the cursor on, so the error counts from 1: a bad context is
        // parameter 1.
        if (const std::optional<T> number = parse(Text())) return *number;
        throw std::invalid_argument(fmt::format("GameCenter.{}: Parameter {} is not a number", name, _next));
    }

    // Braces evaluate from left to right, which ties the fields to the order of `Score`'s members.
    // The arguments of a function call would have no such order.
    Score ReadScore() { return {Text(), Int(), Number(ParseInt64), Unescaped(), Date(), Number(ParseUInt64)}; }

    const char* const name;

private:
    // An empty field stands for no value, so an empty error means success.
    static std::optional<std::string> UnlessEmpty(const std::string& text) {
        return text.empty() ? std::nullopt : std::optional(text);
    }

    std::vector<std::string> _fields;
    std::size_t _next = 0;
};

// The methods repeat these names for the log, and `LogUnregistered` compares two of them, so a
// rename must reach all those places.
void GameCenterReceiver::Describe(Fields<GameCenterReceiver>& fields) {
    using Self = GameCenterReceiver;
    fields.Message("OnGameCenterAuthenticationEvent", &Self::OnGameCenterAuthenticationEvent);
    fields.Message("OnGameCenterLoadFriendsComplete", &Self::OnGameCenterLoadFriendsComplete);
    fields.Message("OnGameCenterLoadPlayersComplete", &Self::OnGameCenterLoadPlayersComplete);
    fields.Message("OnGameCenterLoadPhotoComplete", &Self::OnGameCenterLoadPhotoComplete);
    fields.Message("OnGameCenterRequestComplete", &Self::OnGameCenterRequestComplete);
    fields.Message("OnGameCenterLoadLeaderboardComplete", &Self::OnGameCenterLoadLeaderboardComplete);
    fields.Message("OnGameCenterLoadAchievementsComplete", &Self::OnGameCenterLoadAchievementsComplete);
    fields.Message("OnGameCenterLoadAchievementDescriptionsComplete",
                   &Self::OnGameCenterLoadAchievementDescriptionsComplete);
    fields.Message("OnGameCenterViewDismissed", &Self::OnGameCenterViewDismissed);
}

// The completion must be stored as the very `std::function` type that `Complete` asks for.
// `any_cast` does not convert, so a bare lambda kept here would not be found when its answer
// comes.
int GameCenterReceiver::Keep(std::any completion) {
    _handlers[_nextContextId] = std::move(completion);
    return _nextContextId++;
}

template <class Handler>
void GameCenterReceiver::Complete(Message& message, auto read) {
    const int context = message.Int();
    const auto kept = _handlers.find(context);
    // In its pointer form `any_cast` gives null for another type instead of throwing, so an
    // unknown context and a wrong type end alike: logged, with the map untouched.
    const Handler* found = kept == _handlers.end() ? nullptr : std::any_cast<Handler>(&kept->second);
    if (!found) return LogUnregistered(message.name, context);

    // Copied, because erasing the entry destroys the stored one before the call.
    const Handler handler = *found;
    const Error error = message.ErrorText();
    const auto results = read(context);
    // Erased only after all fields were read, so a number that throws leaves the completion in
    // place. Erased before the call, so the handler may start new requests, and a repeated answer
    // finds nothing.
    _handlers.erase(kept);
    // The tuple is spread into arguments with the error last; an empty tuple leaves the error
    // alone.
    if (handler) std::apply([&](const auto&... result) { handler(result..., error); }, results);
}

// Callers name `Item` themselves, since it cannot be deduced from a lambda that must first convert
// to a function pointer.
template <class Item>
void GameCenterReceiver::CompleteList(Message message, std::size_t fieldsPerItem, Item (*readItem)(Message&)) {
    if (!message.HasFields(HEAD_FIELDS, fieldsPerItem)) return;
    Complete<GameCenter::Completion<std::vector<Item>>>(message, [&](int) {
        std::optional<std::vector<Item>> items;
        // The list is made only if a field follows the head. For friends, "3||a|b" is context 3,
        // no error, and the items a and b; without those items the result stays nullopt.
        if (!message.isRead()) items.emplace();
        while (!message.isRead()) items->push_back(readItem(message));
        return std::tuple(items);
    });
}

// Surplus fields are logged, and passed over.
void GameCenterReceiver::OnGameCenterAuthenticationEvent(std::string_view text) {
    Message message("OnGameCenterAuthenticationEvent", text);
    // `HasFields` comes first so that a wrong count is logged; the size then decides, and only
    // fewer than two fields stop the event.
    if (!authenticateHandler || (!message.HasFields(2) && message.size() < 2)) return;
    std::function<void()> showLoginView;
    // Left empty, the function tells the handler that there is no login view to show.
    if (message.Flag()) showLoginView = [] { GameCenterPlugin::Instance().ShowLoginView(); };
    // The copy lets the handler replace `authenticateHandler` while it runs. The member is not
    // cleared, as later events use it again.
    const GameCenter::AuthenticateHandler handler = authenticateHandler;
    handler(showLoginView, message.ErrorText());
}

void GameCenterReceiver::OnGameCenterLoadFriendsComplete(std::string_view text) {
    CompleteList<std::string>({"OnGameCenterLoadFriendsComplete", text}, 1,
                              [](Message& message) { return message.Text(); });
}

void GameCenterReceiver::OnGameCenterLoadPlayersComplete(std::string_view text) {
    CompleteList<Player>({"OnGameCenterLoadPlayersComplete", text}, 4, [](Message& message) {
        Player player{message.Text(), message.Unescaped(), message.Unescaped(), message.Flag()};
        // A player without a display name is shown by alias.
        if (player.displayName.empty()) player.displayName = player.alias;
        return player;
    });
}

void GameCenterReceiver::OnGameCenterLoadPhotoComplete(std::string_view text) {
    Message message("OnGameCenterLoadPhotoComplete", text);
    if (!message.HasFields(HEAD_FIELDS + 2)) return;
    Complete<InternalLoadPhotoCompletionHandler>(message, [&](int context) {
        // The context goes along because the photo's pixels are not in the message; the plug-in
        // hands them out by context.
        return std::tuple{context, message.Int(), message.Int()};
    });
}

void GameCenterReceiver::OnGameCenterRequestComplete(std::string_view text) {
    Message message("OnGameCenterRequestComplete", text);
    if (!message.HasFields(HEAD_FIELDS)) return;
    Complete<GameCenter::RequestCompleteHandler>(message, [](int) { return std::tuple(); });
}

void GameCenterReceiver::OnGameCenterLoadLeaderboardComplete(std::string_view text) {
    Message message("OnGameCenterLoadLeaderboardComplete", text);
    // The bare head is tested apart, since `HasFields` would log it as wrong. Otherwise 11 fields
    // fit, and 6 more for each further score: 17, 23 and so on.
    if (message.size() != HEAD_FIELDS && !message.HasFields(EMPTY_LEADERBOARD_FIELDS, SCORE_FIELDS)) return;
    Complete<GameCenter::LoadLeaderboardCompletionHandler>(message, [&](int) {
        std::optional<Leaderboard> leaderboard;
        if (message.isRead()) return std::tuple(leaderboard);
        // The message does not tell category, range or scopes, so these keep their defaults here.
        leaderboard.emplace().title = message.Text();
        leaderboard->groupIdentifier = message.OptionalText();
        leaderboard->maxRange = message.Number(ParseUInt);
        leaderboard->localPlayerScore = message.ReadScore();
        while (!message.isRead()) leaderboard->scores.push_back(message.ReadScore());
        return std::tuple(leaderboard);
    });
}

void GameCenterReceiver::OnGameCenterLoadAchievementsComplete(std::string_view text) {
    CompleteList<Achievement>({"OnGameCenterLoadAchievementsComplete", text}, 3, [](Message& message) {
        return Achievement{message.Text(), message.Number(ParseFloat), message.Date()};
    });
}

void GameCenterReceiver::OnGameCenterLoadAchievementDescriptionsComplete(std::string_view text) {
    const auto read = [](Message& message) {
        return AchievementDescription{message.Text(), message.Unescaped(), message.Unescaped(), message.Unescaped(),
                                      message.Int(),  message.Flag(),      message.Flag(),      message.OptionalText()};
    };
    CompleteList<AchievementDescription>({"OnGameCenterLoadAchievementDescriptionsComplete", text}, 8, read);
}

void GameCenterReceiver::OnGameCenterViewDismissed(std::string_view text) {
    Message message("OnGameCenterViewDismissed", text);
    if (!message.HasFields(3)) return;
    const auto viewState = static_cast<ShowViewState>(message.Int());
    const auto category = message.OptionalText();
    const auto timeScope = static_cast<LeaderboardTimeScope>(message.Int());
    // The handler is taken out before it is called, so it hears of one closing only, and may open
    // the view again with a new handler.
    if (const auto handler = std::exchange(viewDismissedHandler, nullptr)) handler(viewState, category, timeScope);
}

}  // namespace dashmere
