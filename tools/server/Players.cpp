/*
 * Loads everybody from one JSON file, brings the invented people's results up to the present, and
 * finds, adds and messages players in memory. Changes last only once `Save` is called or the file
 * from `ToFile` is written. Without a readable file, `Open` starts a new one.
 */
#include "server/Players.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/text/Numbers.h"
#include "sandbox/People.h"
#include "server/LocalServer.h"

namespace dashmere::server {

// The names double as the JSON keys, and reading throws when one is missing. A field added here
// thus makes files stored before it unreadable, and they are set aside.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Player, userid, fbid, deviceToken, score, meters, games, rank, isSimulated, inbox)

namespace {

using engine::DateTime;

constexpr const char* STATE_FILE = "players.json";
constexpr std::size_t LARGEST_INBOX = 50;

// An invented person's best grows with the root of the games played since the server opened.
constexpr double PROGRESS_BY_PRACTICE = 0.01;
constexpr int POINTS_PER_METER = 12;

// Gives a pointer into the vector itself, so it holds only until the vector grows.
Player* Find(std::vector<Player>& players, const auto& value, auto Player::*field) {
    const auto found = std::ranges::find(players, value, field);
    return found == players.end() ? nullptr : &*found;
}

}  // namespace

// Nothing is taken from a file that cannot be read whole.
Players::Players(const LocalServer& server) : _server(server) {
    const bool isKnown = server.ReadState(STATE_FILE, [this](const std::string& stored) {
        const nlohmann::json state = nlohmann::json::parse(stored);
        // The right side is built in full before anything is assigned, so a failure leaves the
        // members as they were. Only `duelBookSave` may be missing, and is then 0.
        std::tie(_opened, _players, duelBookSave) =
            std::tuple(state.at("opened").get<DateTime>(), state.at("players").get<std::vector<Player>>(),
                       state.value("duelBookSave", std::uint64_t{0}));
    });
    if (!isKnown) Open();
    PlayForTheInvented();
}

// Nobody but the invented people, and nobody has logged in as them yet.
void Players::Open() {
    _opened = DateTime::UtcNow();
    for (const sandbox::Person& person : sandbox::PEOPLE) {
        Player& player = Add();
        player.fbid = person.id;
        player.isSimulated = true;
    }
    // Stored at once, or the next load would find no file and count the days from a new opening.
    Save();
}

void Players::PlayForTheInvented() {
    // A clock set back to before the opening counts as no days.
    const double days = std::max(0.0, (DateTime::UtcNow() - _opened).totalDays());
    for (const sandbox::Person& person : sandbox::PEOPLE) {
        Player* player = ByNetworkId(std::string(person.id));
        if (!player || !player->isSimulated) continue;
        player->games = engine::Saturate(person.gamesPerDay * days);
        // Worked out afresh from the games, not added to the last score: a best of 1000 after 100
        // games gives about 1100, and so 91 meters.
        player->score = engine::Saturate(person.bestScore * (1 + PROGRESS_BY_PRACTICE * std::sqrt(player->games)));
        player->meters = player->score / POINTS_PER_METER;
    }
}

void Players::Save() const {
    _server.WriteState({ToFile()});
}

StateFile Players::ToFile() const {
    const nlohmann::json state = {{"opened", _opened}, {"players", _players}, {"duelBookSave", duelBookSave}};
    // Bytes that are not valid UTF-8 are replaced, where the default would throw and fail the
    // save.
    return {STATE_FILE, state.dump(2, ' ', false, nlohmann::json::error_handler_t::replace)};
}

Player* Players::ById(int userid) {
    return Find(_players, userid, &Player::userid);
}

Player* Players::ByNetworkId(const std::string& fbid) {
    // Players without an id hold an empty one, so an empty text would otherwise find the first of
    // them.
    return fbid.empty() ? nullptr : Find(_players, fbid, &Player::fbid);
}

Player* Players::ByDeviceToken(const std::string& deviceToken) {
    return deviceToken.empty() ? nullptr : Find(_players, deviceToken, &Player::deviceToken);
}

Player& Players::Add() {
    // The size is read before the player is added: after 12 players the next is 13.
    return _players.emplace_back(Player{.userid = static_cast<int>(_players.size()) + 1});
}

void Players::Push(int userid, PushMessage message) {
    Player* player = ById(userid);
    if (!player || player->deviceToken.empty()) return;
    // A full inbox loses its oldest message to make room.
    if (player->inbox.size() >= LARGEST_INBOX) player->inbox.erase(player->inbox.begin());
    player->inbox.push_back(message);
    _pushed.push_back({userid, std::move(message)});
}

}  // namespace dashmere::server
