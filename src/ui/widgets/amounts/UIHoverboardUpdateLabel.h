#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace dashmere {

// The number of hoverboards that the player owns. It counts up one by one, each with a flash and a rising "+1".
class UIHoverboardUpdateLabel final : public engine::Component {
public:
    static void Describe(engine::Fields<UIHoverboardUpdateLabel>& fields);

    void UpdateLabels();
    void SpawnScrollingLabel();

private:
    static constexpr int NOTHING_SHOWN = -1;

    void OnEnable() override;
    void OnDisable() override;
    void ShowAmount(int amount);
    engine::Routine CountUp();

    engine::Ref<engine::Label> amountLabel;
    engine::Ref<engine::Sprite> blinkSprite;
    engine::Ref<engine::Object> scrollingLabelPrefab;
    int _lastAmountSet = NOTHING_SHOWN;
    engine::RoutineHandle _countUp;
};

// A text that moves along a line and fades at its end.
class ScrollingTextLabel final : public engine::Component {
public:
    static void Describe(engine::Fields<ScrollingTextLabel>& fields);

    // A scroll that is running is left alone.
    void StartScrolling(std::string_view text, engine::Vec3 from, engine::Vec3 to, float duration,
                        float fadeOutDuration, bool destroyWhenDone);

private:
    void OnEnable() override;
    engine::Routine Scroll(engine::Vec3 from, engine::Vec3 to, float duration, float fadeStart);

    engine::Ref<engine::Label> label;
    engine::Color _labelBaseColor;
    engine::RoutineHandle _scrolling;
    bool _destroyOnDisable = false;
};

}  // namespace dashmere
