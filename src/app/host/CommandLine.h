#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/LaunchOptions.h"
#include "app/host/DeviceReport.h"
#include "app/host/WindowSize.h"

namespace CLI {
class App;
}

namespace dashmere {

// The frame of a program that hosts the game: the options that all of them have, and one clear line when it fails.
class CommandLine {
public:
    CommandLine(const std::string& program, const std::string& description, LaunchOptions& launch, WindowSize& size,
                DeviceReport& device);
    ~CommandLine();

    // For a program to add its own options.
    CLI::App& parser() { return *_parser; }

    // Reads the arguments and, unless they ask for help or the version, calls the program. Gives its exit status.
    int Run(int argumentCount, char** arguments, const std::function<void()>& program);

private:
    int Fail(const std::exception& failure, int status) const;

    std::unique_ptr<CLI::App> _parser;
};

}  // namespace dashmere
