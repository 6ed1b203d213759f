#pragma once

#include <optional>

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

    // `Slow` takes some seconds over each request in turn, and `Malformed` loses the second half of every reply.
    enum class Fault { None, Slow, Silent, Malformed, WronglySigned };

    // Makes one as a service of the application, and gives the game its address.
    static InProcessServer& Attach(engine::ScriptedHttp& network, LocalServer::Options options);

    explicit InProcessServer(LocalServer::Options options) : server(std::move(options)) {}

    // A stopped server refuses every request, and keeps its state.
    void Start();
    void Stop();

    LocalServer server;
    Fault fault = Fault::None;

private:
    std::optional<engine::HttpResponse> Answer(const engine::HttpRequest& request);
    bool IsStillWorking();

    engine::ScriptedHttp* _network = nullptr;
    std::optional<double> _workingUntil;
};

}  // namespace dashmere::server
