#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/base/Services.h"
#include "engine/device/Analytics.h"

namespace dashmere {

// Keeps the analytics events of the running application, each as "Name" or "Name [Key=value] [Key=value]".
class RecordedAnalytics final : public engine::Analytics {
public:
    static RecordedAnalytics& Provide() { return engine::ProvideNew<Analytics, RecordedAnalytics>(); }

    void LogEvent(std::string_view name, const Parameters& parameters) override {
        std::string& event = events.emplace_back(name);
        for (const auto& [key, value] : parameters) event += fmt::format(" [{}={}]", key, value);
    }

    std::vector<std::string> events;
};

}  // namespace dashmere
