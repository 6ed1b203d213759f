/*
 * Registers players and their devices, keeps their scores, and passes messages between friends
 * through inboxes that the devices collect. Each signed script is a plain function on `Players`:
 * the handler loads the players, runs the function and saves them, so the functions themselves
 * never save. `TakeInbox` stands apart, as it is served unsigned and decides for itself whether to
 * save. Pokes, brags and announcements all go through `Players::Push`. The sandbox's profile
 * pictures are served here too and touch no state.
 */
#include <fmt/format.h>

#include <algorithm>

#include "common/Json.h"
#include "common/StringUtility.h"
#include "engine/assets/Content.h"
#include "engine/base/text/Numbers.h"
#include "profile/online/GameServer.h"
#include "sandbox/People.h"
#include "server/DuelBook.h"
#include "server/Players.h"
#include "server/scripts/Scripts.h"

namespace dashmere::server {
namespace {

using engine::EmptyItems;

// Text that is no number counts as 0. Negative numbers pass through, so callers that add the
// result must clamp it.
int Number(std::string_view text) {
    return engine::ParseInt(text).value_or(0);
}

std::vector<std::string> List(const Request& request, std::string_view field) {
    return engine::Split(request.Field(field), ';', EmptyItems::Drop);
}

std::string Signed(const engine::Form& values) {
    std::string reply, signedText;
    for (const auto& [key, value] : values) {
        reply += fmt::format("[{}]{}\n", key, value);
        // The checksum covers the values alone, run together without keys or separators in the
        // order they are written: 12 followed by 300 is signed as "12300".
        signedText += value;
    }
    return reply + "[checksum]" + GameServer::GetChecksum(signedText);
}

// A duel's save may have stored its book and not the players, and the first request that reads them sends what it
// left out, as the game asks for its messages long before it sends a duel request again.
Players ReadPlayers(const LocalServer& server) {
    Players players(server);
    DuelBook(server).SendWhatWasLost(players);
    return players;
}

std::string Results(const Player& player) {
    // `Friends` and `Scores` both end their rows with these four, so a change of order here
    // changes both replies.
    return fmt::format("{};{};{};{}", player.score, player.meters, player.games, player.rank);
}

std::string Unregister(Players& players, const Request& request) {
    // Only the tie to the device and the waiting messages go. The player's record and scores stay,
    // and an unknown token is ignored.
    if (Player* owner = players.ByDeviceToken(request.Field("devicetoken"))) {
        owner->deviceToken.clear();
        owner->inbox.clear();
    }
    return {};
}

// A player is known by their id on the social network, and without one by their device. The game takes the score that
// comes back for the player's best, so it is never lower than the one that was sent.
std::string Register(Players& players, const Request& request) {
    const std::string fbid = request.Field("fbid", LONGEST_NAME);
    const std::string token = request.Field("devicetoken", LONGEST_DEVICE_TOKEN);
    // Once an fbid is sent, the device plays no part in the lookup: an fbid not yet stored adds a
    // player, even on a device that already has one.
    Player* known = fbid.empty() ? players.ByDeviceToken(token) : players.ByNetworkId(fbid);
    Player& player = known ? *known : players.Add();
    // A simulated player becomes a real one on registering. The invented score is dropped first,
    // or the maximum below would hand it to the person as their own best.
    if (std::exchange(player.isSimulated, false)) player.score = player.meters = 0;
    // Takes the device from whoever held it, along with their inbox, so that their messages do not
    // reach its new player. This must come before the token is stored below, or the lookup could
    // find this player and empty their own inbox.
    if (player.deviceToken != token) Unregister(players, request);
    if (!fbid.empty()) player.fbid = fbid;
    player.deviceToken = token;
    // With 500 stored, a sent 300 leaves 500 and a sent 800 replaces it. The rank below has no
    // such rule: the latest one sent stands.
    player.score = std::max(player.score, Number(request.Field("score")));
    player.rank = Number(request.Field("rank"));
    return Signed({{"userid", std::to_string(player.userid)},
                   {"score", std::to_string(player.score)},
                   {"meters", std::to_string(player.meters)},
                   {"games", std::to_string(player.games)},
                   {"rank", std::to_string(player.rank)}});
}

std::string Friends(Players& players, const Request& request) {
    std::vector<std::string> rows;
    for (const std::string& fbid : List(request, "fblist")) {
        const Player* player = players.ByNetworkId(fbid);
        // Ids without a player are left out, so the reply can have fewer rows than were asked for.
        // The second field is always empty: "(12;;77;300;900;4;2)" is player 12 with fbid 77.
        if (player) rows.push_back(fmt::format("({};;{};{})", player->userid, fbid, Results(*player)));
    }
    return Signed({{"friendslist", engine::Join(rows, ";")}});
}

std::string Scores(Players& players, const Request& request) {
    std::vector<std::string> rows;
    for (const std::string& userid : List(request, "idlist")) {
        const Player* player = players.ById(Number(userid));
        if (player) rows.push_back(fmt::format("({};{})", player->userid, Results(*player)));
    }
    return Signed({{"scores", engine::Join(rows, ";")}});
}

std::string Report(Players& players, const Request& request) {
    if (Player* player = players.ById(Number(request.Field("userid")))) {
        player->score = std::max(player->score, Number(request.Field("score")));
        // The game sends how many games to add, not a total. Clamping at 0 keeps a negative number
        // from lowering the count.
        player->games = engine::SaturatingAdd(player->games, std::max(0, Number(request.Field("games"))));
    }
    return {};
}

std::string Poke(Players& players, const Request& request) {
    players.Push(Number(request.Field("friend")),
                 {"poke", request.Field("name", LONGEST_NAME) + " poked you. Time for a run!"});
    return {};
}

// Each of the listed friends hears the name by which they know the sender.
std::string TellFriends(Players& players, const Request& request, const std::string& type, const std::string& news) {
    constexpr std::string_view ON_GAME_SERVICE_ONLY = "2";
    const std::vector<std::string> userids = List(request, "useridlist"), relations = List(request, "relationlist");
    // The two lists are matched by position, and the surplus of the longer one is ignored. With
    // userids "5;9" and relations "2;1", player 5 hears the "gcname" and player 9 the "fbname".
    for (std::size_t i = 0; i < std::min(userids.size(), relations.size()); ++i) {
        const std::string name =
            request.Field(relations[i] == ON_GAME_SERVICE_ONLY ? "gcname" : "fbname", LONGEST_NAME);
        players.Push(Number(userids[i]), {type, fmt::format("{} {}", name, news)});
    }
    return {};
}

std::string Brag(Players& players, const Request& request) {
    const int score = Number(request.Field("newscore"));
    return TellFriends(players, request, "brag", fmt::format("just passed you with {} points!", score));
}

std::string Announce(Players& players, const Request& request) {
    return TellFriends(players, request, "announce", "has joined you on the harbour line!");
}

// The devices ask all the time, so nothing is saved unless a message came or went.
std::string TakeInbox(Players players, const Request& request) {
    Player* player = players.ByDeviceToken(request.Field("devicetoken"));
    if (!player) return {};
    std::string payloads;
    // `exchange` empties the inbox and the loop runs over what was in it, so messages not yet due
    // can be put back during the loop, in their old order.
    for (PushMessage& push : std::exchange(player->inbox, {})) {
        if (push.due <= engine::DateTime::UtcNow()) {
            payloads += Json::Write({{"title", "Dashmere"}, {"type", push.type}, {"message", push.message}}) + '\n';
        } else {
            player->inbox.push_back(std::move(push));
        }
    }
    // `pushed` covers messages that came in, such as those `ReadPlayers` sent again. An inbox
    // holding only messages not yet due causes no save.
    if (!payloads.empty() || !players.pushed().empty()) players.Save();
    return payloads;
}

}  // namespace

void AddSocialScripts(LocalServer& server) {
    const std::pair<const char*, std::string (*)(Players&, const Request&)> scripts[] = {
        {"/register2.php", Register}, {"/unregisterdevice.php", Unregister},
        {"/friends2.php", Friends},   {"/scores2.php", Scores},
        {"/report2.php", Report},     {"/poke.php", Poke},
        {"/brag.php", Brag},          {"/announce.php", Announce},
    };
    for (const auto& entry : scripts) {
        // The script's pointer is copied into the handler because the table is a local that is
        // gone when requests arrive. The server is held by reference and must outlive the handler.
        server.ServeSigned(entry.first, [&server, script = entry.second](const Request& request) {
            Players players = ReadPlayers(server);
            std::string reply = script(players, request);
            // Saved even after scripts that only read, since `ReadPlayers` may have added
            // messages. A script that throws never gets here, so its partial changes are not
            // stored.
            players.Save();
            return reply;
        });
    }

    // What the sandbox's push service and social network need of the web.
    server.Serve(sandbox::INBOX_PATH,
                 [&server](const Request& request) { return TakeInbox(ReadPlayers(server), request); });
    for (const sandbox::Person& person : sandbox::PEOPLE) {
        // `person` refers to the entry in `PEOPLE` itself, so the capture stays valid after the
        // loop ends.
        server.Serve(fmt::format("{}{}/picture", sandbox::GRAPH_PATH, person.id), [&person](const Request&) {
            return engine::Content::Instance().Read(fmt::format("art/textures/People/{}.png", person.id));
        });
    }
}

}  // namespace dashmere::server
