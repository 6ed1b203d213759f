/*
 * Sets up the environment, reads the options and prints the benchmark's figures as one line of
 * JSON, after the progress lines it prints on the way.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "app/host/CommandLine.h"
#include "benchmark/Benchmark.h"

int main(int argumentCount, char** arguments) {
    // Unless the environment says otherwise: the software renderer, in a window that no display holds to its pace.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The final 0 keeps a value that is already set.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);

    dashmere::playtest::Options options;
    bool playsAnHour = false;
    // The parser fills these variables by reference, so the callback below sees the parsed values.
    dashmere::CommandLine commandLine("benchmark", "Plays Dashmere by the bot, and prints its figures as JSON.",
                                      options.launch, options.size, options.device);
    commandLine.parser().add_option("--seed", options.launch.seed, "The seed of every random draw")->type_name("N");
    commandLine.parser().add_flag("--hour", playsAnHour, "Also play for an hour of the game's time");
    return commandLine.Run(argumentCount, arguments, [&] {
        fmt::print("{}\n", dashmere::benchmark::Benchmark(options).Run(playsAnHour).ToJson());
    });
}
