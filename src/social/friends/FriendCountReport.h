#pragma once

#include <initializer_list>

#include "common/analytics/Flurry.h"
#include "engine/base/text/Text.h"

namespace dashmere {

// Tells the analytics how many friends there are, in brackets and at most once a day.
inline void ReportFriendCounts(const char* event, const char* names, std::initializer_list<std::size_t> counts) {
    if (!Flurry::ShouldLogDailyEvent(event)) return;
    std::vector<std::string> brackets;
    for (const std::size_t count : counts)
        brackets.push_back(Flurry::ConvertFriendCountToBracket(static_cast<int>(count)));
    Flurry::LogEventWithSeveralParameters(event, names, engine::Join(brackets, ";"));
}

}  // namespace dashmere
