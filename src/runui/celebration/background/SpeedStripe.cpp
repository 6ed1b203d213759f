/*
 * Creates a picture under the panel and derives its look from a random speed. There is no
 * destructor, so the owner has to destroy the object itself.
 */
#include "runui/celebration/background/SpeedStripe.h"

#include "engine/base/maths/Random.h"
#include "engine/base/time/Time.h"
#include "engine/widgets/Picture.h"

namespace dashmere {
namespace {

constexpr int SLOWEST = 600;
constexpr int FASTEST = 2000;
constexpr float LEAST_ALPHA = 0.3f;
constexpr float MOST_ALPHA = 0.9f;
constexpr float LEAST_SCALE = 0.5f;

}  // namespace

SpeedStripe::SpeedStripe(engine::Object& panel, std::shared_ptr<engine::Texture> texture)
    : _picture(engine::Object::Create("Stripe", panel)->AddComponent<engine::Picture>()) {
    _picture->texture = std::move(texture);
}

void SpeedStripe::Renew(engine::Color color) {
    _speed = static_cast<float>(engine::Random::Range(SLOWEST, FASTEST));
    // Relative to the fastest, so a speed of 800 gives 0.4, hence an alpha of 0.54 and a scale
    // factor of 0.7.
    const float share = _speed / FASTEST;
    _picture->SetColor(color.WithAlpha(engine::Lerp(LEAST_ALPHA, MOST_ALPHA, share)));
    _picture->MakePixelPerfect();
    // Builds on the current scale, so without a fresh one from the line before, repeated calls
    // would shrink the stripe.
    object().SetLocalScale({engine::Vec2(object().localScale()) * engine::Lerp(LEAST_SCALE, 1, share), 1});
}

engine::Object& SpeedStripe::object() const {
    return _picture->object();
}

float SpeedStripe::step() const {
    return _speed * engine::Time::Delta();
}

}  // namespace dashmere
