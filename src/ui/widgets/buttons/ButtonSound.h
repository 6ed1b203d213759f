#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace dashmere {

// Plays a sound when the button on its object is clicked.
class ButtonSound final : public engine::Component {
public:
    static void Describe(engine::Fields<ButtonSound>& fields);

private:
    void OnClick();

    std::shared_ptr<engine::AudioClip> clip;
};

}  // namespace dashmere
