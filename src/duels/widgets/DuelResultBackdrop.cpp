// What moves behind a duel's result. Each starts afresh whenever it is enabled.

#include "common/pTween.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Picture.h"
#include "ui/widgets/GlobalColors.h"

namespace dashmere {

using namespace engine;

// The rays of a win, which grow and turn.
class DuelWinGlow final : public Component {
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
        object().SetRotation(glm::normalize(Euler(0, 0, DEGREES_A_SECOND * Time::Delta()) * object().rotation()));
    }
};

// The streaks that fly past any other result. Faster ones are larger and brighter.
class DuelStripes final : public Component {
public:
    static void Describe(Fields<DuelStripes>& fields) { fields.Required("stripe", &DuelStripes::_stripe); }

private:
    static constexpr int STRIPE_COUNT = 12;
    static constexpr int LEAST_SPEED = 600;
    static constexpr int TOP_SPEED = 2000;
    static constexpr float REACH = 700;

    struct Stripe {
        Ref<Picture> picture;
        float speed = 0;
    };

    void OnCreate() override {
        for (Stripe& stripe : _stripes) {
            stripe.picture = Object::Create("Stripe", object())->AddComponent<Picture>();
            stripe.picture->texture = _stripe;
        }
    }

    void OnEnable() override {
        for (Stripe& stripe : _stripes) {
            Renew(stripe);
            stripe.picture->object().SetLocalX(Random::Range(-REACH, REACH));
        }
    }

    void Update() override { AnimateStripes(); }

    void AnimateStripes() {
        for (Stripe& stripe : _stripes) {
            Object& streak = stripe.picture->object();
            if (streak.localPosition().x < -REACH) {
                Renew(stripe);
                streak.SetLocalX(REACH - 2 * stripe.speed * Time::Delta());
            } else {
                streak.SetLocalX(streak.localPosition().x - stripe.speed * Time::Delta());
            }
        }
    }

    static void Renew(Stripe& stripe) {
        stripe.speed = static_cast<float>(Random::Range(LEAST_SPEED, TOP_SPEED));
        const float haste = stripe.speed / TOP_SPEED;
        stripe.picture->SetColor(GlobalColors::DUEL_RESULT_STRIPE_COLOR.WithAlpha(Lerp(0.3f, 0.9f, haste)));
        stripe.picture->MakePixelPerfect();
        Object& streak = stripe.picture->object();
        streak.SetLocalScale(streak.localScale() * Vec3(Vec2(Lerp(0.5f, 1.0f, haste)), 1));
        streak.SetLocalY(Random::Range(0.0f, REACH));
    }

    std::shared_ptr<Texture> _stripe;
    std::array<Stripe, STRIPE_COUNT> _stripes;
};

ENGINE_COMPONENT(DuelWinGlow);
ENGINE_COMPONENT(DuelStripes);

}  // namespace dashmere
