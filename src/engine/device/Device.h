#pragma once

#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/Services.h"

namespace engine {

enum class Platform { Android, IPhone, Other };

// What the device says of itself. It starts out as an ordinary Android phone; hosts and tests change what they like.
struct Device {
    static Device& Instance() { return Service<Device>(); }

    Platform platform = Platform::Android;
    std::string model = "Desktop";
    std::string uniqueIdentifier;
    int apiLevel = 19;

    std::string locale = "en_US";
    std::string systemLanguage = "English";

    // The application's own version, which is never empty, and its number on platforms that have one.
    std::string bundleVersion = "1.0.0";
    std::optional<int> versionCode = 1;

    std::string processorType;
    int processorCount = 4;
    int systemMemoryMegabytes = 2048;
    int graphicsMemoryMegabytes = 512;

    // The application's private folder, without a closing slash.
    std::string dataFolder;

    bool isNetworkReachable = true;

    // Call it to show a web page. The host subscribes with its browser, if it has one.
    Event<const std::string&> OpenUrl;
};

}  // namespace engine
