#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class Animation;
}

namespace dashmere {

// Lets content and the menus drive the animation on its object by clip name.
class CharacterAnimationControl final : public engine::Component {
public:
    static void Describe(engine::Fields<CharacterAnimationControl>& fields);

    void Play(std::string_view clipName);
    void Speed(std::string_view clipName, float speed);

private:
    void OnCreate() override;

    engine::Ref<engine::Animation> _animation;
};

}  // namespace dashmere
