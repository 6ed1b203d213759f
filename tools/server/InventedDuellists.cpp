/*
 * Plays the part of simulated players in the duel book. `Challenge` opens duels against a real
 * player, `PromiseRun` queues the news of a run to come, and `CatchUp` makes that run once its
 * time has passed. The book holds the state, and results follow from the duel's id and the
 * runner's score, so nothing about a pending run is stored here.
 */
#include "server/InventedDuellists.h"

#include <algorithm>
#include <cmath>

#include "engine/base/maths/Random.h"
#include "engine/base/text/Numbers.h"
#include "profile/catalogues/Characters.h"
#include "server/Players.h"

namespace dashmere::server {
namespace {

using engine::DateTime;

constexpr double SECONDS_TO_ANSWER = 45;

// They match the player's result in every so many duels, so that a draw can be seen.
constexpr std::uint32_t DRAW_PERIOD = 4;

struct Opening {
    bool hasRun;
    double hoursLeft;
};

// An ordinary challenge, one about to expire, one still to be run, and one that expires within minutes.
constexpr Opening OPENINGS[] = {{true, 72}, {true, 3}, {false, 72}, {true, 0.05}};

DateTime RunTime(const StoredDuel& duel) {
    // `changed` is set when a turn begins, so a turn that begins at 12:00:00 is run from 12:00:45
    // on.
    return duel.changed.AddSeconds(SECONDS_TO_ANSWER);
}

}  // namespace

bool InventedDuellists::IsInvented(int userid) const {
    const Player* player = _players.ById(userid);
    return player && player->isSimulated;
}

void InventedDuellists::CatchUp() {
    for (StoredDuel& duel : _book.duels) {
        // `turn` names the defender even for a finished duel, so that has to be ruled out first.
        if (!duel.isFinished() && IsInvented(duel.turn()) && RunTime(duel) <= DateTime::UtcNow()) Run(duel);
    }
}

// The better their best score, the longer their stretches.
void InventedDuellists::Run(StoredDuel& duel) {
    // This is read before `SetResult`, which passes the turn on. The runner must be a known
    // player, which both callers make sure of through `IsInvented`.
    const int runner = duel.turn();
    // Just the defender can draw, since the attacker runs before there is a result to match. It
    // happens in duels 4, 8, 12 and so on.
    const bool draws = runner == duel.defender && duel.id % DRAW_PERIOD == 0;
    // The id is the seed, so a duel gets the same form whenever it is run. With a score of 10,000,
    // whose root is 100, the result lies between 100 and 400.
    const double form = engine::RandomGenerator(duel.id).Range(1.0f, 4.0f);
    duel.SetResult(runner,
                   draws ? duel.attackerResult : engine::Saturate(form * std::sqrt(_players.ById(runner)->score)));
}

void InventedDuellists::Challenge(int userid, std::vector<int> friends) {
    const DateTime now = DateTime::UtcNow();
    // This must be noted before the time is stored below, which makes the player known.
    const bool isNew = !_book.lastChallenged.contains(userid);
    if (!isNew && now < _book.lastChallenged[userid].AddDays(1)) return;
    std::erase_if(friends, [&](int id) { return !IsInvented(id) || _book.OpenBetween(id, userid); });
    // The day is not used up when nobody is free to challenge, so a later call can try again.
    if (friends.empty()) return;
    _book.lastChallenged[userid] = now;

    engine::RandomGenerator chance(_book.duels.size());
    for (const Opening& opening : OPENINGS) {
        const auto challenger = friends.begin() + chance.Range(0, static_cast<int>(friends.size()));
        StoredDuel& duel = _book.Start(*challenger, userid);
        // A friend is taken out once used, so the openings come from different people and `Start`
        // does not replace a duel made a moment ago.
        friends.erase(challenger);
        opening.hasRun ? Run(duel) : PromiseRun(duel);
        // This comes last because `Start` and `Run` both set the usual deadline. An opening of
        // 0.05 hours leaves three minutes.
        duel.expires = now.AddHours(opening.hoursLeft);
        // A new player goes through the openings until friends run out; others get just the first.
        if (!isNew || friends.empty()) break;
    }
}

void InventedDuellists::PromiseRun(const StoredDuel& duel) {
    if (duel.isFinished() || !IsInvented(duel.turn())) return;
    // The message carries the same time from which `CatchUp` makes the run.
    _players.Push(duel.OpponentOf(duel.turn()),
                  {"duel" + std::to_string(duel.id), "A friend has run your duel!", RunTime(duel)});
}

Avatar InventedDuellists::AvatarOf(int userid) const {
    constexpr int STRIDE = 7;
    const auto runnerCount = static_cast<int>(engine::ValuesOf<Characters::CharacterType>().size());
    // The runner follows from the id, so it needs no storing. With 8 runners, id 5 would give 35 %
    // 8 = 3.
    if (IsInvented(userid)) return {userid * STRIDE % runnerCount, 0};
    return _book.avatars.contains(userid) ? _book.avatars.at(userid) : Avatar{};
}

}  // namespace dashmere::server
