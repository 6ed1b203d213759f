#pragma once

#include "engine/animation/KeyframeCurve.h"
#include "engine/scene/Component.h"

namespace dashmere {

// The turning, striped backdrop behind a celebrated runner or board.
class CelebrationBackgroundHelper final : public engine::Component {
public:
    static void Describe(engine::Fields<CelebrationBackgroundHelper>& fields);

    void Show(engine::Quat rotation, bool shouldAnimateStripes, bool shouldRotateBackground);
    void Hide() { object().SetActive(false); }
    bool visible() const { return object().activeSelf(); }

    void InvertParticlesDirection(bool inverted);
    void SetParticleAnimationSpeed(float speed);

    // How far along its way the runner of a high-score celebration is.
    float GetBragCelebrationAnimationCurveValue(float time) const {
        return _bragCelebrationAnimationCurve.Evaluate(time);
    }

private:
    void Update() override;

    engine::Ref<engine::Object> backgroundRoot;
    engine::Ref<engine::Object> celebrationCloner;
    engine::KeyframeCurve _bragCelebrationAnimationCurve;
    bool shouldRotate = false;
};

}  // namespace dashmere
