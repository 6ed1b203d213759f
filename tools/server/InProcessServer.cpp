#include "server/InProcessServer.h"

#include "engine/base/Services.h"
#include "engine/device/Config.h"
#include "engine/net/ScriptedHttp.h"

namespace dashmere::server {

InProcessServer& InProcessServer::Attach(engine::ScriptedHttp& network, LocalServer::Options options) {
    InProcessServer& attached = engine::ProvideNew<InProcessServer>(std::move(options));
    attached._network = &network;
    attached.Start();
    engine::Config::Set("server.url", ADDRESS);
    return attached;
}

void InProcessServer::Start() {
    _network->responder = [this](const engine::HttpRequest& request) { return server.Handle(request); };
}

void InProcessServer::Stop() {
    _network->responder = nullptr;
}

}  // namespace dashmere::server
