// The runner's model and its gear: which set of clips is in use. RunnerMoves.cpp picks clips from that set.

#include "presentation/runner/CharacterRendering.h"

#include <algorithm>

#include "common/Utils.h"
#include "core/FollowingGuard.h"
#include "core/Game.h"
#include "core/ReviveState.h"
#include "engine/particles/ParticleSystem.h"
#include "presentation/avatars/Character2D.h"
#include "presentation/runner/CharacterModel.h"
#include "presentation/runner/CharacterRenderingEffects.h"
#include "world/powerups/SuperSneakers.h"
#include "world/powerups/flight/Jetpack.h"
#include "world/powerups/flight/PogoStick.h"
#include "world/powerups/hoverboard/Hoverboard.h"
#include "world/powerups/hoverboard/HoverboardRendering.h"

namespace dashmere {

using namespace engine;

namespace {

constexpr int UPPER_BODY_LAYER = 2;
constexpr int CATCH_LAYER = 4;

}  // namespace

ENGINE_COMPONENT(CharacterRendering);

void CharacterRendering::Describe(Fields<CharacterRendering>& fields) {
    fields.Required("defaultAnimations", &CharacterRendering::defaultAnimations);
    fields.Required("jetpackAnimations", &CharacterRendering::jetpackAnimations);
    fields.Required("SuperSneaksAnimations", &CharacterRendering::SuperSneaksAnimations);
    fields.Required("pogostickClips", &CharacterRendering::pogostickClips);
    fields.Required("characterModelPrefab", &CharacterRendering::characterModelPrefab);
    fields.Required("characterRenderingEffectsPrefab", &CharacterRendering::characterRenderingEffectsPrefab);
    fields.Optional("jetpackParticleOffsetCurve", &CharacterRendering::jetpackParticleOffsetCurve);
}

CharacterRendering& CharacterRendering::Instance() {
    return Utils::FindInstance<CharacterRendering>();
}

// The order matters: the effects are given the model, and the clips are added to the model's
// animation, so the model is built first. Subscribe comes last because it uses the references
// fetched just above it.
void CharacterRendering::Initialize() {
    InitializeCharacterModel();
    InitializeCharacterRenderingEffects();
    InitializeAnimations();

    game = Game::Instance();
    character = Character::Instance();
    hoverboard = Hoverboard::Instance();
    superSneakers = Utils::FindObject<SuperSneakers>();
    jetpack = Jetpack::Instance();
    pogostick = PogoStick::Instance();
    Subscribe();
}

// Initialize must have run by now, since the model is used here without a check.
void CharacterRendering::OnStart() {
    CharacterModelInitialized(characterModel->GetHoverboardObject());
}

void CharacterRendering::InitializeCharacterModel() {
    const Ref<Object> set = characterModelPrefab->Instantiate(object());
    set->SetLocalPosition(Vec3(0));
    // Gathered before the effects prefab is instantiated, so the jetpack's and pogostick's
    // particles from there are not in this list. OnIntroRun stops those that are.
    particleToKill = set->GetComponentsInChildren<ParticleSystem>();
    characterModel = set->GetComponent<CharacterModel>();
    characterAnimation = characterModel->characterAnimation;
}

void CharacterRendering::InitializeCharacterRenderingEffects() {
    characterRenderingEffects =
        characterRenderingEffectsPrefab->Instantiate()->GetComponent<CharacterRenderingEffects>();
    characterRenderingEffects->Initialize(*characterModel);
}

// Fills the sets that do not hang on the runner's gear. RUN, JUMP, LAND, ROLL and the dodges are
// left alone here; OnSwitchToRunning fills them, so it has to come before the first call that asks
// for a running clip.
void CharacterRendering::InitializeAnimations() {
    animations.TOP_MENU = InitializeClips(defaultAnimations.topMenu);
    animations.HIT_MID = InitializeClips(defaultAnimations.hitMid);
    animations.HIT_UPPER = InitializeClips(defaultAnimations.hitUpper);
    animations.HIT_LOWER = InitializeClips(defaultAnimations.hitLower);
    animations.HIT_MOVING = InitializeClips(defaultAnimations.hitMoving);
    animations.STUMBLE = InitializeClips(defaultAnimations.stumble);
    animations.STUMBLE_MIX = InitializeClips(defaultAnimations.stumbleMix);
    animations.STUMBLE_LEFT_SIDE = InitializeClips(defaultAnimations.stumbleLeftSide);
    animations.STUMBLE_RIGHT_SIDE = InitializeClips(defaultAnimations.stumbleRightSide);
    animations.STUMBLE_LEFT_CORNER = InitializeClips(defaultAnimations.stumbleLeftCorner);
    animations.STUMBLE_RIGHT_CORNER = InitializeClips(defaultAnimations.stumbleRightCorner);
    animations.DOUBLEJUMP = InitializeClips(defaultAnimations.doubleJump);
    animations.DOUBLEHANGTIME = InitializeClips(defaultAnimations.doubleHangtime);

    for (const char* clip : {"caught", "caught2"}) {
        // States are looked up by name and used unchecked, so the model's animation must already
        // hold a clip under each of the names in these two loops.
        const Ref<AnimationState> state = characterAnimation->State(clip);
        state->layer = CATCH_LAYER;
        state->enabled = false;
    }
    // These play above the waist while the legs run on.
    for (const char* clip : {"stumble", "stumbleCornerLeft", "stumbleCornerRight"}) {
        const Ref<AnimationState> state = characterAnimation->State(clip);
        state->AddMixingTransform(characterModel->spineTransform);
        state->layer = UPPER_BODY_LAYER;
        state->weight = 1;
    }
}

// Safe to call again with the same list, as each change of gear does: the names come back in full,
// while a clip that was added before is not added twice.
CharacterRendering::Animations::Names CharacterRendering::InitializeClips(const runner_clips::Clips& clips) {
    Animations::Names names;
    for (const std::shared_ptr<AnimationClip>& clip : clips) {
        names.push_back(clip->name);
        // This compares the pointers, not the names, so two separate clips that share a name would
        // both be added. The name is stored before this check, or a second call would return an
        // empty set.
        if (std::ranges::count(addedAnimClipsNames, clip) > 0) continue;
        addedAnimClipsNames.push_back(clip);
        characterAnimation->AddClip(clip);
    }
    return names;
}

void CharacterRendering::Subscribe() {
    using Self = CharacterRendering;
    game->IsInGame.OnChange.Add(this, &Self::IsInGame_OnChange);
    game->OnStageMenuSequence.Add(this, &Self::OnStageMenuSequence);
    game->OnIntroRun.Add(this, &Self::OnIntroRun);

    character->OnChangeTrack.Add(this, &Self::OnChangeTrack);
    character->OnStumble.Add(this, &Self::OnStumble);
    character->OnTutorialMoveBackToCheckPoint.Add(this, &Self::OnTutorialMoveBackToCheckPoint);
    character->OnTutorialStartFromCheckPoint.Add(this, &Self::OnTutorialStartFromCheckPoint);
    character->OnHitByTrain.Add(this, &Self::OnHitByTrain);
    character->OnJump.Add(this, &Self::OnJump);
    character->OnDoubleJump.Add(this, &Self::OnDoubleJump);
    // A jump off a train and a jump on the board share the handler of a plain jump.
    character->OnJumpIfHitByTrain.Add(this, &Self::OnJump);
    character->OnRoll.Add(this, &Self::OnRoll);
    character->OnLanding.Add(this, &Self::OnLanding);
    character->OnHangtime.Add(this, &Self::OnHangtime);
    character->IsGrounded.OnChange.Add(this, &Self::OnChangeIsGrounded);
    character->OnMegaHeadstart.Add(this, &Self::HandleOnMegaHeadstart);

    hoverboard->OnSwitchToHoverboard.Add(this, &Self::OnSwitchToHoverboard);
    hoverboard->OnSwitchToRunning.Add(this, &Self::OnSwitchToRunning);
    hoverboard->OnJump.Add(this, &Self::OnJump);
    hoverboard->OnRun.Add(this, &Self::OnRun);
    jetpack->OnStart.Add(this, &Self::OnSwitchToJetpack);
    jetpack->OnStop.Add(this, &Self::JetpackOnStop);
    jetpack->OnFlyAheadStart.Add(this, &Self::JetpackOnFlyAheadStart);
    jetpack->OnFlyAheadUpdate.Add(this, &Self::JetpackOnFlyAheadUpdate);
    superSneakers->OnSwitchToSuperSneakers.Add(this, &Self::OnSwitchToSuperSneakers);
    // Putting the sneakers on and losing them share one handler, because OnSwitchToRunning looks
    // up whether they are worn and picks the run clips to match.
    superSneakers->SuperSneakerOnStop.Add(this, &Self::OnSwitchToSuperSneakers);
    pogostick->OnStart.Add(this, &Self::PogostickOnStart);
    pogostick->OnHangtime.Add(this, &Self::PogostickOnHangtime);
    pogostick->OnStop.Add(this, &Self::PogostickOnStop);

    FollowingGuard::Instance().OnCatchPlayer.Add(this, &Self::OnCatchPlayer);
    ReviveState::Instance().OnRevive.Add(this, &Self::OnRevive);
    ReviveState::Instance().OnSwitchToRunning.Add(this, &Self::OnSwitchToRunning);
}

// Whatever the last run left going ends here, or a train's drag would pull the runner off the stage.
void CharacterRendering::OnStageMenuSequence() {
    StopAllRoutines();
    // The routine that would end the roll with its clip has just been stopped, so the roll is
    // ended by hand.
    if (character->isRolling) character->EndRoll();
    // Null until the runner has been caught for the first time.
    if (caught) caught->enabled = false;
    characterAnimation->object().SetRotation(NO_ROTATION);
    characterAnimation->Play(animations.TopMenu());
    characterModel->shadow->SetEnabled(true);
    characterModel->sprayCanModel->SetActive(true);
    characterModel->StartEyeAnimations(ModelScreen::Character);
}

void CharacterRendering::OnIntroRun() {
    for (const Ref<ParticleSystem>& particles : particleToKill) particles->Stop();
    // Must come before the next line: it fills the set from which Run picks.
    OnSwitchToRunning();
    characterAnimation->CrossFadeQueued(animations.Run(), 0.2f);
    characterModel->sprayCanModel->SetActive(false);
    characterModel->StopEyeAnimations();
    characterModel->GetHoverboardObject()->SetActive(true);
}

// On leaving the game both flights are ended, whether or not one was under way. The two handlers
// therefore have to work without a matching start, and EndFlight runs twice.
void CharacterRendering::IsInGame_OnChange(bool isInGame) {
    if (isInGame) return;
    JetpackOnStop();
    PogostickOnStop();
}

// Swaps the sets of clips but plays nothing; the caller, or the next move, starts a clip. Sneakers
// change the run clips alone, and the rest are the defaults. Any board is destroyed at the end, so
// this must not be called while the runner should stay on one.
void CharacterRendering::OnSwitchToRunning() {
    const bool wearsSneakers = superSneakers->isActive || game->HasSuperSneakers();
    animations.RUN = InitializeClips(wearsSneakers ? SuperSneaksAnimations.run : defaultAnimations.run);
    animations.LAND = InitializeClips(defaultAnimations.landing);
    animations.JUMP = InitializeClips(defaultAnimations.jump);
    animations.HANGTIME = InitializeClips(defaultAnimations.hangtime);
    animations.DOUBLEJUMP = InitializeClips(defaultAnimations.doubleJump);
    animations.DOUBLEHANGTIME = InitializeClips(defaultAnimations.doubleHangtime);
    animations.ROLL = InitializeClips(defaultAnimations.roll);
    animations.DODGE_LEFT = InitializeClips(defaultAnimations.dodgeLeft);
    animations.DODGE_RIGHT = InitializeClips(defaultAnimations.dodgeRight);
    ToggleCustomHoverboard(nullptr);
}

void CharacterRendering::OnSwitchToSuperSneakers() {
    // On a board the sneakers change nothing yet, since OnSwitchToRunning would destroy it. They
    // are looked up again when the runner gets off.
    if (hoverboardAnimation) return;
    OnSwitchToRunning();
    OnRun();
}

// The board is taken by value, as EndFlight passes currentHoverboard itself, which
// ToggleCustomHoverboard assigns to. The toggle comes first, so that the clips which follow are
// played on the new board.
void CharacterRendering::OnSwitchToHoverboard(Ref<Object> board) {
    ToggleCustomHoverboard(board);
    const std::string getOn = animations.GetOnBoard();
    // Kept in a field so that the runner and the board are given the same clip below.
    hangtimeAnimation = animations.Hangtime();
    FadeBoth(getOn, 0.1f);
    // In the air the runner fades to hangtime at once, while the board queues it behind the clip
    // for getting on. On the ground both queue the run.
    if (character->isFalling || character->isJumping) {
        characterAnimation->CrossFade(hangtimeAnimation, 0.2f);
        QueueBoard(hangtimeAnimation, 0.2f);
    } else {
        QueueBoth(animations.Run(), 0.2f);
    }
}

void CharacterRendering::ToggleCustomHoverboard(const Ref<Object>& newHoverboard) {
    // Being handed the same board again keeps it, which EndFlight relies on when a flight ends
    // over an active board. A different board, or null, destroys the old one.
    if (currentHoverboard && currentHoverboard != newHoverboard) currentHoverboard->Destroy();
    currentHoverboard = newHoverboard;
    hoverboardAnimation = newHoverboard ? newHoverboard->GetComponent<Animation>() : nullptr;
    if (!newHoverboard) return;

    Ref<HoverboardRendering> hoverboardRendering = newHoverboard->GetComponent<HoverboardRendering>();
    // A board without this component borrows the one on the first selector entry's prefab, so the
    // selector needs at least one entry. The new board's own animation is still the one passed to
    // it.
    if (!hoverboardRendering) {
        hoverboardRendering =
            hoverboard->hoverboardSelector.at(0).hoverboardPrefab->GetComponent<HoverboardRendering>();
    }
    hoverboardRendering->Initialize(characterAnimation, hoverboardAnimation, addedAnimClipsNames);
}

// Falls back to the default name both when the board lacks a clip of that name and when there is
// no board with an animation at all.
std::string CharacterRendering::GetHoverboardAnimationName(const std::string& animationName) const {
    const bool hasOwn = hoverboardAnimation && hoverboardAnimation->State(animationName);
    return hasOwn ? animationName : animations.DEFAULT_HOVERBOARD_ANIMATION;
}

// Only the sets assigned here change, and they must be filled before BeginFlight, which picks from
// RUN. The board is left as it is, so that EndFlight can put the runner back on it.
void CharacterRendering::OnSwitchToJetpack() {
    animations.RUN = InitializeClips(jetpackAnimations.run);
    animations.DODGE_LEFT = InitializeClips(jetpackAnimations.dodgeLeft);
    animations.DODGE_RIGHT = InitializeClips(jetpackAnimations.dodgeRight);
    animations.DOUBLE_HEADSTART = InitializeClips(jetpackAnimations.doubleHeadstart);
    characterModel->meshJetpack->SetEnabled(true);
    characterRenderingEffects->SetRightAndLeftParticlesActive(true);
    BeginFlight();
}

// Stores the exhaust's pose once, as the fixed base for each update of the climb.
void CharacterRendering::JetpackOnFlyAheadStart() {
    const Object& exhaust = characterRenderingEffects->JetpackParticles();
    initRot = EulerAngles(exhaust.rotation());
    initScale = exhaust.localScale();
}

void CharacterRendering::JetpackOnFlyAheadUpdate(float ratio) {
    const float offset = Clamp01(jetpackParticleOffsetCurve.Evaluate(ratio));
    Object& exhaust = characterRenderingEffects->JetpackParticles();
    // Both lines start from the stored pose, not the current one, so the steps do not add up. With
    // a stored scale of 1 along FORWARD, an offset of 0.5 stretches it to 2, and the full offset
    // of 1 to 3.
    exhaust.SetRotation(Euler(initRot - RIGHT * offset));
    exhaust.SetLocalScale(initScale + FORWARD * (2 * offset));
}

void CharacterRendering::JetpackOnStop() {
    characterRenderingEffects->SetRightAndLeftParticlesActive(false);
    // Undoes the stretch of the climb. If no climb has happened yet, initScale still holds its
    // initial 1 on each axis.
    characterRenderingEffects->JetpackParticles().SetLocalScale(initScale);
    characterModel->meshJetpack->SetEnabled(false);
    EndFlight();
}

void CharacterRendering::PogostickOnStart() {
    animations.RUN = InitializeClips(pogostickClips.run);
    animations.DODGE_LEFT = InitializeClips(pogostickClips.dodgeLeft);
    animations.DODGE_RIGHT = InitializeClips(pogostickClips.dodgeRight);
    // Unlike the jetpack, the pogostick brings hangtime clips of its own, which
    // PogostickOnHangtime plays. EndFlight puts the defaults back through OnSwitchToRunning when
    // no board is active.
    animations.HANGTIME = InitializeClips(pogostickClips.hangtime);
    characterModel->meshPogostick->SetEnabled(true);
    characterRenderingEffects->SetPogostickParticlesActive(true);
    BeginFlight();
}

// The particles end here, but the pogostick itself stays visible until PogostickOnStop.
void CharacterRendering::PogostickOnHangtime() {
    characterAnimation->CrossFade(animations.Hangtime(), 0.2f);
    characterRenderingEffects->SetPogostickParticlesActive(false);
}

void CharacterRendering::PogostickOnStop() {
    characterModel->meshPogostick->SetEnabled(false);
    characterRenderingEffects->SetPogostickParticlesActive(false);
    EndFlight();
}

// Shared by both kinds of flight. The caller must have put its own clips into RUN, or the runner
// would fade to the run on foot.
void CharacterRendering::BeginFlight() {
    characterAnimation->CrossFade(animations.Run());
    Character2D::characterStateSwich()(Character2D::CharacterState::Fly);
}

// Returns the runner to whatever gear is still active: the board first, then the sneakers, then
// plain running.
void CharacterRendering::EndFlight() {
    if (hoverboard->isActive) {
        OnSwitchToHoverboard(currentHoverboard);
    } else {
        superSneakers->isActive ? OnSwitchToSuperSneakers() : OnSwitchToRunning();
        // Comes after the switch, so that the hangtime clip is taken from the restored set and not
        // from the pogostick's.
        OnHangtime();
    }
    Character2D::characterStateSwich()(Character2D::CharacterState::Run);
}

}  // namespace dashmere
