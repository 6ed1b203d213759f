#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace dashmere {

class DuelRunKeeper;

// The HUD's panel in a duel run: the stretch in progress, in gold while it is the best, and a flash at every break.
class DuelGhostHelper final : public engine::Component {
public:
    enum class AnimatingState { _notset, OnScreen, OffScreen, AnimatingIn };

    static void Describe(engine::Fields<DuelGhostHelper>& fields);

    void AnimateIn() { currentAnimationState = AnimatingState::AnimatingIn; }

    AnimatingState currentAnimationState = AnimatingState::_notset;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Init();
    void SlideIn();
    void ShowCurrentAsBest(bool isBest);
    void UpdateBestScoreLabel();
    engine::Routine AnimateBackgroundColor();

    engine::Ref<engine::Sprite> background;
    engine::Ref<engine::Label> currentScoreLabel;
    engine::Ref<engine::Label> bestScoreLabel;

    engine::Color _backgroundOriginalColor = engine::BLACK;
    // Empty in an ordinary run.
    engine::Ref<DuelRunKeeper> _currentDuelRun;
    bool _currentScoreIsBest = false;
    float _currentAnimationDuration = 0;
    engine::RoutineHandle _fade;
};

}  // namespace dashmere
