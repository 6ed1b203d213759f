/*
 * Runs a script line by line against one session and produces the help text from the same command
 * table. A line becomes a `Call`, its first word picks the command, and the command reads the
 * rest. The first failure stops the script.
 */
#include "playtest/script/Script.h"

#include <fmt/core.h>

#include <algorithm>
#include <istream>
#include <stdexcept>

#include "engine/base/text/Text.h"
#include "playtest/Session.h"
#include "playtest/script/Commands.h"

namespace dashmere::playtest {
namespace {

// The length is given because a view made from the bare literal would end at the NUL and be empty.
constexpr std::string_view NUL("\0", 1);

// False when the script ends with this line.
bool RunLine(Session& session, const std::string& line, std::ostream& output) {
    if (line.find(NUL) != std::string::npos) throw std::runtime_error("a NUL byte is no part of any command");
    Call call(session, line, output);
    if (call.isAtEnd()) return true;
    const std::string name = call.Word();
    if (name.starts_with('#')) return true;

    const auto command = std::ranges::find(Commands(), name, &Command::name);
    if (command == Commands().end()) throw std::runtime_error("there is no such command");
    // The game can quit in the middle of a script, and commands after that have no running game to
    // act on.
    if (session.hasEnded()) throw std::runtime_error("the game has quit");
    command->run(call);
    // Surplus words come to light after the command has run, so "wait 5 6" waits five seconds and
    // then throws.
    if (!call.isAtEnd()) throw std::runtime_error(fmt::format("usage: {} {}", name, command->arguments));
    return name != "kill";
}

}  // namespace

void RunScript(Session& session, std::istream& script, const std::string& source, std::ostream& output) {
    std::string line;
    // Blank lines and comments are counted too, so the number matches the line in the script.
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            if (!RunLine(session, line, output)) return;
        } catch (const std::exception& failure) {
            const std::string shown = engine::ReplaceAll(line, NUL, "\\0");
            throw std::runtime_error(fmt::format("{}:{}: {}: {}", source, number, shown, failure.what()));
        }
    }
}

std::string DescribeCommands() {
    std::string text = "Commands:";
    for (const Command& command : Commands()) {
        // Name and arguments are joined first, so that the padding to 28 columns covers both and
        // the purposes line up.
        text += fmt::format("\n  {:<28}{}", fmt::format("{} {}", command.name, command.arguments), command.purpose);
    }
    return text;
}

}  // namespace dashmere::playtest
