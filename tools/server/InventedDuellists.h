#pragma once

#include "server/DuelBook.h"

namespace dashmere::server {

class Players;

// The duels of the invented people as whom nobody has logged in: they start some, and answer all.
class InventedDuellists {
public:
    InventedDuellists(DuelBook& book, Players& players) : _book(book), _players(players) {}

    // Plays the runs whose time has come.
    void CatchUp();

    // A player who is new to duels finds one in each state. From then on a friend challenges them once a day.
    void Challenge(int userid, std::vector<int> friends);

    // If the turn has gone to one of them, has the other side told once the run is made.
    void PromiseRun(const StoredDuel& duel);

    Avatar AvatarOf(int userid) const;

private:
    bool IsInvented(int userid) const;
    void Run(StoredDuel& duel);

    DuelBook& _book;
    Players& _players;
};

}  // namespace dashmere::server
