#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "common/Utility.h"
#include "engine/base/text/Numbers.h"
#include "engine/base/text/Text.h"
#include "engine/device/Config.h"
#include "server/InventedDuellists.h"
#include "server/Players.h"
#include "server/scripts/Scripts.h"

namespace dashmere::server {
namespace {

using engine::DateTime;

const engine::Setting DUELS_OFFLINE_MESSAGE("localServer.duelsOfflineMessage");
const engine::Setting OLDEST_DUELS_VERSION("localServer.oldestDuelsVersion");

enum Code {
    SUCCESS,
    DUEL_CREATED,
    DUEL_ALREADY_IN_PROGRESS,
    RESULT_ACCEPTED,
    RESULT_ALREADY_SET,
    DUEL_NOT_FOUND,
    SERVER_OFFLINE,
    VERSION_TOO_OLD
};

std::string Reply(Code code) {
    return fmt::format("[resultcode]{}\n", static_cast<int>(code));
}

std::string DuelText(const StoredDuel& duel) {
    return fmt::format("{};{};{};{};{};{};{};{}", duel.id, duel.rule, duel.attacker, duel.defender, duel.attackerResult,
                       duel.defenderResult, engine::FloorToInt((duel.expires - DateTime::UtcNow()).totalSeconds()),
                       duel.flags);
}

std::string Reply(Code code, const StoredDuel& duel) {
    return Reply(code) + "[duel]" + DuelText(duel) + '\n';
}

// While the setting holds a message, the duels are closed and every duel request is answered with it.
std::optional<std::string> OfflineReply() {
    const std::string message = engine::Config::Text(DUELS_OFFLINE_MESSAGE);
    if (message.empty()) return std::nullopt;
    return Reply(SERVER_OFFLINE) + "[servermessage]" + message + '\n';
}

// A version that cannot be read is older than any.
bool IsTooOld(const std::string& version) {
    const std::string oldest = engine::Config::Text(OLDEST_DUELS_VERSION);
    try {
        return !oldest.empty() && Utility::CompareVersions(version, oldest) < 0;
    } catch (const std::invalid_argument&) {
        return true;
    }
}

// An expired duel stays with the player whose turn it was, who may still have its result to send.
bool IsListedFor(const StoredDuel& duel, int userid) {
    if (duel.isFinished()) return (duel.flags & duel.SeenFlagOf(userid)) == 0;
    return duel.isOpen() || duel.turn() == userid;
}

struct Tally {
    void Add(int ownResult, int otherResult) {
        ++(ownResult > otherResult ? wins : ownResult < otherResult ? losses : draws);
    }

    int wins = 0;
    int losses = 0;
    int draws = 0;
};

// One request, and the state that it works on.
class DuelScripts {
public:
    DuelScripts(const LocalServer& server, const Request& request)
        : _server(server), _request(request), _book(server), _players(server) {
        _book.SendWhatWasLost(_players);
        _invented.CatchUp();
    }

    // Both or neither, so that a request that fails leaves no duel without the messages that tell of it. The book
    // goes first, with the messages, so that a kill between the two is mended by the next request. Those that the
    // book sent again go with this save, which may be cut short in turn.
    void Save() {
        _book.sent = _players.pushed();
        _players.duelBookSave = ++_book.saves;
        _server.WriteState({_book.ToFile(), _players.ToFile()});
    }

    std::string Status() {
        const int userid = Number("userid");
        if (!_players.ById(userid)) return Reply(DUEL_NOT_FOUND);
        const std::vector<int> friends = Numbers("idlist");
        _invented.Challenge(userid, friends);

        std::vector<std::string> duels, records;
        for (const StoredDuel& duel : _book.duels) {
            const bool isWithAFriend = duel.Has(userid) && std::ranges::count(friends, duel.OpponentOf(userid)) > 0;
            if (isWithAFriend && IsAskedFor(duel, userid)) duels.push_back('(' + DuelText(duel) + ')');
        }
        for (const int friendId : friends) records.push_back('(' + RecordText(friendId, userid) + ')');
        return Reply(SUCCESS) +
               fmt::format("[duelslist]{}\n[friendslist]{}\n", engine::Join(duels, ";"), engine::Join(records, ";"));
    }

    // A version that is too old starts no duel. Its result is still taken, so that no run is lost.
    std::string Duel() {
        if (!_request.Field("duelid").empty()) return TakeResult();
        return IsTooOld(_request.Field("version")) ? Reply(VERSION_TOO_OLD) : Start();
    }

    // A duel whose result is still on its way has nothing to be seen.
    std::string Finish() {
        StoredDuel* duel = SendersDuel();
        if (!duel) return Reply(DUEL_NOT_FOUND);
        if (!duel->isFinished()) return Reply(DUEL_ALREADY_IN_PROGRESS);
        duel->flags |= duel->SeenFlagOf(Sender());
        return Reply(SUCCESS);
    }

    std::string SetAvatar() {
        const int userid = Number("userid");
        if (_players.ById(userid)) _book.avatars[userid] = {Number("character"), Number("charactertheme")};
        return Reply(SUCCESS);
    }

private:
    int Number(std::string_view field) const { return engine::ParseInt(_request.Field(field)).value_or(0); }

    std::vector<int> Numbers(std::string_view field) const {
        std::vector<int> numbers;
        for (const std::string& item : engine::Split(_request.Field(field), ';')) {
            if (const std::optional<int> number = engine::ParseInt(item)) numbers.push_back(*number);
        }
        return numbers;
    }

    bool SenderAttacks() const { return !_request.Field("attacker").empty(); }
    int Sender() const { return Number(SenderAttacks() ? "attacker" : "defender"); }

    // Null unless the sender has the role in it that they claim.
    StoredDuel* SendersDuel() {
        StoredDuel* duel = _book.ById(engine::ParseUInt(_request.Field("duelid")).value_or(0));
        return duel && Sender() == (SenderAttacks() ? duel->attacker : duel->defender) ? duel : nullptr;
    }

    bool IsAskedFor(const StoredDuel& duel, int userid) const {
        const std::vector<int> ids = Numbers("duelid");
        if (!ids.empty()) return std::ranges::count(ids, static_cast<int>(duel.id)) > 0;
        if (_request.Field("recentonly") == "true") return duel.changed.AddDays(1) > DateTime::UtcNow();
        return IsListedFor(duel, userid);
    }

    std::string Start() {
        const int attacker = Number("attacker"), defender = Number("defender");
        if (attacker == defender || !_players.ById(attacker) || !_players.ById(defender)) return Reply(DUEL_NOT_FOUND);
        if (const StoredDuel* open = _book.OpenBetween(attacker, defender))
            return Reply(DUEL_ALREADY_IN_PROGRESS, *open);
        return Reply(DUEL_CREATED, _book.Start(attacker, defender));
    }

    // Only a player's first result counts, so the game may send one again when it has missed the reply.
    std::string TakeResult() {
        StoredDuel* duel = SendersDuel();
        if (!duel) return Reply(DUEL_NOT_FOUND);
        const int opponent = duel->OpponentOf(Sender());
        const bool isFirst = duel->ResultOf(Sender()) == StoredDuel::NOT_RUN;
        if (isFirst) {
            duel->SetResult(Sender(), std::max(0, Number("result")));
            const char* news = duel->isFinished() ? " has answered your duel!" : " challenges you to a duel!";
            _players.Push(opponent, {"duel" + std::to_string(duel->id), _request.Field("name", LONGEST_NAME) + news});
            _invented.PromiseRun(*duel);
        }
        const Code code = IsTooOld(_request.Field("version")) ? VERSION_TOO_OLD
                          : isFirst                           ? RESULT_ACCEPTED
                                                              : RESULT_ALREADY_SET;
        return Reply(code, *duel) + "[opponent]" + RecordText(opponent, Sender());
    }

    std::string RecordText(int friendId, int askerId) const {
        Tally againstAsker, total;
        for (const StoredDuel& duel : _book.duels) {
            if (!duel.isFinished() || !duel.Has(friendId)) continue;
            const int opponent = duel.OpponentOf(friendId);
            total.Add(duel.ResultOf(friendId), duel.ResultOf(opponent));
            if (opponent == askerId) againstAsker.Add(duel.ResultOf(friendId), duel.ResultOf(opponent));
        }
        const Avatar avatar = _invented.AvatarOf(friendId);
        return fmt::format("{};{};{};{};{};{};{};{};{}", friendId, againstAsker.wins, againstAsker.losses,
                           againstAsker.draws, avatar.character, avatar.outfit, total.wins, total.losses, total.draws);
    }

    const LocalServer& _server;
    const Request& _request;
    DuelBook _book;
    Players _players;
    InventedDuellists _invented{_book, _players};
};

}  // namespace

void AddDuelScripts(LocalServer& server) {
    const std::pair<const char*, std::string (DuelScripts::*)()> scripts[] = {
        {"/duelstatus.php", &DuelScripts::Status},
        {"/duel.php", &DuelScripts::Duel},
        {"/duelfinish.php", &DuelScripts::Finish},
        {"/avatar.php", &DuelScripts::SetAvatar},
    };
    for (const auto& entry : scripts) {
        server.ServeSigned(entry.first, [&server, script = entry.second](const Request& request) {
            if (const auto offline = OfflineReply()) return *offline;
            DuelScripts state(server, request);
            std::string reply = (state.*script)();
            state.Save();
            return reply;
        });
    }
}

}  // namespace dashmere::server
