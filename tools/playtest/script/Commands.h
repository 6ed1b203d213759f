/*
 * Describes a script command as data, so that one table serves both running and help.
 */
#pragma once

#include <span>
#include <string_view>

#include "playtest/script/Call.h"

namespace dashmere::playtest {

struct Command {
    std::string_view name;
    std::string_view arguments;
    std::string_view purpose;
    // A plain pointer, so a lambda stored here cannot capture anything; what it needs comes
    // through the `Call`.
    void (*run)(Call&);
};

std::span<const Command> Commands();

}  // namespace dashmere::playtest
