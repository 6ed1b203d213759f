#pragma once

#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "core/ActivePowerup.h"
#include "core/character/CharacterModifier.h"
#include "presentation/sound/AudioClipInfo.h"
#include "profile/catalogues/Hoverboards.h"

namespace dashmere {

// A ride that takes one crash in the runner's place. A few boards add an ability.
class Hoverboard final : public CharacterModifier {
public:
    struct HoverboardSelection {
        static void Describe(engine::Fields<HoverboardSelection>& fields);

        Hoverboards::BoardType boardType{};
        engine::Ref<engine::Object> hoverboardPrefab;
    };

    static Hoverboard& Instance();
    static void Describe(engine::Fields<Hoverboard>& fields);

    // Ends at once, using no board, while rides are not allowed or the last one ended too recently.
    engine::Routine Begin() override;

    // A flight stows the board, but a stop signal still reaches the ride.
    bool ShouldPauseInJetpack() const override { return true; }
    void Pause() override;
    void Resume() override;
    void Reset() override;

    void OnCooldownOver();

    // The board in use: the drawn one on a mystery ride, else the player's.
    Hoverboards::BoardType GetCurrentActiveHoverboard() const;
    bool IsCurrentBoardBoard01() const { return GetCurrentActiveHoverboard() == Hoverboards::BoardType::board01; }

    std::vector<HoverboardSelection> hoverboardSelector;

    // Seconds from a crash until the way is cleared.
    float WaitForParticlesDelay = 0;

    bool isActive = false;
    bool isInCooldown = false;
    bool isAllowed = true;
    bool isMysteryPowerup = false;
    std::shared_ptr<ActivePowerup> Powerup;

    // With the board's model, which is empty when the content lacks it.
    engine::Event<engine::Ref<engine::Object>> OnSwitchToHoverboard;
    engine::Event<> OnSwitchToRunning;

    // The ride is over, and the runner is in the air or on the ground.
    engine::Event<> OnJump;
    engine::Event<> OnRun;

private:
    void OnCreate() override;
    void CharacterModelInitialized(engine::Ref<engine::Object> root) { hoverboardRoot = std::move(root); }
    void OnTopMenu();

    bool CanRide() const;
    void GetOn();
    void Expire();
    engine::Routine Crash();
    engine::Routine Recover();
    void RemoveBoard();

    // These give the model to copy, or nothing.
    engine::Ref<engine::Object> TakeBoard();
    engine::Ref<engine::Object> GetActiveHoverboard() const;
    engine::Ref<engine::Object> GetRandomHoverboard();
    void FinishRandomBoard() { _currentRandomBoard = Hoverboards::BoardType::board00; }

    void SetAbilityOn(bool isOn);
    void SetBoosting(bool boosting);

    AudioClipInfo StartSound;
    AudioClipInfo CrashSound;
    AudioClipInfo powerDownSound;

    // After a crash: how much track is cleared, and how far the recovery lasts. Both grow with the game's speed.
    float RemoveObstaclesDistance = 250;
    float slowMotionDistance = 90;

    std::map<Hoverboards::BoardType, engine::Ref<engine::Object>> hoverboardThatMatchBoardType;
    engine::Ref<engine::Object> hoverboardRoot;
    engine::Ref<engine::Object> currentHoverboard;
    // No ride has ended yet, so the first may start at once.
    double lastEndActivationTime = -std::numeric_limits<double>::infinity();
    Hoverboards::BoardType _currentRandomBoard = Hoverboards::BoardType::board00;

    // The board that the ride began on, whose ability it has to the end.
    Hoverboards::BoardType _riddenBoard = Hoverboards::BoardType::board00;
    bool _isBoosting = false;
};

}  // namespace dashmere
