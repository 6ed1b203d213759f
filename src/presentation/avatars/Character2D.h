#pragma once

#include "engine/render/Renderer.h"

namespace dashmere {

// A flat figure that runs or flies as the runner does.
class Character2D final : public engine::Component {
public:
    ENGINE_NESTED_ENUM(CharacterState, Run, Fly);

    static void Describe(engine::Fields<Character2D>& fields);

    // Reaches every figure.
    static engine::Event<CharacterState>& characterStateSwich();

    void SwitchState(CharacterState newstate);

    CharacterState state = CharacterState::Run;

private:
    void OnStart() override;

    engine::Ref<engine::Renderer> RunObject, FlyObject;
};

}  // namespace dashmere
