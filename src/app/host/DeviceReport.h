#pragma once

#include <optional>

#include "engine/device/Device.h"

namespace dashmere {

// What a host's device says of itself where its command line says otherwise, so that a desktop can pass for a tablet.
struct DeviceReport {
    // Makes the running application's screen and device report these, before the game first classes them.
    void Apply() const;

    // Dots per inch; left out, the picture is as big as a phone's.
    std::optional<float> dpi;
    std::optional<engine::Platform> platform;
};

}  // namespace dashmere
