#include "desktop/DesktopDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/net/Url.h"

namespace dashmere {
namespace {

void ReadLocale(engine::Device& device) {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> preferred(SDL_GetPreferredLocales(), SDL_free);
    if (!preferred || !preferred->language || !preferred->country) return;
    device.locale = fmt::format("{}_{}", preferred->language, preferred->country);
}

// Addresses can come from a server, and the desktop's opener would run any kind of file or link.
void OpenInBrowser(const std::string& url) {
    if (!engine::IsWebAddress(url)) {
        engine::Log::Warning("Only web addresses are opened.");
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        engine::Log::Warning("No browser could be opened.");
    }
}

}  // namespace

std::string DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/dashmere";
    const char* home = std::getenv("HOME");
    if (home && home[0]) return std::string(home) + "/.local/share/dashmere";
    throw std::runtime_error("there is no home folder to keep saves in: name one with --data-dir");
}

// A desktop's processor has no revision to be classed by, and even a small one outruns a four-core phone.
void SetUpDesktopDevice() {
    engine::Device& device = engine::Device::Instance();
    ReadLocale(device);
    device.processorCount = std::max(device.processorCount, SDL_GetCPUCount());
    device.systemMemoryMegabytes = SDL_GetSystemRAM();
    device.OpenUrl.Add(OpenInBrowser);
}

}  // namespace dashmere
