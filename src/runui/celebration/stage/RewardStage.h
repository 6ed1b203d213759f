#pragma once

#include "runui/celebration/stage/RewardModels.h"

namespace engine {
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace dashmere {

class SuperMysteryBoxEffect;

// The 3D middle of a celebration: one box at a time, and the prize that comes out of it.
class RewardStage final : public engine::Component {
public:
    static constexpr float MOVE_IN_NEXT_CELEBRATION_DURATION = 0.35f;

    static void Describe(engine::Fields<RewardStage>& fields);

    // Clears the stage and brings on the reward's box, if it has one.
    void Present(const CelebrationReward& reward, bool fliesIn);
    void Clear();
    bool hasBox() const { return static_cast<bool>(_box); }
    void SetVisible(bool isVisible);

    // The box settles and ducks under the finger.
    void PressBox();
    // Ends when the lid is half up, with the prize inside.
    engine::Routine OpenBox(CelebrationReward reward);
    // The box falls away, and the prize grows and spins.
    void RaisePrize(const CelebrationReward& reward);

    void LightGlow();
    void DimGlow();

private:
    void Update() override;

    engine::Ref<engine::Object> Place(const engine::Object& prefab, engine::Vec3 rotation, engine::Vec3 scale) const;
    void FadeGlow(float seconds, engine::Color to);

    RewardModels models;
    // Holds the box and the prize, and bobs.
    engine::Ref<engine::Object> slot;
    engine::Ref<engine::Renderer> GlowEffect;
    engine::Ref<engine::ParticleSystem> confetti;
    engine::Ref<SuperMysteryBoxEffect> superMysteryBoxEffect;

    engine::Vec3 _outOfScreenPosition{0, -500, 0};
    engine::Vec3 _jackpotPosition{0, -100, 0};
    engine::Vec3 _boxScale{1150};
    engine::Vec3 _boxRotation{0, 250, 20};
    engine::Vec3 _rewardStartRotation{15, -10.5f, 0};
    engine::Vec3 _rewardStartScale{5};
    engine::Vec3 _rewardStartRotationJackpot{0, 180, 0};
    engine::Vec3 _rewardStartScaleJackpot{900};
    engine::Vec3 _rewardEndScale_coin{10};
    engine::Vec3 _rewardEndScale_coin_jackpot{1300};
    engine::Vec3 _rewardEndScale{20};

    engine::Ref<engine::Object> _box;
    engine::Ref<engine::Object> _prize;
    bool stopBoxIdleAnim = true;
    float _bobTime = 0;
    float _bobHeight = 0;
};

}  // namespace dashmere
