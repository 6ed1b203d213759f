#include "app/wiring/Wiring.h"
#include "engine/device/Device.h"
#include "sandbox/store/SandboxStore.h"

namespace dashmere {

void WireSandbox(const LaunchOptions& options) {
    if (!options.sandbox) return;

    // What is bought for nothing must never reach the real profile.
    engine::Device::Instance().dataFolder += "/sandbox";
    engine::ProvideNew<Billing, SandboxStore>();
}

}  // namespace dashmere
