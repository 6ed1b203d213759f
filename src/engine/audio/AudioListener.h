#pragma once

#include "engine/scene/Component.h"

namespace engine {

// The ear of the scene. Without one, sounds are heard from the origin.
class AudioListener final : public Component {
public:
    // The volume of everything, from 0 to 1. It belongs to the application, with or without a listener.
    static float Volume();
    static void SetVolume(float volume);

private:
    void OnEnable() override;
};

}  // namespace engine
