#pragma once

#include <functional>
#include <optional>

#include "duels/service/Duel.h"
#include "duels/service/PendingResults.h"
#include "duels/service/UserExtras.h"
#include "engine/base/Event.h"
#include "engine/base/Routine.h"
#include "profile/online/GameServer.h"

namespace dashmere {

class ComponentMessageHelper;
class DuelReply;
struct Notification;

// The player's duels as the server last told them, and the results on their way to it. The duels screen drives it.
// Every completion may be left out, and that of a refused request is never called.
class DuelManager : public engine::Tracked {
public:
    using PendingResult = PendingResults::PendingResult;
    using RefreshDuelStatusResultHandler = std::function<void(DuelResultCode code, const std::string& serverMessage)>;
    using StartDuelResultHandler =
        std::function<void(const std::optional<Duel>& duel, DuelResultCode code, const std::string& serverMessage)>;
    using Outcome = std::function<void(bool succeeded)>;
    using Completion = std::function<void()>;

    static constexpr const char* ONLINE_SETTINGS_REFRESH_MIN_TIME_KEY = "duels_refresh_min_time";
    static constexpr int DEFAULT_REFRESH_ALL_DUELS_MIN_TIME = 600;

    static DuelManager& Instance();
    void OnServiceCreated();

    DuelManagerState state() const { return _state; }
    DuelResultCode lastResultCode() const { return _lastResultCode; }
    const std::string& lastServerMessage() const { return _lastServerMessage; }

    const Duel::Table& duels() const { return _duels; }
    std::optional<Duel> GetDuel(DuelId duelId) const;

    // One with a result to see, or else the latest.
    std::optional<Duel> FindDuelWithUserId(int userId) const;
    DuelState GetDuelState(const std::optional<Duel>& duel) const;
    UserExtras GetUserExtras(int userId) const;

    // How many duels need the player.
    int GetBadgeNumber() const;

    bool shouldRefreshAllDuels() const;
    bool shouldSendPendingResults() const;

    // Drops the duels with anyone else. Nothing is raised.
    void SetFriends(std::vector<int> friends);

    void RefreshAllDuels(int userId, std::vector<int> friends, RefreshDuelStatusResultHandler onComplete = {});
    void RefreshSpecificDuels(const std::vector<DuelId>& duelIds, RefreshDuelStatusResultHandler onComplete = {});
    void RefreshRecentDuels(RefreshDuelStatusResultHandler onComplete = {});
    void SendAvatarToServer(int character, int characterTheme, Outcome onComplete = {});

    // These three are refused unless the state is `Ready`.
    void StartDuel(int userId, StartDuelResultHandler onComplete = {});
    void MarkDuelResultAsSeen(DuelId duelId, Outcome onComplete = {});
    // One at a time, until none is left or one is not taken. That one waits for the next full refresh or duel run.
    void SendPendingResults(Completion onComplete = {});

    // Notes the best result so far of a run that is still going.
    void SetResult(DuelId duelId, int result, const std::string& ownName);

    // Counts the result as if the server had taken it, and saves and sends it once the profile, with the run, is on the
    // disk.
    void DuelRunFinished(DuelId duelId, int result, const std::string& ownName, Completion onComplete = {});

    void SaveIfDirty() { _pendingResults.SaveIfDirty(); }

    // A full refresh has ended, whatever its outcome.
    engine::Event<> onDuelRefreshCompleted;
    // A reply has added, replaced or removed that duel.
    engine::Event<DuelId> onDuelChanged;
    engine::Event<int> onBadgeNumberChanged;

private:
    using Form = std::vector<GameServer::PostItem>;

    void OnApplicationPause(bool paused);
    void OnNotificationReceived(const Notification& notification);

    bool CanRequest(std::string_view operation) const;
    bool CheckReady(std::string_view complaint) const;
    void Request(const char* script, Form form, std::function<void(const DuelReply&)> onReply);
    void RefreshSomeDuels(std::string_view operation, Form form, RefreshDuelStatusResultHandler onComplete);
    std::optional<PendingResult> NextResultToSend();
    void ForgetLastReply();
    void Remember(const DuelReply& reply);

    void WWWRefreshAllDuelsRequestCompleted(const DuelReply& reply, const RefreshDuelStatusResultHandler& onComplete);
    void WWWRefreshDuelsRequestCompleted(const DuelReply& reply, const RefreshDuelStatusResultHandler& onComplete);
    void WWWStartDuelRequestCompleted(const DuelReply& reply, const StartDuelResultHandler& onComplete);
    void WWWMarkDuelResultAsSeenRequestCompleted(const DuelReply& reply, DuelId duelId, const Outcome& onComplete);
    void WWWSendPendingResultRequestCompleted(const DuelReply& reply, const Completion& onComplete);
    engine::Routine StoreWhenTheRunIsSaved(Completion onComplete);

    // Takes in the reply to that duel's result, and says whether it settles the result.
    bool MergeResultReply(const DuelReply& reply, DuelId duelId);
    void StoreUnlessSeen(const Duel& duel);
    void AnnounceChange(DuelId duelId);
    void RefreshBadgeNumber();

    Duel::Table _duels;
    UserExtras::Table _userExtras;
    PendingResults _pendingResults;
    int _userId = 0;
    std::vector<int> _friends;
    int _lastBadgeNumber = 0;
    std::optional<DuelId> _currentlySendingResult;
    double _lastRefreshAllDuelsTime = 0;
    // Runs the requests.
    engine::Ref<ComponentMessageHelper> _relay;
    DuelManagerState _state = DuelManagerState::None;
    DuelResultCode _lastResultCode = DuelResultCode::None;
    std::string _lastServerMessage;
};

}  // namespace dashmere
