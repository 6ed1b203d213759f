/*
 * Takes a component through its life and keeps track of the routines it has started.
 * `CatchUpWithState` compares the flags with the object's state and makes the callbacks that are
 * due; `SetEnabled` and `Finish` change a flag and then call it. Routines are held weakly, and
 * stopping one only marks it as over.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoop.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Before creation only the flag is noted, and `CatchUpWithState` reads it once the object is
    // active.
    if (_isCreated) CatchUpWithState();
}

void Component::Destroy() {
    Scene::Current().DestroyLater(*this);
}

RoutineHandle Component::Start(Routine routine, std::string_view name) {
    if (!_object->activeInHierarchy() || _isFinished) {
        Log::Warning("{}: {} cannot start a routine while inactive.", _object->Path(), TypeName(typeid(*this)));
        return {};
    }
    const auto scheduled = std::make_shared<ScheduledRoutine>(std::move(routine), *this, name);
    // Routines that no longer exist are dropped here, so the list does not grow with each start.
    std::erase_if(_routines, [](const auto& earlier) { return earlier.expired(); });
    _routines.push_back(scheduled);
    SceneLoop::Current().Schedule(scheduled);
    // This points at the flag but shares ownership of the whole routine, so the flag lasts as long
    // as the pointer does.
    return RoutineHandle(std::shared_ptr<bool>(scheduled, &scheduled->isOver));
}

void Component::Stop(std::string_view name) {
    for (const auto& routine : _routines) {
        const auto scheduled = routine.lock();
        if (scheduled && scheduled->name == name) scheduled->isOver = true;
    }
}

void Component::StopAllRoutines() {
    for (const auto& routine : std::exchange(_routines, {})) {
        if (const auto scheduled = routine.lock()) scheduled->isOver = true;
    }
}

// Any callback may change the state again, so each step looks at it afresh.
void Component::CatchUpWithState() {
    if (!_isCreated && !_isFinished && _object->activeInHierarchy()) {
        // Set before the callback, so that a nested call cannot create the component twice.
        _isCreated = true;
        Guarded([this] { OnCreate(); });
    }
    const bool shouldBeLive = _isCreated && !_isFinished && _enabled && _object->activeInHierarchy();
    if (shouldBeLive == _isLive) return;

    // Also set first: if `OnEnable` disables the component, the nested call sees it as live and
    // runs `OnDisable` before returning here.
    _isLive = shouldBeLive;
    if (_isLive) SceneLoop::Current().Enlist(*this);
    Guarded([this] { _isLive ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
    if (std::exchange(_isFinished, true)) return;
    // With `_isFinished` set, this can only disable: a live component gets `OnDisable` before
    // `OnDestroy`, and one never created gets neither.
    CatchUpWithState();
    if (_isCreated) Guarded([this] { OnDestroy(); });
    StopAllRoutines();
}

FieldList Component::ListFields() {
    FieldList list;
    _type->describe(*this, list);
    return list;
}

void Component::Receive(std::string_view message, const MessageArgument& argument) {
    // The same description that lists the fields also serves messages, through a list that carries
    // the message and its argument.
    FieldList receiver(message, argument);
    Guarded([&] { _type->describe(*this, receiver); });
}

void Component::LogFailure(const std::exception& failure) const {
    Log::Error("{} ({}): {}", _object->Path(), TypeName(typeid(*this)), failure.what());
}

}  // namespace engine
