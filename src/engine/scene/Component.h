#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/content/ComponentType.h"
#include "engine/scene/content/Fields.h"

namespace engine {

class Collider;
struct ScheduledRoutine;

// One behaviour of a scene object. Its life:
//
//   OnCreate    once, as soon as its object is active in the hierarchy, even when it is disabled
//   OnEnable    whenever it becomes live: enabled, on an active object
//   OnStart     once, when it is live, before its first update
//   Update, LateUpdate    every frame while it is live; a class that overrides neither costs nothing
//   OnDisable   whenever it stops being live, destruction included
//   OnDestroy   at the end of the frame in which it was destroyed, if it was ever created
//
// What a callback throws is logged with the object's path, and the frame goes on.
class Component : public Tracked {
public:
    // Of the components that become active together, those with a lower number are created first.
    static constexpr int CREATION_ORDER = 0;

    static void Describe(Fields<Component>&) {}

    Component();
    ~Component() override;

    Object& object() const { return *_object; }
    const std::string& name() const { return _object->name(); }

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isLive() const { return _isLive; }

    // Removes this component, not its object, at the end of the frame.
    void Destroy();

    template <class T>
    Ref<T> GetComponent() const {
        return _object->GetComponent<T>();
    }

    // Runs the routine's first step at once and the rest as its waits end. It goes on while the component is
    // disabled and ends when the object is deactivated, so an inactive object starts none.
    RoutineHandle Start(Routine routine, std::string_view name = {});

    // A routine that is stopped in the middle of a step finishes that step.
    void Stop(std::string_view name);
    void StopAllRoutines();

    // Calls into this component for an engine system, logging what is thrown.
    template <class Call>
    void Guarded(Call&& call) {
        try {
            call();
        } catch (const std::exception& failure) {
            LogFailure(failure);
        }
    }

    // What the engine's systems tell the components of active objects.
    virtual void OnApplicationPause([[maybe_unused]] bool paused) {}
    virtual void OnApplicationFocus([[maybe_unused]] bool focused) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter([[maybe_unused]] Collider& other) {}
    virtual void OnTriggerExit([[maybe_unused]] Collider& other) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // The object, or one of its ancestors, has another parent.
    virtual void OnHierarchyChanged() {}

private:
    friend class Object;
    friend class Scene;
    friend class SceneLoop;
    friend class TreeBuilder;

    // These only note that the class does not override them, so that it is not called again.
    virtual void Update() { _wantsUpdate = false; }
    virtual void LateUpdate() { _wantsLateUpdate = false; }

    // The world transform has changed since it was last read. It must not read or change the scene: it is for
    // systems to note what they have to look at again.
    virtual void OnMoved() { _wantsMoves = false; }

    void CatchUpWithState();
    void Finish();
    FieldList ListFields();
    void Receive(std::string_view message, const MessageArgument& argument);
    void LogFailure(const std::exception& failure) const;

    Object* _object = nullptr;
    const ComponentType* _type = nullptr;
    std::vector<std::weak_ptr<ScheduledRoutine>> _routines;
    bool _enabled = true;
    bool _isCreated = false;
    bool _isLive = false;
    bool _isStarted = false;
    bool _isFinished = false;
    bool _isListed = false;
    bool _wantsUpdate = true;
    bool _wantsLateUpdate = true;
    bool _wantsMoves = true;
};

}  // namespace engine
