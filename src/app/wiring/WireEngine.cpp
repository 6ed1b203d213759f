/*
 * Puts the launch options into the engine's shared services. The configuration is layered: what
 * Load brings, then the file named at launch, then the server address, so the most specific comes
 * last.
 */
#include "app/Version.h"
#include "app/wiring/Wiring.h"
#include "engine/base/Log.h"
#include "engine/base/maths/Random.h"
#include "engine/device/Config.h"
#include "engine/device/Device.h"
#include "engine/device/storage/FileSystem.h"
#include "engine/input/InputQueue.h"

namespace dashmere {

using namespace engine;

void WireEngine(const LaunchOptions& options) {
    Config::Load();
    if (options.verbose || options.developer) Log::SetPrintedLevel(LogLevel::Info);
    Random::Seed(options.seed);
    InputQueue::Instance().hasDeveloperKeys = options.developer;

    // WireSandbox appends to this folder, so it has to run after this assignment, which would
    // overwrite its suffix.
    Device::Instance().dataFolder = options.dataFolder;
    Device::Instance().bundleVersion = Version();

    if (!options.configFile.empty())
        Config::Overlay(Value::Parse(DiskFileSystem().Read(options.configFile), options.configFile));
    if (options.serverUrl) Config::Set("server.url", *options.serverUrl);
}

}  // namespace dashmere
