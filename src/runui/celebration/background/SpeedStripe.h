#pragma once

#include <memory>

#include "engine/scene/Object.h"

namespace engine {
class Picture;
class Texture;
}  // namespace engine

namespace dashmere {

// One of the streaks that fly behind a celebration. Its owner moves it.
class SpeedStripe {
public:
    static constexpr int STRIPE_COUNT = 12;

    SpeedStripe(engine::Object& panel, std::shared_ptr<engine::Texture> texture);

    // Draws a new speed. A faster stripe is brighter and larger.
    void Renew(engine::Color color);

    engine::Object& object() const;

    // How far it goes in this frame.
    float step() const;

private:
    engine::Ref<engine::Picture> _picture;
    float _speed = 0;
};

}  // namespace dashmere
