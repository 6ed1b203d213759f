#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/Variable.h"
#include "core/character/CharacterModifierCollection.h"
#include "core/character/CharacterState.h"
#include "profile/catalogues/PowerupType.h"

namespace engine {
class Animation;
class CharacterController;
}  // namespace engine

namespace dashmere {

class AudioStateLoop;
class Character;
class CharacterCamera;
class Distort;
class FollowingGuard;
class GameStats;
class Jetpack;
class MegaHeadstart;
class PogoStick;
class RunEnd;
class Running;
class SpeedRamp;
class TouchControls;
class Track;

// Runs the run. At any time one sequence is current, and it gets one step a frame: the top menu, the intro, a
// character state's own, or one of those of a death. `SpeedRamp`, `TouchControls` and `RunEnd` stand beside it on the
// same object.
class Game final : public engine::Component {
public:
    // The others find the runner whole, model and all, when they are created.
    static constexpr int CREATION_ORDER = -100;

    static void Describe(engine::Fields<Game>& fields);
    static Game& Instance();
    static bool HasLoaded();
    static engine::Ref<engine::CharacterController> Charactercontroller();

    void StartNewRun(bool duel);
    void StartNewDuelRun(std::uint32_t duelId, const std::string& ownName);
    void StartTopMenu();

    // From the start of a run until the runner is the player's.
    bool isInIntro() const { return _isInIntro; }

    void TriggerPause(bool pauseGame);
    bool isPaused() const { return _paused; }

    // The state's sequence takes its first step in the next frame. With no state, the current sequence goes on.
    void ChangeState(const engine::Ref<CharacterState>& state);
    void ChangeState(const engine::Ref<CharacterState>& state, engine::Routine thread);

    bool IsInJetpackMode() const;
    bool IsInPogostickMode() const;
    bool IsFlying() const { return IsInJetpackMode() || IsInPogostickMode(); }
    bool HasSuperSneakers() const;

    void ActivateJetpack();
    void StartJetpack();
    void PickupJetpack();
    void StartPogostick();
    void PickupPogostick();
    void StartHeadStart500();
    void StartHeadStart2000();
    void Megaheadstart();

    // What every character state does in each of its frames.
    void HandleControls();
    void LayTrackChunks();
    void UpdateMeters();

    // 1 at the speed at which the run began, or at which a head start landed.
    float NormalizedGameSpeed() const;

    // At the runner's speed, or at the ramp's before the runner has one.
    float SecondsToCover(float distance) const;

    void ChangeCurrentSpeed(float newSpeed);
    void ActivateHighSpeed(std::string_view type);
    void DeactivateHighSpeed();

    // What comes of a critical hit: the board takes it, the tutorial tries again, or the run is lost.
    void Die();

    // The two answers to the revive offer. Whoever declines runs the routine on a component of their own.
    void Revive();
    engine::Routine SkipRevive();

    // The seconds since this run began, and those of all runs together.
    float GetDuration() const;
    double ElapsedGameTime() const { return elapsedGameTime; }

    // The recorder of the latest duel run.
    engine::Ref<engine::Component> GetDuelRunKeeper() const { return _currentRunKeeper; }

    engine::Event<> OnGameStarted;
    engine::Event<GameStats&> OnGameOver;
    engine::Event<> OnGameEnded;
    engine::Event<bool> OnPauseChange;
    engine::Event<> OnStageMenuSequence;
    engine::Event<> OnTopMenu;
    engine::Event<> OnIntroRun;
    // In each frame in which a speed board's boost comes or goes.
    engine::Event<float> OnSpeedChanged;

    // True from the start of a run, through death and revive, until the top menu.
    Variable<bool> IsInGame{false};
    Variable<bool> IsInTopMenu{false};

    bool isDead = false;
    bool isDuel = false;

    // The intro is over; whoever offers the slide-in power-ups clears it.
    bool isReadyForSlideinPowerups = false;

    // A touch has landed on a button, so its tap completes no double tap.
    bool wasButtonClicked = false;

    // The speed that the runner has, and the one that the ramp gives.
    float currentSpeed = 0;
    float currentLevelSpeed = 30;
    float distancePerMeter = 8;

    // The model and outfit with which the run began.
    std::string startCharacterName;
    int startCharacterTheme = 0;

    // Empty while nobody steers the runner.
    engine::Ref<CharacterState> characterState;
    CharacterModifierCollection modifiers;

    engine::Ref<Character> character;
    engine::Ref<engine::Animation> characterAnimation;
    engine::Ref<Track> track;
    engine::Ref<CharacterCamera> characterCamera;
    engine::Ref<FollowingGuard> enemies;
    engine::Ref<Running> running;
    engine::Ref<Jetpack> jetpack;
    engine::Ref<PogoStick> pogostick;
    engine::Ref<SpeedRamp> ramp;
    engine::Ref<AudioStateLoop> audioStateLoop;

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    void AdvanceRamp();
    void HandleKeys();

    void GameIntro();
    engine::Routine TopMenu();
    engine::Routine Intro();
    void ResetForNewRun();
    void EndModifiers();
    void StageMenuSequence();
    void PlayCameraClip(std::string_view clip, float fade) const;
    void StartHeadStart(PowerupType type);

    engine::Ref<TouchControls> controls;
    engine::Ref<RunEnd> runEnd;
    engine::Ref<MegaHeadstart> megaHeadstart;
    engine::Ref<Distort> distort;
    engine::Ref<engine::Component> _currentRunKeeper;

    engine::Routine currentThread;
    double startTime = 0;
    double elapsedGameTime = 0;
    bool _paused = false;
    bool _isInIntro = false;
};

}  // namespace dashmere
