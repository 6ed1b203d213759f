#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace dashmere {

// What a host decides about one life of the game. After `Wire` it is also a service.
struct LaunchOptions {
    std::string dataFolder;

    // Settings to lay over content/config.yaml; empty for none.
    std::string configFile;

    // Replaces the configured address of the game server. An empty one means that there is no server.
    std::optional<std::string> serverUrl;

    std::uint64_t seed = 0;

    // Simulated store, social network, push and advert services answer, for the named player.
    bool sandbox = false;
    std::string sandboxPlayer;

    bool developer = false;
    bool verbose = false;
};

}  // namespace dashmere
