/*
 * Declares the options shared by the hosting programs and turns the outcome of a run into an exit
 * status. The constructor binds each option to the caller's structs, so parsing writes straight
 * into them, and an option that is left out keeps the default there. `Run` parses first and calls
 * the program only if that succeeds.
 */
#include "app/host/CommandLine.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <map>

#include "app/Version.h"
#include "engine/base/text/Numbers.h"

namespace dashmere {
namespace {

// Differs from `EXIT_FAILURE`, so that a caller can tell a mistyped argument from a program that
// failed.
constexpr int EXIT_BAD_USAGE = 2;

// The library's own check of a positive number would name the largest double, all 309 digits of it.
const CLI::Validator POSITIVE(
    [](const std::string& text) {
        // An empty string tells the library that the value is fine; any other text is the error to
        // show. Zero, negative numbers, infinity and NaN are refused, the last because it fails
        // the comparison with 0.
        const std::optional<float> number = engine::ParseFloat(text);
        return number && *number > 0 && std::isfinite(*number) ? ""
                                                               : fmt::format("Value {} is not a number above 0", text);
    },
    "POSITIVE");

void AddDeviceOptions(CLI::App& app, DeviceReport& device) {
    const std::map<std::string, engine::Platform> platforms{{"android", engine::Platform::Android},
                                                            {"iphone", engine::Platform::IPhone},
                                                            {"other", engine::Platform::Other}};
    app.add_option_function<float>(
           "--dpi", [&device](float dpi) { device.dpi = dpi; },
           "The screen's density: a picture of 6 inches or more across passes for a tablet")
        ->check(POSITIVE)
        ->type_name("N");
    // The transformer turns the word into its enum value before the callback gets it, so `iphone`
    // arrives as `Platform::IPhone`. Its own description is blanked, since the type name already
    // lists the words.
    app.add_option_function<engine::Platform>(
           "--platform", [&device](engine::Platform platform) { device.platform = platform; },
           "The system that the device says it runs")
        ->transform(CLI::CheckedTransformer(platforms).description(""))
        ->type_name("android|iphone|other");
}

}  // namespace

CommandLine::CommandLine(const std::string& program, const std::string& description, LaunchOptions& launch,
                         WindowSize& size, DeviceReport& device)
    : _parser(std::make_unique<CLI::App>(description, program)) {
    // The callbacks hold references to the caller's structs, which must therefore live until
    // parsing is over. A size that `WindowSize::Parse` refuses throws out of the parser and ends
    // in `Run` as bad usage.
    const auto setSize = [&size](const std::string& text) { size = WindowSize::Parse(text); };
    // Runs only when the option is given, so an unset `serverUrl` keeps the configured address
    // while an empty one is a choice of its own.
    const auto setServer = [&launch](const std::string& url) { launch.serverUrl = url; };

    CLI::App& app = *_parser;
    app.set_version_flag("--version", program + " " + Version());
    app.add_option_function<std::string>("--size", setSize, "The size of the window")->type_name("WxH");
    app.add_option("--data-dir", launch.dataFolder, "The folder of saves and preferences")->type_name("DIR");
    app.add_option("--config", launch.configFile, "Settings to lay over content/config.yaml")->type_name("FILE");
    app.add_option_function<std::string>("--server", setServer, "The game server's address; \"\" for none")
        ->type_name("URL");
    app.add_flag("--sandbox", launch.sandbox, "Simulate the store, the social network, push and adverts");
    app.add_option("--sandbox-player", launch.sandboxPlayer, "Who is logged in to the simulated services")
        ->type_name("NAME");
    app.add_flag("--developer", launch.developer, "Switch on the developer's menu and keys");
    app.add_flag("--verbose", launch.verbose, "Log everything, not only warnings and errors");
    AddDeviceOptions(app, device);
}

// Defined here because the header only declares `CLI::App`, and the `unique_ptr` needs the
// complete type to delete it.
CommandLine::~CommandLine() = default;

int CommandLine::Run(int argumentCount, char** arguments, const std::function<void()>& program) {
    try {
        _parser->parse(argumentCount, arguments);
    } catch (const CLI::Success& request) {
        return _parser->exit(request);
    } catch (const std::exception& failure) {
        return Fail(failure, EXIT_BAD_USAGE);
    }
    try {
        program();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        return Fail(failure, EXIT_FAILURE);
    }
}

int CommandLine::Fail(const std::exception& failure, int status) const {
    fmt::print(stderr, "{}: {}\n", _parser->get_name(), failure.what());
    return status;
}

}  // namespace dashmere
