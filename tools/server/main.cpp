#include <fmt/core.h>
#include <httplib.h>

#include <CLI/CLI.hpp>

#include "engine/base/Services.h"
#include "engine/device/Config.h"
#include "engine/device/storage/FileSystem.h"
#include "server/LocalServer.h"

namespace dashmere::server {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr std::size_t LARGEST_REQUEST = 1 << 20;

// Answers one connection at a time on the listening thread, which is the one that has the services.
class SameThread final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override {}
};

// Returns the port; 0 asks for any that is free.
int Bind(httplib::Server& listener, int port) {
    // The library's own options would let a second server share a port that is taken.
    listener.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
    const int bound = port == 0                               ? listener.bind_to_any_port(LOOPBACK)
                      : listener.bind_to_port(LOOPBACK, port) ? port
                                                              : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("port {} cannot be used", port));
    return bound;
}

// Runs until the process is ended. State is only ever replaced whole, so any moment will do for that.
void Listen(LocalServer& server, int port) {
    std::string origin;
    const auto answer = [&](const httplib::Request& request, httplib::Response& response) {
        const engine::HttpResponse reply = server.Handle({.url = origin + request.target, .body = request.body});
        response.status = reply.status;
        response.set_content(reply.body, "text/plain; charset=utf-8");
    };

    httplib::Server listener;
    listener.new_task_queue = [] { return new SameThread; };
    listener.set_keep_alive_max_count(1);
    listener.set_payload_max_length(LARGEST_REQUEST);
    listener.Get(".*", answer).Post(".*", answer);
    origin = fmt::format("http://{}:{}", LOOPBACK, Bind(listener, port));
    fmt::print("{}\n", origin);
    std::fflush(stdout);
    listener.listen_after_bind();
}

}  // namespace
}  // namespace dashmere::server

int main(int argumentCount, char** arguments) {
    using namespace dashmere::server;

    LocalServer::Options options;
    std::string configFile;
    int port = 0;
    CLI::App commandLine("A stand-in for Dashmere's game server, for this machine only. It prints its address.");
    commandLine.add_option("--state", options.stateFolder, "The folder for what it remembers")
        ->type_name("DIR")
        ->required();
    commandLine.add_option("--port", port, "The port; any free one unless given")->check(CLI::Range(0, 65535));
    commandLine.add_option("--online-settings", options.onlineSettingsFile, "The online settings to give")
        ->check(CLI::ExistingFile);
    commandLine.add_option("--config", configFile, "Settings to lay over content/config.yaml")
        ->check(CLI::ExistingFile);
    CLI11_PARSE(commandLine, argumentCount, arguments);

    try {
        engine::Services services;
        if (!configFile.empty()) {
            engine::Config::Overlay(engine::Value::Parse(engine::FileSystem::Instance().Read(configFile), configFile));
        }
        LocalServer server(options);
        Listen(server, port);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "dashmere-server: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
