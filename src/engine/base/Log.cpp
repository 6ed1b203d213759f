/*
 * Prints messages from a chosen level up and hands every message to the subscribers, if there are
 * settings to hold them. Both the level and the subscribers live in one service, which Write only
 * looks up, while the two methods below it obtain it to change it.
 */
#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "engine/base/Services.h"

namespace engine {
namespace {

struct LogSettings {
    LogLevel printedLevel = LogLevel::Warning;
    Event<LogLevel, std::string_view> onMessage;
};

spdlog::level::level_enum PrintedAs(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return spdlog::level::info;
        // A service that the device lacks is to be expected there, so nothing has gone wrong.
        case LogLevel::Warning:
        case LogLevel::ServiceAbsent: return spdlog::level::warn;
        default: return spdlog::level::err;
    }
}

void Print(LogLevel level, std::string_view message) {
    // Made at the first printed message and shared by all later ones.
    static const auto printer = [] {
        auto logger = std::make_unique<spdlog::logger>("", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        logger->set_pattern("%^%l%$: %v");
        return logger;
    }();
    printer->log(PrintedAs(level), message);
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    const LogSettings* settings = FindService<LogSettings>();
    // Levels compare in the order they are declared, so a printed level of Warning lets
    // ServiceAbsent through as well. Without settings, Warning is the limit and there is nobody to
    // tell.
    if (level >= (settings ? settings->printedLevel : LogLevel::Warning)) Print(level, message);
    if (settings) settings->onMessage(level, message);
}

void Log::SetPrintedLevel(LogLevel level) {
    Service<LogSettings>().printedLevel = level;
}

Event<LogLevel, std::string_view>& Log::OnMessage() {
    return Service<LogSettings>().onMessage;
}

}  // namespace engine
