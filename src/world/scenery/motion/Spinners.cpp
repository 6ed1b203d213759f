#include "engine/base/time/Time.h"
#include "engine/scene/Component.h"

namespace dashmere {
namespace {

void TurnBy(engine::Object& object, engine::Vec3 degrees) {
    object.SetLocalRotation(glm::normalize(object.localRotation() * engine::Euler(degrees)));
}

// Turns its object about its own axes, by so many degrees a second.
class Rotate final : public engine::Component {
public:
    static void Describe(engine::Fields<Rotate>& fields) {
        fields.Optional("Rotate_X", &Rotate::Rotate_X);
        fields.Optional("Rotate_Y", &Rotate::Rotate_Y);
        fields.Optional("Rotate_Z", &Rotate::Rotate_Z);
    }

private:
    void Update() override {
        const engine::Vec3 rates(Rotate_X, Rotate_Y, Rotate_Z);
        if (rates != engine::Vec3(0)) TurnBy(object(), rates * engine::Time::Delta());
    }

    float Rotate_X = 0;
    float Rotate_Y = 0;
    float Rotate_Z = 0;
};

// Rolls its object half a degree about its x axis in every frame, however long, but not while the game's clock stands
// still: a paused game, or the tiled screenshot, which draws its tiles in several frames.
class Rotator final : public engine::Component {
    void Update() override {
        if (engine::Time::Scale() > 0) TurnBy(object(), {0.5f, 0, 0});
    }
};

}  // namespace

ENGINE_COMPONENT(Rotate);
ENGINE_COMPONENT(Rotator);

}  // namespace dashmere
