#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/time/DateTime.h"
#include "server/StoredTime.h"

namespace dashmere::server {

class LocalServer;
struct StateFile;

// The longest texts that the server keeps, in bytes: far more than any real one needs. A name is also an id on the
// social network.
constexpr std::size_t LONGEST_DEVICE_TOKEN = 4096;
constexpr std::size_t LONGEST_NAME = 256;

// A push message that waits for its device to ask.
struct PushMessage {
    std::string type;
    std::string message;

    // UTC. It is not handed out before then.
    engine::DateTime due;
};

// A push message and the player whose inbox it went to.
struct Delivery {
    int userid = 0;
    PushMessage message;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PushMessage, type, message, due)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Delivery, userid, message)

struct Player {
    int userid = 0;
    std::string fbid;
    std::string deviceToken;
    int score = 0;
    int meters = 0;
    int games = 0;
    int rank = 0;

    // One of the invented people as whom nobody has logged in: the server plays for them.
    bool isSimulated = false;
    std::vector<PushMessage> inbox;
};

// Everybody that the server knows, as of now. A script makes one, changes it and saves it. The invented people have
// the user ids 1 to 12, in the order of `sandbox::PEOPLE`.
class Players {
public:
    explicit Players(const LocalServer& server);

    void Save() const;

    // What `Save` writes, for a script that stores it together with other files.
    StateFile ToFile() const;

    // Null when there is none, and for an empty text. `Add` spoils what these gave.
    Player* ById(int userid);
    Player* ByNetworkId(const std::string& fbid);
    Player* ByDeviceToken(const std::string& deviceToken);
    Player& Add();

    // It is lost unless they have a device that takes messages.
    void Push(int userid, PushMessage message);

    // What `Push` has put in an inbox since they were read.
    const std::vector<Delivery>& pushed() const { return _pushed; }

    // The number of the duel book's save that was stored with them.
    std::uint64_t duelBookSave = 0;

private:
    void Open();
    void PlayForTheInvented();

    const LocalServer& _server;
    engine::DateTime _opened;
    std::vector<Player> _players;
    std::vector<Delivery> _pushed;
};

}  // namespace dashmere::server
