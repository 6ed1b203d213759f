#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/motion/SmoothDamp.h"
#include "core/character/Character.h"

namespace engine {
class Animation;
class AnimationClip;
class AudioSource;
class Renderer;
}  // namespace engine

namespace dashmere {

// The guard and his dog. They follow the runner and copy its moves, close in when it stumbles, and play the scene that
// ends a run. They decide nothing.
class FollowingGuard final : public engine::Component {
public:
    using Clip = std::shared_ptr<engine::AnimationClip>;
    using Clips = std::vector<Clip>;

    // For each move, the clips from which one is drawn.
    struct DefaultAnimations {
        static void Describe(engine::Fields<DefaultAnimations>& fields);

        Clips introGuard, introDog, runGuard, runDog, jumpGuard, jumpDog, dodgeLeftGuard, dodgeLeftDog;
        Clips dodgeRigthGuard, dodgeRightDog, rollGuard, rollDog, catchupGuard;
    };

    struct CatchAnimationSet {
        static void Describe(engine::Fields<CatchAnimationSet>& fields);

        Clip avatar, guard, dog;
        // The frame at which the guard gets hold of the runner.
        float catchAvatarAnimationPlayOffset = 0;
        float waitTimeBeforeScreen = 0;
    };

    // The runner's clip, the seconds until the guard has it, and the seconds until the game-over screen.
    using OnCatchPlayerDelegate = engine::Event<const std::string&, float, float>;

    static void Describe(engine::Fields<FollowingGuard>& fields);
    static FollowingGuard& Instance();

    // Comes before the component is first enabled.
    void Initialize();

    // Puts them close or far at once. Like `CatchUp` and `CatchPlayer`, it stops every routine on this component.
    void Restart(bool close);

    void CatchUp() { CatchUp(catchUpDuration); }
    void CatchUp(float duration);

    // Falls back and, unless the runner is dead, disappears.
    void ResetCatchUp() { ResetCatchUp(resetCatchUpDuration); }
    void ResetCatchUp(float duration);

    void MuteProximityLoop();
    void ShowEnemies(bool vis);
    void PlayIntro();
    void ResetModelRootPosition();
    void Jump(float delay);

    // `pos` is where the runner is in its lane, whose middle is at 20.
    void CatchPlayer(float pos);
    void HitByTrainSequence();

    OnCatchPlayerDelegate OnCatchPlayer;

    bool isShowing = false;
    float distanceToCharacter = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void AddClips();
    void PlayPair(const Clips& guardClips, const Clips& dogClips, float fade, float speed = 1);
    void QueueRun(float fade);
    const CatchAnimationSet& PickCatchScene(const std::vector<CatchAnimationSet>& scenes) const;

    void OnJump();
    void OnRoll();
    void OnRollNoAnimation();
    void OnChangeTrack(Character::OnChangeTrackDirection direction);
    void HandleOnPauseChange(bool pause);

    engine::Routine JumpCoroutine(float delay);
    engine::Routine RollCoroutine(float delay);
    engine::Routine ResetCatchUpCoroutine(float duration);
    engine::Routine HitByTrainSequenceCoroutine();
    engine::Routine MoveToDistance(float distance, float duration);
    engine::Routine FadeProximityLoop(float from, float to, float duration);
    engine::Routine CloseInOnRunner(float duration);

    DefaultAnimations defaultAnimations;
    std::vector<CatchAnimationSet> caughtLeft;
    std::vector<CatchAnimationSet> caughtRight;
    int debugCatchAnimationToPlay = -1;
    engine::Ref<engine::Animation> guardAnimation;
    engine::Ref<engine::Animation> dogAnimation;
    std::vector<engine::Ref<engine::Object>> enemies;
    float distanceToCharacterMin = 10;
    float distanceToCharacterMax = 50;
    float catchUpDuration = 0.7f;
    float resetCatchUpDuration = 1.5f;
    float lastGroundedSmoothTime = 0.3f;
    float xSmoothTime = 0.1f;
    float gravity = 200;
    float guardProximityLoopVolume = 0.9f;

    engine::Ref<Game> game;
    engine::Ref<Character> character;
    engine::Ref<engine::AudioSource> proximityLoop;
    std::vector<engine::Ref<engine::Renderer>> enemyRenderers;
    std::vector<engine::Vec3> enemiesStartPos;

    SmoothDampFloat x;
    SmoothDampFloat lastGroundedSmooth;
    float y = 0;
    float verticalSpeed = 0;
    bool closeToCharacter = false;
    bool caught = false;
    // Where the game's pause interrupted the proximity loop.
    std::optional<int> pausedAtSample;
};

}  // namespace dashmere
