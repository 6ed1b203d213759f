#pragma once

#include "engine/scene/Component.h"
#include "presentation/sound/AudioClipInfo.h"

namespace dashmere {

class Character;
class FollowingGuard;
class Game;

// Ends a run, or lets it go on: the board that takes a crash, the tutorial's second try, the death and the revive.
class RunEnd final : public engine::Component {
public:
    static void Describe(engine::Fields<RunEnd>& fields);

    // Listens to the game's runner and guard from now on.
    void Initialize(Game& owner);

    void Die();
    void Revive();
    engine::Routine SkipRevive();

private:
    void OnCriticalHit();
    void OnStumble();
    void OnCatchPlayer();

    void CrashBoard() const;
    void LoseRun();
    void ResetEnemy() const;
    void LeaveRun();

    // The game steps these two.
    engine::Routine SwitchToDieStateWhenGrounded();
    engine::Routine DieSequence();

    engine::Routine StumbleDeathSequence();
    engine::Routine BackToCheckPointSequence();
    engine::Routine DelayGameOverScreen();

    AudioClipInfo DieSound;
    // Shown from the death until the revive or the game-over screen.
    engine::Ref<engine::Object> DieVedioObject;
    // How long a death is left on screen, at first and once the guard has made a catch.
    float waitTimeBeforeScreen = 5;
    float reviveWaitTime = 7;
    float backToCheckpointDelayTime = 0.7f;
    float backToCheckpointZoomTime = 1;

    engine::Ref<Game> game;
    engine::Ref<Character> character;
    engine::Ref<FollowingGuard> enemies;
    bool goingBackToCheckpoint = false;
};

}  // namespace dashmere
