#pragma once

#include "engine/widgets/Sprite.h"

namespace dashmere {

// A sprite that turns, on real time, while the game waits for something.
class UISpinner final : public engine::Component {
public:
    static void Describe(engine::Fields<UISpinner>& fields);

    void StartSpinning() { SetSpinning(true); }
    void StopSpinning() { SetSpinning(false); }
    bool IsAnimating() const { return _shouldRotate; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void SetSpinning(bool spinning);

    engine::Ref<engine::Sprite> _sprite;

    // Degrees a second.
    float _speed = 360;
    bool _rotateClockWise = true;
    bool _startManually = false;
    bool _shouldRotate = false;
};

}  // namespace dashmere
