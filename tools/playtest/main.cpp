/*
 * Ties the command line to a session: the parser fills variables that live in main, and Play then
 * boots the game, runs the script from a file or standard input and closes the game. The variables
 * are bound by reference, so they have to outlive the parser's run.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <sstream>

#include "app/host/CommandLine.h"
#include "engine/device/storage/FileSystem.h"
#include "playtest/Session.h"
#include "playtest/TemporaryFolder.h"
#include "playtest/script/Script.h"

namespace dashmere::playtest {
namespace {

void AddOptions(CLI::App& app, Options& options, std::string& scriptFile) {
    app.add_option("SCRIPT", scriptFile, "The commands, one a line; standard input when left out");
    app.add_option("--seed", options.launch.seed, "The seed of every random draw")->type_name("N");
    app.add_option("--clock", options.clock, "The local date and time at the start")->capture_default_str();
    app.add_option("--fps", options.framesPerSecond, "Frames a second")
        ->check(CLI::Range(10, 1000))
        ->capture_default_str();
    // Each --profile takes one value. Otherwise "--profile A=1 game.txt" would take the script's
    // name as a second change.
    app.add_option("--profile", options.profile, "Sets a saved key, or a power-up's amount, before the start")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
    auto* localServer = app.add_flag("--local-server", options.localServer, "Runs the local server on the same clock");
    // The other option is looked up by name, so --server has to be on the parser before this call.
    localServer->excludes("--server");
    app.add_option("--online-settings", options.onlineSettingsFile, "The online settings that the local server gives")
        ->check(CLI::ExistingFile)
        ->excludes("--server");
    app.footer(DescribeCommands());
}

void Play(Options options, const std::string& scriptFile) {
    std::istringstream file(scriptFile.empty() ? "" : engine::DiskFileSystem().Read(scriptFile));
    // Declared before the session and so destroyed after it: the folder goes only when the game
    // that uses it is gone. It stays empty when a data folder was given.
    std::optional<TemporaryFolder> temporary;
    if (options.launch.dataFolder.empty()) options.launch.dataFolder = temporary.emplace().path();

    Session session(options);
    RunScript(session, scriptFile.empty() ? std::cin : file, scriptFile.empty() ? "stdin" : scriptFile, std::cout);
    // An exception from the script skips this, and the session then ends without closing the game.
    session.Close();
}

}  // namespace
}  // namespace dashmere::playtest

int main(int argumentCount, char** arguments) {
    using namespace dashmere::playtest;

    Options options;
    std::string scriptFile;
    dashmere::CommandLine commandLine("playtest", "Plays Dashmere by script, with no display, on a simulated clock.",
                                      options.launch, options.size, options.device);
    AddOptions(commandLine.parser(), options, scriptFile);
    return commandLine.Run(argumentCount, arguments, [&] { Play(options, scriptFile); });
}
