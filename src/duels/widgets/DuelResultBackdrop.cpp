// What moves behind a duel's result. Each starts afresh whenever it is enabled.

#include "common/motion/pTween.h"
#include "engine/base/maths/Random.h"
#include "engine/base/time/Time.h"
#include "engine/render/materials/Texture.h"
#include "engine/scene/Component.h"
#include "runui/celebration/background/SpeedStripe.h"
#include "ui/widgets/GlobalColors.h"

namespace dashmere {

using namespace engine;

// The rays of a win, which grow and turn.
class DuelWinGlow final : public Component {
    // Multiplied by the frame's time, so a frame of 0.02 seconds turns the rays by -1 degree.
    static constexpr float DEGREES_A_SECOND = -50;
    static constexpr float INITIAL_SCALE = 5;
    static constexpr float FINAL_SCALE = 20;
    static constexpr float GROWTH_SECONDS = 3;

    void OnEnable() override {
        Start(pTween::To(GROWTH_SECONDS, INITIAL_SCALE, FINAL_SCALE, [this](float scale) {
            object().SetLocalScale({scale, scale, 1});
        }));
    }

    void Update() override {
        // Normalising each time keeps rounding errors from building up in the rotation over many
        // frames.
        object().SetRotation(glm::normalize(Euler(0, 0, DEGREES_A_SECOND * Time::Delta()) * object().rotation()));
    }
};

// The streaks that fly past any other result.
class DuelStripes final : public Component {
public:
    static void Describe(Fields<DuelStripes>& fields) { fields.Required("stripe", &DuelStripes::_stripe); }

private:
    static constexpr float REACH = 700;

    // The stripes are made once here, and afterwards only renewed and moved.
    void OnCreate() override {
        for (int i = 0; i < SpeedStripe::STRIPE_COUNT; ++i) _stripes.emplace_back(object(), _stripe);
    }

    void OnEnable() override {
        for (SpeedStripe& stripe : _stripes) {
            Renew(stripe);
            // Spreads the stripes over the whole width at the start, so they do not all enter from
            // one edge. `Renew` places them only in height.
            stripe.object().SetLocalX(Random::Range(-REACH, REACH));
        }
    }

    void Update() override { AnimateStripes(); }

    // Lowers each x by the stripe's step, and brings a stripe that has passed the left edge back
    // near the right one. With a step of 20, one at -710 is renewed and put at 700 - 40 = 660,
    // while one at exactly -700 still moves on to -720. The step is read after `Renew`, so the
    // renewed stripe's value counts.
    void AnimateStripes() {
        for (SpeedStripe& stripe : _stripes) {
            const float x = stripe.object().localPosition().x;
            const bool hasLeft = x < -REACH;
            if (hasLeft) Renew(stripe);
            stripe.object().SetLocalX(hasLeft ? REACH - 2 * stripe.step() : x - stripe.step());
        }
    }

    static void Renew(SpeedStripe& stripe) {
        stripe.Renew(GlobalColors::DUEL_RESULT_STRIPE_COLOR);
        stripe.object().SetLocalY(Random::Range(0.0f, REACH));
    }

    std::shared_ptr<Texture> _stripe;
    std::vector<SpeedStripe> _stripes;
};

ENGINE_COMPONENT(DuelWinGlow);
ENGINE_COMPONENT(DuelStripes);

}  // namespace dashmere
