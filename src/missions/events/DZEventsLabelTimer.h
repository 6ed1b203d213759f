#pragma once

#include "engine/scene/Component.h"

namespace dashmere {

// Writes the hours that are left of the event, or in its last hour the minutes, on the label of its object.
class DZEventsLabelTimer final : public engine::Component {
public:
    static void Describe(engine::Fields<DZEventsLabelTimer>& fields);

    static std::string TimeLeftText();

private:
    void OnEnable() override { Start(KeepRefreshing()); }
    void OnDisable() override { StopAllRoutines(); }

    engine::Routine KeepRefreshing();

    // In seconds.
    float _timespanToRefreshTimeLabel = 0;
};

}  // namespace dashmere
