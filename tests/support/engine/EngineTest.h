#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Application.h"
#include "engine/scene/Component.h"

namespace engine {

// A running application with an empty scene and the real content. The test fails on any logged error that it does
// not take with `TakeErrors`.
class EngineTest : public ::testing::Test {
protected:
    static constexpr double FRAME_SECONDS = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    Application& application() { return *_application; }

    // Ends the application and begins another, as the next launch would.
    void Relaunch();

    void Step(int frames = 1);
    void Run(double seconds);

    // Puts an object into the scene from YAML written like a prefab's.
    static Ref<Object> Build(const std::string& yaml, const std::string& name = "Root");

    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(_warnings, {}); }

private:
    std::vector<std::string> _errors;
    std::vector<std::string> _warnings;
    std::optional<Application> _application;
};

}  // namespace engine
