#include "engine/scene/Application.h"

#include "engine/base/Log.h"
#include "engine/base/time/Time.h"
#include "engine/device/storage/FileWriter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoop.h"

namespace engine {
namespace {

struct RunningApplication {
    Application* application = nullptr;
};

// A paused game may be ended at any moment without a word, so what it has written must be stored by then.
void FinishWriting() {
    if (FileWriter* writer = FindService<FileWriter>()) writer->Finish();
}

template <class Call>
void TellAllComponents(Call call) {
    for (const Ref<Component>& component : Scene::FindAll<Component>()) component->Guarded([&] { call(*component); });
}

}  // namespace

Application::Application() : _scene(&Scene::Current()), _loop(&SceneLoop::Current()) {
    Service<RunningApplication>().application = this;
}

// The objects go first, while every service that their farewells may use is still there. The files being written
// need the services too, even when the application is killed.
Application::~Application() {
    _scene->Clear();
    _loop->DropRoutines();
    if (FileWriter* writer = FindService<FileWriter>()) writer->WaitUntilStored();
}

Application& Application::Current() {
    return *Service<RunningApplication>().application;
}

// Malformed scenes are the one failure that comes out of a frame: there is no game to go on with.
void Application::Step(double realSeconds) {
    Time::Advance(realSeconds);
    if (FileWriter* writer = FindService<FileWriter>()) writer->Poll();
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
    // What has failed to be written is known before the farewells, which may try it again.
    if (paused) FinishWriting();
    TellAllComponents([&](Component& component) { component.OnApplicationFocus(!paused); });
    TellAllComponents([&](Component& component) { component.OnApplicationPause(paused); });
    if (paused) FinishWriting();
}

void Application::Close() {
    SetPaused(true);
    TellAllComponents([](Component& component) { component.OnApplicationQuit(); });
    FinishWriting();
}

}  // namespace engine
