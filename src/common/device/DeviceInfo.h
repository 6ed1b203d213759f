#pragma once

#include <string>

#include "engine/base/Enum.h"

namespace dashmere {

// The class of the device, settled once, at the first use.
struct DeviceInfo {
    ENGINE_NESTED_ENUM(PerformanceLevel, Low, Medium, High);

    // Every tablet is classed as `iPad`; phones are `small`, `medium` or `large`.
    ENGINE_NESTED_ENUM(FormFactor, iPhone, iPad, small, medium, large, iPhone5);

    DeviceInfo();

    static const DeviceInfo& Instance();
    static bool isKindleDevice() { return false; }

    PerformanceLevel performanceLevel;
    std::string deviceModel;
    FormFactor formFactor;
    bool isHighres;
    float dpi;
};

}  // namespace dashmere
