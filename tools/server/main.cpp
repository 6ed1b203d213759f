#include <fmt/core.h>
#include <httplib.h>

#include <CLI/CLI.hpp>
#include <mutex>

#include "engine/base/BorrowedServices.h"
#include "engine/base/Services.h"
#include "engine/device/Config.h"
#include "engine/device/storage/FileSystem.h"
#include "server/LocalServer.h"

namespace dashmere::server {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr std::size_t LARGEST_REQUEST = 1 << 20;

// Every client of a developer's machine at once, with room for some that are slow to send.
constexpr std::size_t CONNECTIONS_AT_ONCE = 32;

// Returns the port; 0 asks for any that is free.
int Bind(httplib::Server& listener, int port) {
    // The library's own options would let a second server share a port that is taken.
    const auto reuseAddress = [](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    };
    socket_t listening = INVALID_SOCKET;
    listener.set_socket_options([&listening, reuseAddress](socket_t socket) {
        reuseAddress(socket);
        listening = socket;
    });
    const int bound = port == 0                               ? listener.bind_to_any_port(LOOPBACK)
                      : listener.bind_to_port(LOOPBACK, port) ? port
                                                              : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("port {} cannot be used", port));
    // The library keeps only a few connections waiting to be taken, and a client beyond them waits a second to try
    // again. Listening again makes room for all.
    listen(listening, SOMAXCONN);
    // The options outlive this call, and `listening` does not.
    listener.set_socket_options(reuseAddress);
    return bound;
}

// Runs until the process is ended. State is only ever replaced whole, so any moment will do for that.
// Each connection is read and answered on a thread of the pool, so that a client that is slow to send holds up nobody.
// The scripts take turns on the services, which keeps every change of the state whole.
void Listen(LocalServer& server, int port) {
    engine::Services& services = engine::Services::Current();
    std::mutex turns;
    std::string origin;
    const auto answer = [&](const httplib::Request& request, std::string body, httplib::Response& response) {
        const std::scoped_lock turn(turns);
        const engine::BorrowedServices borrowed(services);
        const engine::HttpResponse reply = server.Handle({.url = origin + request.target, .body = std::move(body)});
        response.status = reply.status;
        response.set_content(reply.body, "text/plain; charset=utf-8");
    };

    httplib::Server listener;
    listener.new_task_queue = [] { return new httplib::ThreadPool(CONNECTIONS_AT_ONCE); };
    listener.set_keep_alive_max_count(1);
    listener.set_payload_max_length(LARGEST_REQUEST);
    listener.Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
        answer(request, request.body, response);
    });
    // Read here, since the library would refuse a form of more than a few kilobytes. A body that is too large or cut
    // short has already been answered by the library, and goes to no script.
    listener.Post(
        ".*", [&](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
            std::string body;
            const bool isWhole = read([&body](const char* bytes, std::size_t size) {
                body.append(bytes, size);
                return true;
            });
            if (isWhole) answer(request, std::move(body), response);
        });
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
        engine::Config::Load();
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
