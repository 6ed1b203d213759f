#pragma once

#include <string>
#include <vector>

#include "core/character/Character.h"
#include "engine/animation/Animation.h"
#include "presentation/runner/RunnerClips.h"

namespace dashmere {

class CharacterRenderingEffects;
class Jetpack;
class PogoStick;

// The runner as it is seen. It owns the model and answers every event of the run with a clip, which the board under
// the runner plays along with. Its one say in the rules is that a roll ends with its clip.
class CharacterRendering final : public engine::Component {
public:
    using Animations = runner_clips::Animations;

    static void Describe(engine::Fields<CharacterRendering>& fields);
    static CharacterRendering& Instance();

    // Builds the model and its effects, and begins to listen.
    void Initialize();

    // Gives the runner those of the clips that it lacks, and returns all their names.
    Animations::Names InitializeClips(const runner_clips::Clips& clips);

    // What the board plays while the runner plays that clip.
    std::string GetHoverboardAnimationName(const std::string& animationName) const;

    // Puts the runner on that board, or on none, and destroys the one before.
    void ToggleCustomHoverboard(const engine::Ref<engine::Object>& newHoverboard);

    // With the object under which boards are shown.
    engine::Event<engine::Ref<engine::Object>> CharacterModelInitialized;

    Animations animations;
    engine::Ref<CharacterModel> characterModel;
    engine::Ref<engine::Animation> characterAnimation;

private:
    using StumbleType = Character::StumbleType;
    using HorizontalHit = Character::StumbleHorizontalHit;
    using VerticalHit = Character::StumbleVerticalHit;

    void OnStart() override;

    void InitializeCharacterModel();
    void InitializeCharacterRenderingEffects();
    void InitializeAnimations();
    void Subscribe();

    // The runner and the board together.
    void FadeBoth(const std::string& clip, float seconds);
    void QueueBoth(const std::string& clip, float seconds);
    void FadeBoard(const std::string& clip, float seconds);
    void QueueBoard(const std::string& clip, float seconds);

    // Makes a clip keep pace with the game, unless its speed is fixed, and returns it.
    std::string Paced(const std::string& clip, bool isFixed) const;
    bool IsBoardModifierOn() const;
    float RunFade() const;

    // The menu and the start of a run.
    void OnStageMenuSequence();
    void OnIntroRun();
    void IsInGame_OnChange(bool isInGame);

    // Moves.
    void OnRun();
    void OnChangeTrack(Character::OnChangeTrackDirection direction);
    void OnJump();
    void OnDoubleJump();
    void ChooseJump(const Animations::Names& onFoot);
    void OnHangtime();
    void OnLanding();
    void OnRoll();
    engine::Routine OnRollPlayAnimation();
    void OnChangeIsGrounded(bool isGrounded);
    void HandleOnMegaHeadstart();

    // Mishaps.
    void OnStumble(StumbleType type, HorizontalHit horizontal, VerticalHit vertical, const std::string& colliderName);
    void StumbleSideways(HorizontalHit horizontal);
    void StumbleHeadOn(VerticalHit vertical);
    void Trip(const std::string& clip);
    void Lurch(const std::string& clip);
    void OnHitByTrain();
    void OnCatchPlayer(const std::string& currentCharacterCaught, float catchUpTime, float waitTimeBeforeScreen);
    engine::Routine CatchPlayerAnimStarter(engine::Ref<engine::AnimationState> state, float delay);
    void OnTutorialMoveBackToCheckPoint(float duration);
    void OnTutorialStartFromCheckPoint();
    void OnRevive();

    // Changes of gear, each with its set of clips.
    void OnSwitchToRunning();
    void OnSwitchToHoverboard(engine::Ref<engine::Object> board);
    void OnSwitchToSuperSneakers();
    void OnSwitchToJetpack();
    void JetpackOnFlyAheadStart();
    void JetpackOnFlyAheadUpdate(float ratio);
    void JetpackOnStop();
    void PogostickOnStart();
    void PogostickOnHangtime();
    void PogostickOnStop();
    void BeginFlight();
    void EndFlight();

    runner_clips::AnimationClipLists defaultAnimations;
    runner_clips::JetpackClips jetpackAnimations;
    runner_clips::SuperSneaksClips SuperSneaksAnimations;
    runner_clips::PogostickClips pogostickClips;
    engine::Ref<engine::Object> characterModelPrefab;
    engine::Ref<engine::Object> characterRenderingEffectsPrefab;

    // Over the jetpack's climb, how far its exhaust is drawn out.
    engine::KeyframeCurve jetpackParticleOffsetCurve;

    engine::Ref<Game> game;
    engine::Ref<Character> character;
    engine::Ref<Hoverboard> hoverboard;
    engine::Ref<SuperSneakers> superSneakers;
    engine::Ref<Jetpack> jetpack;
    engine::Ref<PogoStick> pogostick;

    engine::Ref<CharacterRenderingEffects> characterRenderingEffects;
    std::vector<engine::Ref<engine::ParticleSystem>> particleToKill;
    runner_clips::Clips addedAnimClipsNames;
    engine::Ref<engine::Object> currentHoverboard;
    engine::Ref<engine::Animation> hoverboardAnimation;
    engine::Ref<engine::AnimationState> caught;

    std::string jumpAnimation, hangtimeAnimation;
    bool isDoublejump = false;

    // The jetpack exhaust's angles and scale before the climb.
    engine::Vec3 initRot{0};
    engine::Vec3 initScale{1};
};

}  // namespace dashmere
