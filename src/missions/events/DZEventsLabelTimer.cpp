/*
 * Keeps a label showing the time left of the event, rewriting it at a set interval from when the
 * component is enabled until it is disabled.
 */
#include "missions/events/DZEventsLabelTimer.h"

#include "engine/base/time/DateTime.h"
#include "engine/widgets/Label.h"
#include "missions/events/DZEventsManager.h"
#include "profile/text/Strings.h"

namespace dashmere {

ENGINE_COMPONENT(DZEventsLabelTimer);

void DZEventsLabelTimer::Describe(engine::Fields<DZEventsLabelTimer>& fields) {
    fields.Required("timespanToRefreshTimeLabel", &DZEventsLabelTimer::_timespanToRefreshTimeLabel);
}

std::string DZEventsLabelTimer::TimeLeftText() {
    using enum StringID;
    // Only counts above 1 take the plural, so 0 reads as singular, which is also the text when no
    // event runs.
    const auto text = [](int count, StringID singular, StringID plural) {
        return Strings::Format(EVENTS_POPUP_BTN_TIMELEFT, count, Strings::Get(count > 1 ? plural : singular));
    };
    const auto left = engine::TimeSpan::FromSeconds(static_cast<double>(DZEventsManager::TimeLeftInSeconds()));
    // 600 seconds give no whole hour and show as 10 minutes.
    const int hours = engine::Saturate(left.totalHours());
    return hours >= 1 ? text(hours, HOUR_ABREVIATED_SINGULAR, HOUR_ABREVIATED_PLURAL)
                      : text(left.minutes(), MINUTE_ABREVIATED_SINGULAR, MINUTE_ABREVIATED_PLURAL);
}

engine::Routine DZEventsLabelTimer::KeepRefreshing() {
    const auto label = GetComponent<engine::Label>();
    if (!label) engine::Log::Error("DZEventsLabelTimer belongs on a label: {}", object().Path());
    // Tested again after each wait; without a label the routine ends here.
    while (label) {
        label->SetText(TimeLeftText());
        co_await engine::Seconds(_timespanToRefreshTimeLabel);
    }
}

}  // namespace dashmere
