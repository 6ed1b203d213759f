/*
 * Holds the local copy of the player's duels and keeps it in line with the game server. Requests
 * run as coroutines on _relay; each duel reply is wrapped in a DuelReply, handled by a WWW method
 * that updates _duels, _userExtras and _state, and then announced through events. Only a full
 * refresh makes the service Ready, which starting duels, marking them seen and sending results
 * require. Finished runs are queued in _pendingResults, which is saved to outlive the session, and
 * sent one at a time until the server has settled them.
 */
#include "duels/service/DuelManager.h"

#include <algorithm>

#include "common/ComponentMessageHelper.h"
#include "common/analytics/Flurry.h"
#include "common/device/DeviceUtility.h"
#include "duels/service/DuelReply.h"
#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/base/text/Numbers.h"
#include "engine/base/text/Text.h"
#include "engine/base/time/Time.h"
#include "platform/push/NotificationsObserver.h"
#include "profile/OnlineSettings.h"
#include "profile/PlayerInfo.h"

namespace dashmere {
namespace {

using engine::Log;
using std::to_string;

constexpr const char* DUEL_STATUS_URL = "/duelstatus.php?android";
constexpr const char* DUEL_URL = "/duel.php?android";
constexpr const char* DUEL_FINISH_URL = "/duelfinish.php?android";
constexpr const char* AVATAR_URL = "/avatar.php?android";

// A push message's type is this and a duel's id.
constexpr std::string_view PUSH_TYPE = "duel";

// Ids are joined with semicolons, so 3 and 8 become "3;8".
template <class Id>
std::string ArrayToString(const std::vector<Id>& ids) {
    std::vector<std::string> texts;
    texts.reserve(ids.size());
    for (const Id id : ids) texts.push_back(to_string(id));
    return engine::Join(texts, ";");
}

GameServer::PostItem Version() {
    return {"version", DeviceUtility::GetBundleVersion()};
}

// The field's name, not its value, tells the server which side the user is on.
GameServer::PostItem OwnRole(const Duel& duel, int userId) {
    return {duel.isOpponentAttacker ? "defender" : "attacker", to_string(userId)};
}

}  // namespace

DuelManager& DuelManager::Instance() {
    return engine::Service<DuelManager>();
}

void DuelManager::OnServiceCreated() {
    const auto object = engine::Object::Create("DuelManager");
    // The coroutines live on this object, so it must outlast scene changes or running requests
    // would be lost with the scene.
    object->KeepAcrossScenes();
    _relay = object->AddComponent<ComponentMessageHelper>();
    _relay->OnApplicationPauseEvent.Add(this, &DuelManager::OnApplicationPause);
    // Results left from an earlier session are loaded here and go out after the first successful
    // full refresh, when their duels are known.
    _pendingResults.Load();
    NotificationsObserver::Instance().onNotificationReceived.Add(this, &DuelManager::OnNotificationReceived);
}

void DuelManager::OnApplicationPause(bool paused) {
    // A paused app may be killed without further notice, so unsaved results are written now.
    if (paused) SaveIfDirty();
}

void DuelManager::OnNotificationReceived(const Notification& notification) {
    const std::string type = notification.type.value_or("");
    // Before the first full refresh there is no list to update, and that refresh brings the duel
    // anyway.
    if (_state != DuelManagerState::Ready || !type.starts_with(PUSH_TYPE)) return;
    // A type of "duel123" refreshes duel 123; a type without a readable number after the prefix is
    // ignored.
    if (const auto duelId = engine::ParseUInt(type.substr(PUSH_TYPE.size()))) RefreshSpecificDuels({*duelId});
}

std::optional<Duel> DuelManager::GetDuel(DuelId duelId) const {
    const Duel* duel = _duels.Find(duelId);
    return duel ? std::optional(*duel) : std::nullopt;
}

// A finished duel wins over any other with the same user, so its result is not hidden by a newer
// one. Without a finished one, the last in the table's order is returned.
std::optional<Duel> DuelManager::FindDuelWithUserId(int userId) const {
    std::optional<Duel> found;
    for (const auto& [id, duel] : _duels) {
        if (duel.opponentId != userId) continue;
        found = duel;
        if (GetDuelState(duel) == DuelState::Finished) break;
    }
    return found;
}

DuelState DuelManager::GetDuelState(const std::optional<Duel>& duel) const {
    if (!duel || duel->rule == DuelRule::None) return DuelState::NotStarted;
    // A result of the player's own decides the state before expiry is looked at, so a duel already
    // run never becomes Expired.
    if (duel->ownResult >= 0) return duel->opponentResult < 0 ? DuelState::WaitingForOpponent : DuelState::Finished;
    // The attacker runs first: a defender waits until the attacker's result is there, while an
    // attacker with no results yet goes on to the checks below.
    if (duel->opponentResult < 0 && duel->isOpponentAttacker) return DuelState::WaitingForOpponent;
    if (duel->secondsLeft() <= 0) return DuelState::Expired;
    // A queued result whose duel still shows none means that the player has run and the server has
    // not confirmed it, so the run must not be offered again.
    return _pendingResults.entries().contains(duel->duelId) ? DuelState::WaitingForSystem : DuelState::WaitingForMe;
}

UserExtras DuelManager::GetUserExtras(int userId) const {
    const auto found = _userExtras.find(userId);
    return found == _userExtras.end() ? UserExtras::defaultExtras : found->second;
}

int DuelManager::GetBadgeNumber() const {
    if (_state != DuelManagerState::Ready) return 0;
    return static_cast<int>(std::ranges::count_if(_duels, [this](const auto& entry) {
        const DuelState duelState = GetDuelState(entry.second);
        // The badge counts what the player can act on: turns to run and results to look at.
        return duelState == DuelState::WaitingForMe || duelState == DuelState::Finished;
    }));
}

bool DuelManager::shouldRefreshAllDuels() const {
    // The first refresh is never held back; later ones, also after an error, wait for the minimum
    // interval.
    if (_state == DuelManagerState::None) return true;
    return engine::Time::RealNow() - _lastRefreshAllDuelsTime >=
           OnlineSettings::Instance().GetValue(ONLINE_SETTINGS_REFRESH_MIN_TIME_KEY,
                                               DEFAULT_REFRESH_ALL_DUELS_MIN_TIME);
}

bool DuelManager::shouldSendPendingResults() const {
    // One result is on its way at a time, and _currentlySendingResult marks it.
    return _relay && !_currentlySendingResult && !_pendingResults.entries().empty();
}

void DuelManager::SetFriends(std::vector<int> friends) {
    _friends = std::move(friends);
    // The exchange empties _duels and the loop puts back the duels with current friends. No event
    // is raised, so the caller has to redraw.
    for (const auto& [id, duel] : std::exchange(_duels, {})) {
        if (std::ranges::count(_friends, duel.opponentId) > 0) _duels[id] = duel;
    }
}

void DuelManager::RefreshAllDuels(int userId, std::vector<int> friends, RefreshDuelStatusResultHandler onComplete) {
    if (!CanRequest("RefreshAllDuels")) return;
    // Cleared before the request, so that nobody takes an old message or code for the outcome of
    // this one.
    ForgetLastReply();
    _userId = userId;
    _friends = std::move(friends);
    // Until the reply comes, operations that need Ready are refused.
    _state = DuelManagerState::Initializing;
    // Set here to hold back a second refresh while this one runs, and again on the reply to count
    // the interval from its end.
    _lastRefreshAllDuelsTime = engine::Time::RealNow();
    Request(DUEL_STATUS_URL, {{"userid", to_string(_userId)}, {"idlist", ArrayToString(_friends)}, Version()},
            [this, onComplete](const DuelReply& reply) { WWWRefreshAllDuelsRequestCompleted(reply, onComplete); });
}

void DuelManager::WWWRefreshAllDuelsRequestCompleted(const DuelReply& reply,
                                                     const RefreshDuelStatusResultHandler& onComplete) {
    const auto status = reply.ParseDuelStatusResponse(_userId);
    if (status) {
        // The table is replaced only after a successful parse; on failure the old duels stay, with
        // the state at Error.
        _duels.clear();
        for (const auto& [id, duel] : status->duels) StoreUnlessSeen(duel);
        _userExtras = status->userExtras;
    }
    _lastRefreshAllDuelsTime = engine::Time::RealNow();
    _state = status ? DuelManagerState::Ready : DuelManagerState::Error;
    // State, code and message must be set before the event, since the online screen's handler
    // picks its page from them.
    Remember(reply);
    onDuelRefreshCompleted();
    if (onComplete) onComplete(reply.code(), reply.message());
    // Queued results can be sent only for duels in the table, so this waits until the new list is
    // stored.
    if (_state == DuelManagerState::Ready) SendPendingResults();
    RefreshBadgeNumber();
}

void DuelManager::RefreshSpecificDuels(const std::vector<DuelId>& duelIds, RefreshDuelStatusResultHandler onComplete) {
    RefreshSomeDuels("RefreshSpecificDuels",
                     {{"userid", to_string(_userId)},
                      {"duelid", ArrayToString(duelIds)},
                      {"idlist", ArrayToString(_friends)},
                      Version()},
                     std::move(onComplete));
}

void DuelManager::RefreshRecentDuels(RefreshDuelStatusResultHandler onComplete) {
    RefreshSomeDuels(
        "RefreshRecentDuels",
        {{"userid", to_string(_userId)}, {"idlist", ArrayToString(_friends)}, Version(), {"recentonly", "true"}},
        std::move(onComplete));
}

// Unlike a full refresh, this leaves _state alone while it waits, so the service stays usable and
// existing duels stay listed.
void DuelManager::RefreshSomeDuels(std::string_view operation, Form form, RefreshDuelStatusResultHandler onComplete) {
    if (!CanRequest(operation)) return;
    ForgetLastReply();
    Request(DUEL_STATUS_URL, std::move(form),
            [this, onComplete](const DuelReply& reply) { WWWRefreshDuelsRequestCompleted(reply, onComplete); });
}

void DuelManager::WWWRefreshDuelsRequestCompleted(const DuelReply& reply,
                                                  const RefreshDuelStatusResultHandler& onComplete) {
    if (!reply.arrived()) reply.Check("DuelManager.WWWDuelStatusRequestCompleted");
    Remember(reply);
    if (const auto status = reply.ParseDuelStatusResponse(_userId)) {
        // The reply is merged into the table, and duels it does not mention are kept. All of them
        // are stored before the first event, so a handler never sees half of the update.
        for (const auto& [id, duel] : status->duels) StoreUnlessSeen(duel);
        for (const auto& [userId, extras] : status->userExtras) _userExtras[userId] = extras;
        for (const auto& [id, duel] : status->duels) onDuelChanged(id);
        RefreshBadgeNumber();
    } else {
        // After this the operations that need Ready are refused until a full refresh succeeds.
        _state = DuelManagerState::Error;
    }
    if (onComplete) onComplete(reply.code(), reply.message());
}

void DuelManager::StartDuel(int userId, StartDuelResultHandler onComplete) {
    // A refused start makes no callback; the refusal is only logged.
    if (!CanRequest("StartDuel") || !CheckReady("DuelManager.StartDuel: Must be in the Ready state.")) return;
    ForgetLastReply();
    Request(DUEL_URL, {{"attacker", to_string(_userId)}, {"defender", to_string(userId)}, Version()},
            [this, onComplete](const DuelReply& reply) { WWWStartDuelRequestCompleted(reply, onComplete); });
}

void DuelManager::WWWStartDuelRequestCompleted(const DuelReply& reply, const StartDuelResultHandler& onComplete) {
    constexpr std::string_view READER = "DuelManager.WWWStartDuelRequestCompleted";
    std::optional<Duel> duel;
    if (reply.Check(READER)) {
        Log::Warning("{}: Result: {}", READER, reply.codeName());
        duel = reply.ReadDuel(_userId, READER);
    }
    Remember(reply);
    // Comparing optionals covers two cases at once: GetDuel gives nullopt for an unknown duel,
    // which differs from any duel, and a known one is announced only if a field changed.
    if (duel && duel != GetDuel(duel->duelId)) {
        _duels[duel->duelId] = *duel;
        AnnounceChange(duel->duelId);
    }
    // Called after the duel is stored, so the callback can already find it by its id.
    if (onComplete) onComplete(duel, reply.code(), reply.message());
    Flurry::LogEventWithAParameter(Flurry::EVENT_START_DUEL, "Result", reply.codeName());
}

void DuelManager::MarkDuelResultAsSeen(DuelId duelId, Outcome onComplete) {
    if (!CanRequest("MarkDuelResultAsSeen")) return;
    if (!CheckReady("DuelManager.MarkDuelResultAsSeen: Must be in the Ready state.")) return;
    ForgetLastReply();
    const Duel* duel = _duels.Find(duelId);
    if (!duel) return Log::Error("DuelManager.MarkDuelResultAsSeen: Duel not found.");
    // The pointer into _duels is used only to build the form. The callback captures the id
    // instead, because the table may change before the reply.
    Request(DUEL_FINISH_URL, {{"duelid", to_string(duelId)}, OwnRole(*duel, _userId)},
            [this, duelId, onComplete](const DuelReply& reply) {
                WWWMarkDuelResultAsSeenRequestCompleted(reply, duelId, onComplete);
            });
}

void DuelManager::WWWMarkDuelResultAsSeenRequestCompleted(const DuelReply& reply, DuelId duelId,
                                                          const Outcome& onComplete) {
    constexpr std::string_view READER = "DuelManager.WWWMarkDuelResultAsSeenRequestCompleted";
    if (reply.Check(READER)) Log::Warning("{}: Result: {}", READER, reply.codeName());
    // A duel the server does not know counts as done too, as the aim is that it is gone. Other
    // codes leave it in the table.
    const bool isGone = reply.code() == DuelResultCode::Success || reply.code() == DuelResultCode::DuelNotFound;
    Remember(reply);
    if (isGone) {
        _duels.erase(duelId);
        AnnounceChange(duelId);
    }
    if (onComplete) onComplete(isGone);
}

void DuelManager::SendAvatarToServer(int character, int characterTheme, Outcome onComplete) {
    ForgetLastReply();
    if (!CanRequest("SendAvatarToServer")) return;
    // This reply goes around DuelReply and Remember, so only onComplete learns the outcome.
    const auto WWWAvatarRequestCompleted = [onComplete](GameServer::WWWRequestResult result, auto&&...) {
        if (onComplete) onComplete(result == GameServer::WWWRequestResult::Success);
    };
    _relay->Start(GameServer::WWWRequestCoroutine(WWWAvatarRequestCompleted, AVATAR_URL, {},
                                                  {{"userid", to_string(_userId)},
                                                   {"character", to_string(character)},
                                                   {"charactertheme", to_string(characterTheme)}}));
}

void DuelManager::SetResult(DuelId duelId, int result, const std::string& ownName) {
    // The user's id and name are kept with the result, because another user may be logged in by
    // the time it is sent. Nothing is written to disk yet.
    _pendingResults.Set({duelId, result, _userId, ownName});
}

void DuelManager::DuelRunFinished(DuelId duelId, int result, const std::string& ownName, Completion onComplete) {
    Duel* duel = _duels.Find(duelId);
    if (!duel) return Log::Error("DuelManager.DuelRunFinished: Duel does not exist.");
    // Queued before the local copy changes; saving and sending follow only once the run itself is
    // saved.
    SetResult(duelId, result, ownName);

    *duel = duel->CopyWithNewResult(result);
    // The outcome is None if the opponent has not run, and then no counter is told of a result. An
    // own 120 against 90 is a win and passes false, true, false.
    const DuelResult outcome = duel->result();
    // An opponent without extras gets a new entry here.
    UserExtras& extras = _userExtras[duel->opponentId];
    extras =
        extras.CopyWithResult(outcome == DuelResult::Lose, outcome == DuelResult::Win, outcome == DuelResult::Draw);

    _relay->Start(StoreWhenTheRunIsSaved(std::move(onComplete)));
}

// The game over that follows in the same frame saves the run's coins, best and missions. A result that the file or the
// server had before them would outlive a kill that lost the run.
engine::Routine DuelManager::StoreWhenTheRunIsSaved(Completion onComplete) {
    co_await engine::EndOfFrame();
    PlayerInfo::Instance().WhenSaved([this, onComplete] {
        _pendingResults.Save();
        SendPendingResults(onComplete);
    });
}

// Works through the queue by calling itself after each settled reply, handing onComplete along, so
// that it runs once, when nothing is left to send or a reply settles nothing.
void DuelManager::SendPendingResults(Completion onComplete) {
    if (!CanRequest("SendPendingResults") || !CheckReady("SendPendingResults: Must be in the Ready state")) return;
    // While a result is on its way the queue is not touched, and the call ends as if there were
    // nothing to send.
    const auto pending = shouldSendPendingResults() ? NextResultToSend() : std::nullopt;
    if (!pending) {
        if (onComplete) onComplete();
        return;
    }
    // NextResultToSend returns only results whose duel is in the table, so at() finds it.
    const Duel& duel = _duels.at(pending->duelId);
    _currentlySendingResult = duel.duelId;
    Request(DUEL_URL,
            {{"duelid", to_string(duel.duelId)},
             OwnRole(duel, pending->ownUserId),
             {"result", to_string(pending->result)},
             {"rule", to_string(static_cast<int>(duel.rule))},
             Version(),
             {"name", pending->ownName}},
            [this, onComplete](const DuelReply& reply) { WWWSendPendingResultRequestCompleted(reply, onComplete); });
}

// Other users' results are dropped on the way. One whose duel is not known just now is kept for later.
std::optional<DuelManager::PendingResult> DuelManager::NextResultToSend() {
    // This must be a copy, because Remove changes the table during the loop.
    const PendingResults::Table queued = _pendingResults.entries();
    for (const auto& [duelId, pending] : queued) {
        if (pending.ownUserId != _userId) {
            _pendingResults.Remove(duelId);
        } else if (_duels.contains(duelId)) {
            return pending;
        }
    }
    return std::nullopt;
}

void DuelManager::WWWSendPendingResultRequestCompleted(const DuelReply& reply, const Completion& onComplete) {
    const DuelId duelId = *_currentlySendingResult;
    Remember(reply);
    // Merged while the sending mark is still set, so a handler that calls SendPendingResults from
    // these events cannot start a second request.
    const bool isSettled = MergeResultReply(reply, duelId);
    _currentlySendingResult.reset();
    // An unsettled result stays queued and waits for a later call; retrying at once could loop for
    // as long as the server fails.
    if (isSettled) {
        _pendingResults.Remove(duelId);
        SaveIfDirty();
        SendPendingResults(onComplete);
    } else if (onComplete) {
        onComplete();
    }
}

// True means that the result can leave the queue: the server has taken it or no longer knows the
// duel.
bool DuelManager::MergeResultReply(const DuelReply& reply, DuelId duelId) {
    constexpr std::string_view READER = "WWWSendPendingResultRequestCompleted";
    if (!reply.Check(READER)) return false;
    if (reply.code() == DuelResultCode::DuelNotFound) {
        _duels.erase(duelId);
        onDuelChanged(duelId);
        return true;
    }
    const std::optional<Duel> duel = reply.ReadDuel(_userId, READER);
    if (!duel) return false;
    // The server's figures replace those that DuelRunFinished worked out locally.
    if (const auto extras = reply.ReadOpponent(READER)) _userExtras[duel->opponentId] = *extras;
    if (duel != GetDuel(duel->duelId)) {
        StoreUnlessSeen(*duel);
        AnnounceChange(duel->duelId);
    }
    // A reply about another duel is still stored but does not settle the one sent: if 14 was sent
    // and 15 came back, 14 stays queued.
    return duel->duelId == duelId;
}

bool DuelManager::CanRequest(std::string_view operation) const {
    if (!_relay) Log::Error("DuelManager.{}: The object that runs the requests is gone.", operation);
    return static_cast<bool>(_relay);
}

bool DuelManager::CheckReady(std::string_view complaint) const {
    if (_state != DuelManagerState::Ready) Log::Error(complaint);
    return _state == DuelManagerState::Ready;
}

// Handlers get a DuelReply in either case. A failed request is passed on as one without text, so
// no handler needs a separate path for network errors.
void DuelManager::Request(const char* script, Form form, std::function<void(const DuelReply&)> onReply) {
    const auto receive = [onReply](GameServer::WWWRequestResult result, const std::string& output, const std::any&) {
        onReply(DuelReply(result == GameServer::WWWRequestResult::Success ? std::optional(output) : std::nullopt));
    };
    _relay->Start(GameServer::WWWRequestCoroutine(receive, script, {}, std::move(form)));
}

void DuelManager::ForgetLastReply() {
    Remember(DuelReply(std::nullopt));
}

void DuelManager::Remember(const DuelReply& reply) {
    _lastServerMessage = reply.message();
    _lastResultCode = reply.code();
}

void DuelManager::StoreUnlessSeen(const Duel& duel) {
    // Once the player has seen the result the duel is of no more use, so a copy still in the table
    // is removed as well.
    if (duel.isResultSeenByMe()) {
        _duels.erase(duel.duelId);
    } else {
        _duels[duel.duelId] = duel;
    }
}

void DuelManager::AnnounceChange(DuelId duelId) {
    // The badge comes first, so that handlers of the change find it up to date.
    RefreshBadgeNumber();
    onDuelChanged(duelId);
}

void DuelManager::RefreshBadgeNumber() {
    // Outside Ready, GetBadgeNumber gives 0; returning here keeps the last badge from vanishing
    // during a refresh.
    if (_state != DuelManagerState::Ready) return;
    const int number = GetBadgeNumber();
    // The exchange stores the new number and yields the old one, so going from 2 to 2 raises no
    // event.
    if (std::exchange(_lastBadgeNumber, number) != number) onBadgeNumberChanged(number);
}

}  // namespace dashmere
