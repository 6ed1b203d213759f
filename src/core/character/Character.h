#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/Variable.h"
#include "common/VariableBool.h"
#include "core/character/LaneChanger.h"
#include "engine/animation/KeyframeCurve.h"
#include "engine/scene/Component.h"

namespace engine {
class CapsuleCollider;
class CharacterController;
class ParticleSystem;
}  // namespace engine

namespace dashmere {

class CharacterCamera;
class CharacterModel;
class CharacterPickupParticles;
class FollowingGuard;
class Game;
class Hoverboard;
class OnTriggerObject;
class Pickup;
class PickupEvent;
class Running;
class SuperSneakers;
class Track;

// The runner: lanes, jumps, rolls and stumbles. The current character state decides when it moves, and
// `CharacterContacts` what comes of the things it touches. Everyone else listens to its events.
class Character final : public engine::Component {
public:
    // A runner that moves `Freely` follows `CharacterFollower` and touches nothing.
    ENGINE_NESTED_ENUM(CharacterMoveType, Classic, Freely);
    ENGINE_NESTED_ENUM(OnChangeTrackDirection, Left, Right);
    ENGINE_NESTED_ENUM(ObstacleType, JumpHighBarrier, JumpTrain, RollBarrier, JumpBarrier, None);
    ENGINE_NESTED_ENUM(StumbleType, Normal, Bush, Side);
    ENGINE_NESTED_ENUM(StumbleHorizontalHit, Left, LeftCorner, Center, RightCorner, Right);
    ENGINE_NESTED_ENUM(StumbleVerticalHit, Upper, Middle, Lower);
    ENGINE_NESTED_ENUM(CriticalHitType, Train, Barrier, MovingTrain, None);

    static void Describe(engine::Fields<Character>& fields);
    static Character& Instance();

    void Initialize();

    // Opens a run: in the middle lane at the start of the track, with the guard close behind.
    void Restart();

    // What the player asks for. `movement` is -1 for left and 1 for right; `duration` is that of one whole lane.
    void Jump();
    void Roll();
    void ChangeTrack(int movement, float duration);

    // Changes lane at once, even when a change the same way is under way.
    void ForceChangeTrack(int movement, float duration);

    // A frame of the lane change under way. It comes before the state's move, which then follows it with no lag.
    void AdvanceLaneChange() { lanes.Advance(); }

    // Cuts short a lane change, a return to a checkpoint or a board hop.
    void StopManoeuvres();

    // A roll lasts as long as its clip.
    void EndRoll();

    // A frame of running, in this order.
    void ApplyGravity();
    void MoveForward();
    void CheckInAirJump();

    // A frame of a dead runner's fall.
    void MoveWithGravity();

    // Opens the window in which the guard runs close behind and another stumble is the last. Nothing in a flight.
    void Stumble(StumbleType type, StumbleHorizontalHit horizontal, StumbleVerticalHit vertical,
                 const std::string& colliderName);
    void StopStumble();

    // A deadly hit, of the kind that `lastHitTag` tells.
    void NotifyCriticalHit();
    void TimeOut() { NotifyCriticalHit(); }

    // Collects whichever of the two is given.
    void NotifyPickup(const engine::Ref<Pickup>& pickup, const engine::Ref<PickupEvent>& pickupEvent);

    void EnterTunnel(engine::Collider& volume);
    void LeaveTunnel(engine::Collider& volume);
    void ForceLeaveTunnel();

    void SetBackToCheckPoint(float zoomTime);
    engine::Routine BoardHop(engine::Vec3 offset);
    void MegaHeadstart() { OnMegaHeadstart(); }

    // The speed at take-off of a jump that rises so high, and how far such a jump carries.
    float CalculateJumpVerticalSpeed(float height) const;
    float CalculateJumpVerticalSpeed() const { return CalculateJumpVerticalSpeed(jumpHeight); }
    float JumpLength(float speed, float height) const;

    // The world x of the middle of the runner's lane.
    float GetTrackX() const;

    // The solid under the runner, however far down; empty when there is none.
    engine::Ref<engine::Collider> SurfaceBelow() const;

    bool IsJumpingHigher() const;
    bool IsDoubleJumping() const;
    bool IsAboveGround() const;

    // Raised while `isStumbling` still tells of the stumble before.
    engine::Event<StumbleType, StumbleHorizontalHit, StumbleVerticalHit, const std::string&> OnStumble;
    engine::Event<CriticalHitType> OnCriticalHit;
    engine::Event<> OnJump;
    engine::Event<> OnDoubleJump;
    engine::Event<> OnJumpIfHitByTrain;
    engine::Event<engine::Object&> OnLanding;
    engine::Event<> OnHangtime;
    engine::Event<> OnRoll;
    engine::Event<> OnRollGuard;
    engine::Event<> OnHitByTrain;
    engine::Event<OnChangeTrackDirection> OnChangeTrack;
    engine::Event<float> OnTutorialMoveBackToCheckPoint;
    engine::Event<> OnTutorialStartFromCheckPoint;
    engine::Event<ObstacleType> OnPassedObstacle;
    engine::Event<> OnJumpOverTrain;
    engine::Event<float, engine::Vec3> OnBoardHopStart;
    engine::Event<> OnBoardHopEnd;
    engine::Event<> OnMegaHeadstart;

    // Set by content.
    CharacterMoveType currentMoveType = CharacterMoveType::Classic;
    engine::Ref<engine::CapsuleCollider> characterCollider;
    engine::Ref<OnTriggerObject> coinMagnetCollider;
    engine::Ref<OnTriggerObject> coinMagnetLongCollider;
    engine::Ref<engine::ParticleSystem> hoverboardCrashParticleSystem;
    engine::Ref<engine::ParticleSystem> mysteryPowerupParticleSystem;
    float gravity = 200;
    float jumpHeightNormal = 20;
    float jumpHeightSuperSneakers = 40;

    // Found by `Initialize`.
    engine::Ref<engine::CharacterController> characterController;
    engine::Ref<CharacterModel> characterModel;
    engine::Ref<engine::Object> characterRoot;
    engine::Ref<CharacterPickupParticles> CharacterPickupParticleSystem;
    engine::Ref<CharacterCamera> characterCamera;
    engine::Ref<Hoverboard> hoverboard;
    engine::Ref<SuperSneakers> superSneakers;

    // Across and along the track; `Track::GetPosition` makes a point of them.
    float x = 0;
    double z = 0;
    float verticalSpeed = 0;
    float lastGroundedY = 0;
    float jumpHeight = 20;

    // The lane changes only when a lane change completes; `trackMovement` is the direction of the one under way.
    int trackIndex = 1;
    int trackIndexTarget = 1;
    int trackMovement = 0;
    double sameLaneTimeStamp = 0;

    Variable<bool> IsGrounded{false};
    bool isJumping = false;
    bool isRolling = false;
    bool isFalling = false;
    bool isStumbling = false;
    bool isJumpingHigher = false;
    bool isDoubleJumping = false;

    // A jump was asked for on the way down, and follows the landing.
    bool inAirJump = false;

    // Whoever holds it keeps the runner as low as in a roll.
    VariableBool squeezeCollider;

    bool immuneToCriticalHit = false;
    bool stopColliding = false;
    std::string lastHitTag;

    bool isInsideTunnel = false;
    // The camera stays under this height in a tunnel.
    float tunnelMaxY = 0;

private:
    // The scripted rise of a high jump. Gravity takes over at its end.
    struct SuperSneakersJump {
        double z_start;
        float z_length;
        double z_end;
        float y_start;
    };

    void Update() override;

    void OnInGameChanged(bool isInGame);
    void OnSqueezeChanged(bool isSqueezed);
    void OnRevive();

    void TakeOff();
    void Land();
    void LookForTrainBelow();
    float VerticalStep(double nextZ);

    engine::Routine MoveToPosition(float toX, double toZ, float time);

    void StartStumble();
    engine::Routine StumbleDecay();

    engine::Ref<engine::Object> CharacterFollower;
    engine::KeyframeCurve superSneakersJumpCurve;
    float superSneakersJumpApexRatio = 0.5f;
    float characterAngle = 45;
    int initialTrackIndex = 1;
    float verticalFallSpeedLimit = -1;
    // A runner that has left an edge and falls more slowly than this may still jump.
    float verticalSpeed_jumpTolerance = -30;
    float trainJumpSampleLength = 10;
    float stumbleDecayTime = 5;

    engine::Ref<Game> game;
    engine::Ref<Track> track;
    engine::Ref<Running> running;
    engine::Ref<FollowingGuard> guard;

    // The standing shapes, to which a squeeze returns.
    engine::Vec3 characterControllerCenter{0};
    float characterControllerHeight = 0;
    engine::Vec3 characterColliderCenter{0};
    float characterColliderHeight = 0;

    LaneChanger lanes{*this, characterAngle};

    bool willSecondJump = false;
    std::optional<SuperSneakersJump> superSneakersJump;

    bool startedJumpFromGround = false;
    bool trainJump = false;
    double trainJumpSampleZ = 0;

    std::vector<engine::Ref<engine::Collider>> tunnelColliders;
};

}  // namespace dashmere
