#pragma once

#include "engine/scene/Component.h"

namespace dashmere {

// Tells the components of one object that its chunk has been laid, or is done with.
class TrackObject final : public engine::Component {
public:
    // The object's own, added when it has none.
    static TrackObject& Of(engine::Object& object);

    void Activate() { OnActivate(); }
    void Deactivate() { OnDeactivate(); }

    engine::Event<> OnActivate;
    engine::Event<> OnDeactivate;
};

// A component that acts when its chunk is laid and when it is switched off. The latter may come more than once, and
// also to an object that was never activated.
class TrackBehaviour : public engine::Component {
protected:
    // A subclass that overrides it calls it.
    void OnCreate() override;

    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
};

}  // namespace dashmere
