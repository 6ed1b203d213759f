/*
 * Turns sessions and events into log lines; a subclass can override these calls, and callers reach
 * the service through `Instance`.
 */
#include "engine/device/Analytics.h"

#include "engine/base/Log.h"
#include "engine/base/Services.h"

namespace engine {

Analytics& Analytics::Instance() {
    return Service<Analytics>();
}

void Analytics::StartSession(std::string_view) {
    Log::Info("Analytics: session started");
}

void Analytics::EndSession() {
    Log::Info("Analytics: session ended");
}

// Parameters keep their order and duplicates: "win" with level 3 logs "Analytics: win [level: 3]".
void Analytics::LogEvent(std::string_view name, const Parameters& parameters) {
    std::string line = fmt::format("Analytics: {}", name);
    for (const auto& [key, value] : parameters) line += fmt::format(" [{}: {}]", key, value);
    Log::Info(line);
}

}  // namespace engine
