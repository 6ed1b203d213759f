#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/device/Clock.h"
#include "engine/device/storage/MemoryFileSystem.h"
#include "engine/net/ScriptedHttp.h"
#include "engine/scene/Application.h"
#include "engine/scene/Component.h"

namespace engine {

// A running application with an empty scene and the real content. The test fails on any logged error that it does
// not take with `TakeErrors`.
class EngineTest : public ::testing::Test {
public:
    EngineTest();
    ~EngineTest() override;

protected:
    static constexpr double FRAME_SECONDS = 1.0 / 60;

    Application& application() { return *_application; }

    // The outside world: a clock that starts at noon on 15 June 2024 in UTC, the data folder "/data" in memory, and a
    // network that reaches nothing until it is scripted.
    SimulatedClock& clock() { return *_clock; }
    MemoryFileSystem& files() { return *_files; }
    ScriptedHttp& http() { return *_http; }

    // Ends the application and begins another, as the next launch would. The files stay and the clock goes on.
    void Relaunch();

    // As when the game has run out of descriptors: every read of a file whose path holds `name` fails, though the
    // file is whole. Clear `files().shouldFail` to end it.
    void FailReadsOf(std::string name);

    void Step(int frames = 1);
    void Run(double seconds);

    // Puts an object into the scene from YAML written like a prefab's.
    static Ref<Object> Build(const std::string& yaml, const std::string& name = "Root");

    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(_warnings, {}); }

private:
    std::vector<std::string> _errors;
    std::vector<std::string> _warnings;
    std::shared_ptr<SimulatedClock> _clock = std::make_shared<SimulatedClock>(DateTime(2024, 6, 15, 12));
    std::shared_ptr<MemoryFileSystem> _files = std::make_shared<MemoryFileSystem>();
    ScriptedHttp* _http = nullptr;
    std::optional<Application> _application;
};

}  // namespace engine
