/*
 * Drives components and their routines through the frame. Enlist queues a component for
 * StartComponents, which enlists it again once started, and only then can it join the ticking list
 * that Update and LateUpdate share. Routines take their first step when scheduled and later ones
 * in one of the two resume passes, according to what they wait for.
 */
#include "engine/scene/SceneLoop.h"

#include "engine/base/Services.h"
#include "engine/base/time/Time.h"

namespace engine {

SceneLoop& SceneLoop::Current() {
    return Service<SceneLoop>();
}

void SceneLoop::Enlist(Component& component) {
    if (!component._isStarted) {
        // The listed flag keeps a started component from entering the ticking list twice and so
        // being called twice a frame.
        _unstarted.emplace_back(component);
    } else if (!component._isListed && (component._wantsUpdate || component._wantsLateUpdate)) {
        component._isListed = true;
        _ticking.emplace_back(component);
    }
}

void SceneLoop::Schedule(const std::shared_ptr<ScheduledRoutine>& routine) {
    Step(*routine);
    if (!routine->isOver) _routines.push_back(routine);
}

void SceneLoop::StartComponents() {
    // OnStart may bring in further components, which are started in the same call.
    while (!_unstarted.empty()) {
        for (const Ref<Component>& component : std::exchange(_unstarted, {})) {
            if (!component || !component->_isLive || component->_isStarted) continue;
            // Set before OnStart, so that enlisting the component from inside the callback cannot
            // start it again.
            component->_isStarted = true;
            component->Guarded([&] { component->OnStart(); });
            Enlist(*component);
        }
    }
}

void SceneLoop::Update() {
    // Components leave the list only here, before the pass, because Tick walks it by index.
    std::erase_if(_ticking, [](const Ref<Component>& listed) {
        Component* component = listed.get();
        if (!component) return true;
        component->_isListed = component->_isLive && (component->_wantsUpdate || component->_wantsLateUpdate);
        return !component->_isListed;
    });
    Tick(&Component::_wantsUpdate, &Component::Update);
}

void SceneLoop::LateUpdate() {
    Tick(&Component::_wantsLateUpdate, &Component::LateUpdate);
}

// By index, because callbacks add to the list.
void SceneLoop::Tick(bool Component::*wanted, void (Component::*callback)()) {
    // The size is read anew each time, so a component added by a callback still gets its turn in
    // this pass.
    for (std::size_t i = 0; i < _ticking.size(); ++i) {
        Component* component = _ticking[i].get();
        if (component && component->_isLive && component->*wanted)
            component->Guarded([&] { (component->*callback)(); });
    }
}

void SceneLoop::ResumeRoutines() {
    Resume(false);
}

void SceneLoop::ResumeEndOfFrameRoutines() {
    Resume(true);
    std::erase_if(_routines, [](const auto& scheduled) { return scheduled->isOver; });
}

void SceneLoop::Resume(bool atEndOfFrame) {
    const std::int64_t frame = Time::Frame();
    // The count is fixed because routines scheduled during the pass have just taken their first
    // step.
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {
        ScheduledRoutine& scheduled = *_routines[i];
        if (scheduled.isOver || !scheduled.routine) continue;
        const Wait& wait = scheduled.routine.wait();
        // A routine steps at most once a frame in the ordinary pass. One that then waits for the
        // end of the frame may still go on in the same frame.
        if (wait.isForEndOfFrame() != atEndOfFrame || (!atEndOfFrame && scheduled.lastFrame == frame)) continue;

        bool isDue = false;
        scheduled.owner->Guarded([&] { isDue = wait.IsOver(); });
        if (isDue) Step(scheduled);
    }
}

void SceneLoop::Step(ScheduledRoutine& scheduled) {
    scheduled.lastFrame = Time::Frame();
    bool goesOn = false;
    scheduled.owner->Guarded([&] { goesOn = scheduled.routine.Step(); });
    // A step that throws leaves goesOn false, which ends the routine.
    if (!goesOn) scheduled.isOver = true;
}

}  // namespace engine
