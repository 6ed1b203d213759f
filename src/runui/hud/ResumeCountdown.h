#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace dashmere {

// The 3, 2, 1 that ends a pause. It runs on real time, and is called off when the HUD is hidden.
class ResumeCountdown final : public engine::Component {
public:
    static void Describe(engine::Fields<ResumeCountdown>& fields);

    void Begin();
    bool isCountingDown() const { return _countingDown; }

private:
    void OnCreate() override;
    void OnDisable() override { SetCountingDown(false); }
    void Update() override;

    void SetCountingDown(bool isCounting);
    void ShowDigit() const;

    engine::Ref<engine::Label> countdownStartingLabel;
    engine::Ref<engine::Label> countdownLabel;
    engine::Vec3 _cachedCountdownLabelScale{0};
    double _startTime = 0;
    float _countdownSeconds = 0;
    bool _countingDown = false;
};

}  // namespace dashmere
