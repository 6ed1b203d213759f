#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Services.h"
#include "profile/records/DZEventType.h"

namespace dashmere {

// The timed special events. Until they are provided, which must be before anyone subscribes, none ever runs.
class SpecialEvents {
public:
    virtual ~SpecialEvents() = default;

    static SpecialEvents& Instance() { return engine::Service<SpecialEvents>(); }

    virtual DZEventType ActiveEventType() const { return DZEventType::None; }

    // The value name of the character or board that the event is about; empty when it is about none.
    virtual std::string UnlockedElementNameForCurrentEvent() const { return {}; }

    engine::Event<> OnEventStarted;
    engine::Event<> OnEventFinished;
};

}  // namespace dashmere
