/*
 * Declares the per-frame bookkeeping of components and routines: lists of component references and
 * of shared routine records, with separate calls for the stages of a frame.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Routine.h"
#include "engine/scene/Component.h"

namespace engine {

struct ScheduledRoutine {
    ScheduledRoutine(Routine steps, Component& component, std::string_view routineName)
        : routine(std::move(steps)), owner(component), name(routineName) {}

    Routine routine;
    Ref<Component> owner;
    // An own copy, so the text given to the constructor need not outlive the record.
    std::string name;
    std::int64_t lastFrame = 0;
    bool isOver = false;
};

// The components and routines that want something of each frame, in the order they asked.
class SceneLoop {
public:
    static SceneLoop& Current();

    void Enlist(Component& component);
    void Schedule(const std::shared_ptr<ScheduledRoutine>& routine);

    void StartComponents();
    void Update();
    void ResumeRoutines();
    void LateUpdate();
    void ResumeEndOfFrameRoutines();
    // Gives up only the loop's shares; a record that is also held elsewhere lives on, with
    // `isOver` as it was.
    void DropRoutines() { _routines.clear(); }

private:
    void Tick(bool Component::*wanted, void (Component::*callback)());
    void Resume(bool atEndOfFrame);
    static void Step(ScheduledRoutine& scheduled);

    std::vector<Ref<Component>> _unstarted;
    std::vector<Ref<Component>> _ticking;
    std::vector<std::shared_ptr<ScheduledRoutine>> _routines;
};

}  // namespace engine
