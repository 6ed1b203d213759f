/*
 * Overrides the density and platform of the running application, each only where given.
 */
#include "app/host/DeviceReport.h"

#include "engine/device/Screen.h"

namespace dashmere {

void DeviceReport::Apply() const {
    if (dpi) engine::Screen::SetDpi(*dpi);
    if (platform) engine::Device::Instance().platform = *platform;
}

}  // namespace dashmere
