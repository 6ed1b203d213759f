#pragma once

#include <fmt/core.h>

#include <string_view>

#include "engine/base/Event.h"

namespace engine {

enum class LogLevel {
    Info,
    Warning,
    // An error that only says that a platform service is not there, as on a phone without it.
    ServiceAbsent,
    Error,
};

// The log goes to standard error. A single argument is written as it is; further ones fill the `{}` of the first.
class Log {
public:
    static void Write(LogLevel level, std::string_view message);

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void ServiceAbsent(std::string_view message) { Write(LogLevel::ServiceAbsent, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    template <class First, class... Rest>
    static void Info(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        Info(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }

    template <class First, class... Rest>
    static void Warning(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        Warning(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }

    template <class First, class... Rest>
    static void Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        Error(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }

    // The running application's log prints messages of this level and above; warnings unless told otherwise.
    static void SetPrintedLevel(LogLevel level);

    // Raised for every message of the running application, printed or not.
    static Event<LogLevel, std::string_view>& OnMessage();
};

}  // namespace engine
