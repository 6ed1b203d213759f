#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace dashmere {

// The HUD's score multiplier. When a boost raises it, the label on this object counts up one by one, flashing.
class MultiplierLabel final : public engine::Component {
public:
    static constexpr engine::Color MULTIPLIER_LABEL_ORIGINAL_COLOR = engine::Color::Bytes(255, 219, 0);
    static constexpr engine::Color SCOREBOOSTER_ACTIVE_COLOR = engine::Color::Bytes(191, 233, 253);

    // Shows the multiplier, or comes one step nearer to it.
    void resetMultiplierLabel();

    engine::Color color() const;
    void SetColor(engine::Color color);
    // The colour in which it rests.
    void ReturnToNormal();

private:
    void OnCreate() override;
    void Update() override;

    void UpdateMultiplierLable();
    void ShowNumber(int number);

    engine::Ref<engine::Label> label;
    int _shown = 0;
    float lerpFactor = 0;
    // The count has arrived, and the last flash is running; that flash is over.
    bool doLastIteration = false;
    bool _isMultiplierLabelUpdated = false;
};

}  // namespace dashmere
