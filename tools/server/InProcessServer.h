#pragma once

#include "server/LocalServer.h"

namespace engine {
class ScriptedHttp;
}

namespace dashmere::server {

// The local server inside the running application: on its clock and with no sockets, so that a game against it plays
// out the same way every time. It is the only thing that the scripted network reaches.
class InProcessServer {
public:
    static constexpr const char* ADDRESS = "http://server.invalid";

    // Makes one as a service of the application, and gives the game its address.
    static InProcessServer& Attach(engine::ScriptedHttp& network, LocalServer::Options options);

    explicit InProcessServer(LocalServer::Options options) : server(std::move(options)) {}

    // A stopped server refuses every request, and keeps its state.
    void Start();
    void Stop();

    LocalServer server;

private:
    engine::ScriptedHttp* _network = nullptr;
};

}  // namespace dashmere::server
