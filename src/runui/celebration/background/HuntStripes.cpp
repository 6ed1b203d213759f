/*
 * Runs the hunt background: it swaps the picture, owns the stripes and recycles them from top to
 * bottom. SpeedStripe decides how a stripe looks and how far it moves per frame, while the
 * position is set here. The stripe list doubles as the running state, so starting fills it and
 * resetting empties it.
 */
#include "runui/celebration/background/HuntStripes.h"

#include "engine/base/maths/Random.h"
#include "engine/render/materials/Texture.h"
#include "engine/widgets/Picture.h"
#include "ui/widgets/GlobalColors.h"

namespace dashmere {

namespace {

constexpr float HALF_WIDTH = 150;
constexpr float BOTTOM = -225;
constexpr float TOP = 700;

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
    ResetBackgroundToNormal();
    backgroundTexture->texture = itemHuntBackground;
    // The first ones are strewn over the whole height.
    for (int i = 0; i < SpeedStripe::STRIPE_COUNT; ++i) {
        // The reference holds only until the next emplace_back, which may move the elements.
        SpeedStripe& stripe = _stripes.emplace_back(*stripePanel, itemHuntStripe);
        Launch(stripe);
        // Has to follow Launch, which puts the stripe at the bottom.
        stripe.object().SetLocalY(engine::Random::Range(BOTTOM, TOP));
    }
}

void HuntStripes::ResetBackgroundToNormal() {
    backgroundTexture->texture = normalBackground;
    // Destroying the objects is needed here, as dropping a SpeedStripe does not remove its picture
    // from the scene.
    for (const SpeedStripe& stripe : std::exchange(_stripes, {})) stripe.object().Destroy();
}

void HuntStripes::Update() {
    for (SpeedStripe& stripe : _stripes) {
        const float y = stripe.object().localPosition().y;
        // Tested before moving, so a stripe may overshoot the top for one frame.
        if (y > TOP) {
            Launch(stripe);
        } else {
            stripe.object().SetLocalY(y + stripe.step());
        }
    }
}

void HuntStripes::Launch(SpeedStripe& stripe) {
    // Gives the stripe its speed; before the first Renew its step is zero.
    stripe.Renew(GlobalColors::WEEKLYHUNT_CELEBRATION_STRIPE_COLOR);
    stripe.object().SetLocalPosition({engine::Random::Range(-HALF_WIDTH, HALF_WIDTH), BOTTOM, 0});
}

}  // namespace dashmere
