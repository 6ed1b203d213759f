/*
 * Swaps the background picture and keeps a fixed set of stripes flying upwards in front of it.
 * AnimateStripes creates them, Update moves them and sends each one back to the bottom once it is
 * past the top, and ResetBackgroundToNormal destroys them. Speed, brightness, size and sideways
 * position are drawn anew at every launch, so the same few objects don't visibly repeat.
 */
#include "runui/celebration/HuntStripes.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Picture.h"
#include "ui/widgets/GlobalColors.h"

namespace dashmere {

namespace {

constexpr int STRIPE_COUNT = 12;
constexpr float HALF_WIDTH = 150;
constexpr float BOTTOM = -225;
// The way up is 925 units, which takes about 1.5 seconds at a speed of 600 and under half a second
// near 2000.
constexpr float TOP = 700;

// A faster stripe is brighter and larger.
constexpr int SLOWEST = 600;
constexpr int FASTEST = 2000;
// The least values belong to a speed of 0, so the slowest stripe stays above them, at an alpha of
// 0.48 and a scale factor of 0.65.
constexpr float LEAST_ALPHA = 0.3f;
constexpr float MOST_ALPHA = 0.9f;
constexpr float LEAST_SCALE = 0.5f;

}  // namespace

ENGINE_COMPONENT(HuntStripes);

void HuntStripes::Describe(engine::Fields<HuntStripes>& fields) {
    fields.Required("backgroundTexture", &HuntStripes::backgroundTexture);
    fields.Required("normalBackground", &HuntStripes::normalBackground);
    fields.Required("itemHuntBackground", &HuntStripes::itemHuntBackground);
    fields.Required("itemHuntStripe", &HuntStripes::itemHuntStripe);
    fields.Required("stripePanel", &HuntStripes::stripePanel);
}

void HuntStripes::AnimateStripes() {
    // Destroys the stripes of an earlier run, so a second call does not double them.
    ResetBackgroundToNormal();
    backgroundTexture->texture = itemHuntBackground;
    _stripes.resize(STRIPE_COUNT);
    for (Stripe& stripe : _stripes) {
        stripe.picture = engine::Object::Create("Stripe", stripePanel)->AddComponent<engine::Picture>();
        stripe.picture->texture = itemHuntStripe;
        // A random height spreads the first stripes out; from the bottom they would all set off
        // together.
        Launch(stripe, engine::Random::Range(BOTTOM, TOP));
    }
}

void HuntStripes::ResetBackgroundToNormal() {
    backgroundTexture->texture = normalBackground;
    // The list is emptied along with the objects, so Update finds nothing to move afterwards.
    for (const Stripe& stripe : std::exchange(_stripes, {})) stripe.picture->object().Destroy();
}

void HuntStripes::Update() {
    for (Stripe& stripe : _stripes) {
        const float y = stripe.picture->object().localPosition().y;
        if (y > TOP) {
            Launch(stripe, BOTTOM);
        } else {
            stripe.picture->object().SetLocalY(y + stripe.speed * engine::Time::Delta());
        }
    }
}

void HuntStripes::Launch(Stripe& stripe, float y) {
    stripe.speed = static_cast<float>(engine::Random::Range(SLOWEST, FASTEST));
    const float share = stripe.speed / FASTEST;
    const float alpha = engine::Lerp(LEAST_ALPHA, MOST_ALPHA, share);
    stripe.picture->SetColor(GlobalColors::WEEKLYHUNT_CELEBRATION_STRIPE_COLOR.WithAlpha(alpha));
    stripe.picture->MakePixelPerfect();

    engine::Object& object = stripe.picture->object();
    // Multiplies the scale found at this moment, so it has to follow MakePixelPerfect. At a speed
    // of 1000 the share is 0.5 and the factor 0.75.
    object.SetLocalScale({engine::Vec2(object.localScale()) * engine::Lerp(LEAST_SCALE, 1, share), 1});
    object.SetLocalPosition({engine::Random::Range(-HALF_WIDTH, HALF_WIDTH), y, 0});
}

}  // namespace dashmere
