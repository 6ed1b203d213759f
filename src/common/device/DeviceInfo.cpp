/*
 * Sorts the device into classes from its screen, processors and memory. The constructor reads
 * these once, and `Instance` hands out the shared result, so later changes to the screen are not
 * picked up.
 */
#include "common/device/DeviceInfo.h"

#include "engine/base/text/Numbers.h"
#include "engine/base/text/Text.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"

namespace dashmere {

using engine::Device;
using engine::Screen;

namespace {

constexpr int LEAST_MEDIUM_HEIGHT = 500;
constexpr int LEAST_LARGE_HEIGHT = 900;
constexpr int WIDEST_LOW_RESOLUTION = 320;
constexpr float TABLET_DIAGONAL_INCHES = 6;
constexpr float ASSUMED_DPI = 300;

bool IsTablet() {
    // Keeps the division below from dividing by zero.
    const float dpi = Screen::Dpi() > 0 ? Screen::Dpi() : 1;
    // 2048 x 1536 pixels at 264 dpi have a diagonal of 2560 / 264 = 9.7 inches: a tablet. 1280 x
    // 720 at 320 dpi gives 4.6: a phone.
    return glm::length(Screen::Size() / dpi) >= TABLET_DIAGONAL_INCHES;
}

// Tablets are sorted out first, since the height in pixels alone would class many of them as
// `large`.
DeviceInfo::FormFactor ClassifyScreen() {
    using enum DeviceInfo::FormFactor;
    if (IsTablet()) return iPad;
    if (Screen::Height() < LEAST_MEDIUM_HEIGHT) return small;
    return Screen::Height() < LEAST_LARGE_HEIGHT ? medium : large;
}

// The 9 of "ARMv7 Processor rev 9 (v7l)". A number that nothing follows does not count.
std::optional<int> ProcessorRevision(std::string_view description) {
    constexpr std::string_view MARK = "rev";
    const std::size_t mark = description.find(MARK);
    if (mark == std::string_view::npos) return std::nullopt;
    const std::string_view rest = engine::Trim(description.substr(mark + MARK.size()));
    const std::size_t space = rest.find(' ');
    return space == std::string_view::npos ? std::nullopt : engine::ParseInt(rest.substr(0, space));
}

bool IsLowPerformance(const Device& device) {
    // Four or more processors settle it, whatever the memory.
    if (device.processorCount > 3) return false;
    // An unknown revision compares as less than 5, so it makes the device low.
    const bool isCapable = device.processorCount >= 2 && device.graphicsMemoryMegabytes >= 250 &&
                           device.systemMemoryMegabytes >= 512 && ProcessorRevision(device.processorType) > 5;
    return !isCapable;
}

}  // namespace

DeviceInfo::DeviceInfo()
    : performanceLevel(IsLowPerformance(Device::Instance()) ? PerformanceLevel::Low : PerformanceLevel::High),
      deviceModel(Device::Instance().model),
      formFactor(ClassifyScreen()),
      isHighres(Screen::Height() >= LEAST_MEDIUM_HEIGHT && Screen::Width() > WIDEST_LOW_RESOLUTION),
      dpi(Screen::Dpi() > 0 ? Screen::Dpi() : ASSUMED_DPI) {}

const DeviceInfo& DeviceInfo::Instance() {
    return engine::Service<DeviceInfo>();
}

}  // namespace dashmere
