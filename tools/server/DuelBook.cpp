/*
 * Keeps the duels in memory and turns them into a state file and back. A duel starts with the
 * attacker's turn, and `SetResult` stores a result and restarts the deadline. The constructor
 * restores the book and drops unfinished duels that are long expired. `SendWhatWasLost` then
 * compares save counts to see whether the players' inboxes are behind the book.
 */
#include "server/DuelBook.h"

#include <algorithm>

#include "server/LocalServer.h"
#include "server/StoredTime.h"

namespace dashmere::server {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StoredDuel, id, rule, attacker, defender, attackerResult, defenderResult, flags,
                                   changed, expires)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Avatar, character, outfit)

namespace {

using engine::DateTime;

constexpr const char* STATE_FILE = "duels.json";
constexpr int RULE_COUNT = 3;
constexpr double DAYS_FOR_A_TURN = 3;

// A result that was run in time may be late on its way.
constexpr double DAYS_OF_GRACE = 7;

void BeginTurn(StoredDuel& duel) {
    duel.changed = DateTime::UtcNow();
    duel.expires = duel.changed.AddDays(DAYS_FOR_A_TURN);
}

}  // namespace

void StoredDuel::SetResult(int userid, int result) {
    (userid == attacker ? attackerResult : defenderResult) = result;
    // This happens after the second result too, so `changed` then tells when the duel was
    // finished.
    BeginTurn(*this);
}

// Nothing is taken from a file that cannot be read whole.
DuelBook::DuelBook(const LocalServer& server) {
    server.ReadState(STATE_FILE, [this](const std::string& stored) {
        const nlohmann::json state = nlohmann::json::parse(stored);
        // The right side is built in full before anything is assigned, so a missing key or a wrong
        // type throws with the members untouched. `saves` and `sent` have defaults, so a file
        // without them can still be read.
        std::tie(_lastId, duels, avatars, lastChallenged, saves, sent) = std::tuple(
            state.at("lastId").get<std::uint32_t>(), state.at("duels").get<std::vector<StoredDuel>>(),
            state.at("avatars").get<std::map<int, Avatar>>(), state.at("lastChallenged").get<std::map<int, DateTime>>(),
            state.value("saves", std::uint64_t{0}), state.value("sent", std::vector<Delivery>{}));
    });
    // A turn that begins on day 0 expires on day 3, and the duel is dropped once day 10 has
    // passed.
    std::erase_if(duels, [](const StoredDuel& duel) {
        return !duel.isFinished() && duel.expires.AddDays(DAYS_OF_GRACE) < DateTime::UtcNow();
    });
}

StateFile DuelBook::ToFile() const {
    // These keys must match those that the constructor reads.
    const nlohmann::json state = {{"lastId", _lastId},  {"duels", duels},
                                  {"avatars", avatars}, {"lastChallenged", lastChallenged},
                                  {"saves", saves},     {"sent", sent}};
    // The messages that it keeps hold names as the game sent them, which need not be valid text.
    return {STATE_FILE, state.dump(2, ' ', false, nlohmann::json::error_handler_t::replace)};
}

void DuelBook::SendWhatWasLost(Players& players) const {
    // Equal counts mean that the players' file holds this save's messages already. Setting the
    // count below keeps a second call from pushing them again.
    if (players.duelBookSave == saves) return;
    for (const Delivery& lost : sent) players.Push(lost.userid, lost.message);
    players.duelBookSave = saves;
}

StoredDuel* DuelBook::ById(std::uint32_t id) {
    const auto found = std::ranges::find(duels, id, &StoredDuel::id);
    return found == duels.end() ? nullptr : &*found;
}

StoredDuel* DuelBook::OpenBetween(int one, int other) {
    // It does not matter which of the two attacked. Finished and expired duels do not count.
    const auto found = std::ranges::find_if(
        duels, [&](const StoredDuel& duel) { return duel.isOpen() && duel.Has(one) && duel.Has(other); });
    return found == duels.end() ? nullptr : &*found;
}

StoredDuel& DuelBook::Start(int attacker, int defender) {
    // This removes unfinished duels of the two even if they are still open, so a caller who wants
    // to keep one asks `OpenBetween` first.
    std::erase_if(
        duels, [&](const StoredDuel& duel) { return !duel.isFinished() && duel.Has(attacker) && duel.Has(defender); });
    StoredDuel& duel = duels.emplace_back();
    duel.id = ++_lastId;
    // The ids 1, 2, 3 and 4 give the rules 1, 2, 0 and 1. The last id is saved with the book, so
    // the cycle goes on after a restart.
    duel.rule = static_cast<int>(duel.id % RULE_COUNT);
    duel.attacker = attacker;
    duel.defender = defender;
    BeginTurn(duel);
    return duel;
}

}  // namespace dashmere::server
