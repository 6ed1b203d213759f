#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The device's analytics service. This one, which serves unless another is provided, only writes to the log.
class Analytics {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~Analytics() = default;

    static Analytics& Instance();

    // A session that is started again within this time goes on as the same one.
    virtual void SetSessionContinuation([[maybe_unused]] int milliseconds) {}
    virtual void StartSession(std::string_view apiKey);
    virtual void EndSession();
    virtual void LogEvent(std::string_view name, const Parameters& parameters);
};

}  // namespace engine
