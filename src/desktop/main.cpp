/*
 * Reads the command line and plays the game in one window for as long as it asks to be restarted.
 * The data folder, the seed and the window are set up once in Play, while Live builds a new
 * application and main loop for each round.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "app/Boot.h"
#include "app/host/CommandLine.h"
#include "app/host/DataFolder.h"
#include "desktop/DesktopDevice.h"
#include "desktop/MainLoop.h"
#include "desktop/Window.h"
#include "engine/scene/Application.h"

namespace dashmere {
namespace {

// One life of the game. True when it asks for another.
bool Live(const LaunchOptions& options, const DeviceReport& device, Window& window) {
    engine::Application application;
    window.size().Apply();
    SetUpDesktopDevice();
    // Follows the desktop's own findings, so that values it applies to the same fields are the
    // ones that remain.
    device.Apply();
    Boot(options);
    // Declared after the application, and so destroyed before it, since the loop holds a reference
    // to it.
    MainLoop loop(application, window);
    window.Show();
    loop.Run();
    return application.wantsToRestart();
}

void Play(LaunchOptions options, WindowSize size, const DeviceReport& device, bool fullscreen) {
    const DataFolder folder(options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder);
    options.dataFolder = folder.path();
    options.seed = std::random_device()();

    Window window(size, fullscreen);
    // The body is empty because Live does the work and its result decides on another round.
    while (Live(options, device, window)) {
    }
}

}  // namespace
}  // namespace dashmere

int main(int argumentCount, char** arguments) {
    dashmere::LaunchOptions options;
    dashmere::WindowSize size;
    dashmere::DeviceReport device;
    bool fullscreen = false;

    dashmere::CommandLine commandLine("dashmere", "Dashmere, an endless run along a harbour railway.", options, size,
                                      device);
    commandLine.parser().add_flag("--fullscreen", fullscreen, "Fill the screen");
    commandLine.parser().footer(
        "Drag with the mouse or press the arrow keys to swipe. Space is a double tap and Escape is the back key.");
    return commandLine.Run(argumentCount, arguments, [&] { dashmere::Play(options, size, device, fullscreen); });
}
