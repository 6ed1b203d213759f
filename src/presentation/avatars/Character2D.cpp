/*
 * Shows either the running or the flying renderer, as told by an event that all figures share.
 */
#include "presentation/avatars/Character2D.h"

#include "engine/base/Log.h"
#include "engine/base/Services.h"

namespace dashmere {

using namespace engine;

ENGINE_COMPONENT(Character2D);

void Character2D::Describe(Fields<Character2D>& fields) {
    fields.Optional("RunObject", &Character2D::RunObject);
    fields.Optional("FlyObject", &Character2D::FlyObject);
}

Event<Character2D::CharacterState>& Character2D::characterStateSwich() {
    return Service<Event<CharacterState>>();
}

void Character2D::OnStart() {
    characterStateSwich().Add(this, &Character2D::SwitchState);
    // Raised after subscribing, so that this figure hears it as well. Figures that are already
    // listening go back to Run too, even if they were flying.
    characterStateSwich()(CharacterState::Run);
}

void Character2D::SwitchState(CharacterState newstate) {
    state = newstate;
    Log::Info("SwichState:{}", NameOf(state));
    if (RunObject) RunObject->SetEnabled(state == CharacterState::Run);
    if (FlyObject) FlyObject->SetEnabled(state == CharacterState::Fly);
}

}  // namespace dashmere
