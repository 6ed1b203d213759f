#pragma once

#include "platform/Bridge.h"

namespace dashmere {

// Runs the routines of something that is no component, on a lasting object that is made when it is first needed.
class RoutineHost {
public:
    explicit RoutineHost(const char* objectName) : _objectName(objectName) {}

    void Start(engine::Routine routine) {
        if (!_runner) _runner = CreateBridge<engine::Component>(_objectName);
        _runner->Start(std::move(routine));
    }

private:
    const char* _objectName;
    engine::Ref<engine::Component> _runner;
};

}  // namespace dashmere
