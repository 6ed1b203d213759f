#include <fmt/core.h>
#include <malloc.h>

#include <CLI/CLI.hpp>

#include "engine/base/Services.h"
#include "engine/device/Config.h"
#include "engine/device/storage/FileSystem.h"
#include "server/Listener.h"

namespace dashmere::server {
namespace {

constexpr int EXIT_BAD_USAGE = 2;

// The scripts take turns, each on whichever worker took its connection. With an arena of its own, every worker would
// keep as much as the largest state took it to read; sharing one, each script reuses what the one before it freed.
void ShareOneArena() {
    mallopt(M_ARENA_MAX, 1);
}

// One line, as the game gives.
int Fail(const std::exception& failure, int status) {
    fmt::print(stderr, "dashmere-server: {}\n", failure.what());
    return status;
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
    try {
        commandLine.parse(argumentCount, arguments);
    } catch (const CLI::Success& request) {
        return commandLine.exit(request);
    } catch (const CLI::ParseError& failure) {
        return Fail(failure, EXIT_BAD_USAGE);
    }

    ShareOneArena();
    try {
        engine::Services services;
        engine::Config::Load();
        if (!configFile.empty()) {
            engine::Config::Overlay(engine::Value::Parse(engine::FileSystem::Instance().Read(configFile), configFile));
        }
        LocalServer server(options);
        Listen(server, port);
    } catch (const std::exception& failure) {
        return Fail(failure, EXIT_FAILURE);
    }
}
