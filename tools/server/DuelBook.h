#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/time/DateTime.h"
#include "server/Players.h"

namespace dashmere::server {

class LocalServer;
struct StateFile;

struct StoredDuel {
    static constexpr int NOT_RUN = -1;

    bool isFinished() const { return attackerResult != NOT_RUN && defenderResult != NOT_RUN; }
    bool isOpen() const { return !isFinished() && expires > engine::DateTime::UtcNow(); }
    bool Has(int userid) const { return userid == attacker || userid == defender; }
    int OpponentOf(int userid) const { return userid == attacker ? defender : attacker; }
    int ResultOf(int userid) const { return userid == attacker ? attackerResult : defenderResult; }
    int SeenFlagOf(int userid) const { return userid == attacker ? 1 : 2; }

    // Who has to run next, unless it is finished.
    int turn() const { return attackerResult == NOT_RUN ? attacker : defender; }

    // Whoever has the turn next gets the full time for it.
    void SetResult(int userid, int result);

    std::uint32_t id = 0;
    int rule = 0;
    int attacker = 0;
    int defender = 0;
    int attackerResult = NOT_RUN;
    int defenderResult = NOT_RUN;
    int flags = 0;
    engine::DateTime changed;
    engine::DateTime expires;
};

struct Avatar {
    int character = 0;
    int outfit = 0;
};

// All the duels that the server knows. A script makes one, changes it and saves it. Finished duels are kept, since the
// players' records are counted from them; unfinished ones are forgotten a week after they expire.
class DuelBook {
public:
    explicit DuelBook(const LocalServer& server);

    // The file that keeps it, for a script to store together with the others that it changes.
    StateFile ToFile() const;

    // Null when there is none. `Start` spoils what these gave.
    StoredDuel* ById(std::uint32_t id);
    StoredDuel* OpenBetween(int one, int other);

    // The rules take turns. It replaces any expired duel of the two.
    StoredDuel& Start(int attacker, int defender);

    std::vector<StoredDuel> duels;

    // By user id: their runners, and when an invented person last challenged them.
    std::map<int, Avatar> avatars;
    std::map<int, engine::DateTime> lastChallenged;

    // Its saves are counted, and each keeps the messages that went with it to the players' inboxes: the players' file
    // takes its place after the book's, so a kill between the two leaves the players one save behind, without them.
    std::uint64_t saves = 0;
    std::vector<Delivery> sent;

    // Puts the messages of its last save in the inboxes of players read a save behind it, and counts them level.
    void SendWhatWasLost(Players& players) const;

private:
    std::uint32_t _lastId = 0;
};

}  // namespace dashmere::server
