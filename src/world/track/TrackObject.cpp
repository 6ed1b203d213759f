/*
 * Passes a chunk's signals on to the behaviours of one object, which share a single `TrackObject`
 * that is added when the first of them needs it.
 */
#include "world/track/TrackObject.h"

namespace dashmere {

ENGINE_COMPONENT(TrackObject);

TrackObject& TrackObject::Of(engine::Object& object) {
    const engine::Ref<TrackObject> own = object.GetComponent<TrackObject>();
    return own ? *own : *object.AddComponent<TrackObject>();
}

void TrackBehaviour::OnCreate() {
    TrackObject& hooks = TrackObject::Of(object());
    hooks.OnActivate.Add(this, &TrackBehaviour::OnActivate);
    hooks.OnDeactivate.Add(this, &TrackBehaviour::OnDeactivate);
}

}  // namespace dashmere
