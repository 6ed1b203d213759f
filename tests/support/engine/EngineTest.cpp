/*
 * Sets up an application on a simulated clock, files in memory and a scripted network, and
 * collects what it logs. Clock and files belong to the test and outlive a relaunch, while the
 * network and the log listener are made anew.
 */
#include "support/engine/EngineTest.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/time/Time.h"
#include "engine/device/Device.h"
#include "engine/scene/content/Prefabs.h"

namespace engine {

EngineTest::EngineTest() {
    Relaunch();
}

EngineTest::~EngineTest() {
    // Ended before the check, so that errors logged while closing count too.
    _application.reset();
    EXPECT_THAT(_errors, ::testing::IsEmpty()) << "Errors were logged that the test did not expect.";
}

void EngineTest::Relaunch() {
    // Read before the old application is replaced, then added to the clock, so that time goes on
    // across launches.
    const TimeSpan lastLife = TimeSpan::FromSeconds(_application ? Time::RealNow() : 0);
    _application.emplace();
    _clock->Skip(lastLife);
    Provide<Clock>(_clock);
    Provide<FileSystem>(_files);
    _http = &ProvideNew<Http, ScriptedHttp>();
    Device::Instance().dataFolder = "/data";
    Log::OnMessage().Add([this](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) _errors.emplace_back(message);
        if (level == LogLevel::Warning) _warnings.emplace_back(message);
    });
}

void EngineTest::FailReadsOf(std::string name) {
    _files->shouldFail = [name = std::move(name)](std::string_view operation, const std::string& path) -> bool {
        if (operation == "Read" && path.find(name) != std::string::npos) {
            throw FileUnavailable(path + ": Too many open files");
        }
        return false;
    };
}

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) _application->Step(FRAME_SECONDS);
}

void EngineTest::Run(double seconds) {
    // Rounded, since the division may fall just short of a whole frame. 31 seconds give 1860
    // frames.
    Step(static_cast<int>(std::lround(seconds / FRAME_SECONDS)));
}

Ref<Object> EngineTest::Build(const std::string& yaml, const std::string& name) {
    return Prefabs::Build(Value::Parse(yaml, "test").Named(name));
}

}  // namespace engine
