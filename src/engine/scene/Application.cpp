#include "engine/scene/Application.h"

#include "engine/base/Log.h"
#include "engine/base/time/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoop.h"

namespace engine {
namespace {

struct RunningApplication {
    Application* application = nullptr;
};

template <class Call>
void TellAllComponents(Call call) {
    for (const Ref<Component>& component : Scene::FindAll<Component>()) component->Guarded([&] { call(*component); });
}

}  // namespace

Application::Application() : _scene(&Scene::Current()), _loop(&SceneLoop::Current()) {
    Service<RunningApplication>().application = this;
}

// The objects go first, while every service that their farewells may use is still there.
Application::~Application() {
    _scene->Clear();
    _loop->DropRoutines();
}

Application& Application::Current() {
    return *Service<RunningApplication>().application;
}

// Malformed scenes are the one failure that comes out of a frame: there is no game to go on with.
void Application::Step(double realSeconds) {
    Time::Advance(realSeconds);
    _scene->ContinueLoading();
    RunPhase(FramePhase::Input);
    RunPhase(FramePhase::Contacts);
    _loop->StartComponents();
    _loop->Update();
    _loop->ResumeRoutines();
    _loop->StartComponents();
    RunPhase(FramePhase::Animation);
    _loop->LateUpdate();
    _loop->StartComponents();
    RunPhase(FramePhase::Present);
    RunPhase(FramePhase::Drawing);
    _loop->ResumeEndOfFrameRoutines();
    _scene->EndFrame();
}

void Application::RunPhase(FramePhase phase) {
    try {
        On(phase)();
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
    }
}

void Application::SetPaused(bool paused) {
    if (std::exchange(_isPaused, paused) == paused) return;
    TellAllComponents([&](Component& component) { component.OnApplicationFocus(!paused); });
    TellAllComponents([&](Component& component) { component.OnApplicationPause(paused); });
}

void Application::Close() {
    SetPaused(true);
    TellAllComponents([](Component& component) { component.OnApplicationQuit(); });
}

}  // namespace engine
