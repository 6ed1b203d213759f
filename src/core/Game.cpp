/*
 * Takes the game from the menu through the intro into a run. `Update` steps one routine,
 * `currentThread`, which `ChangeState` replaces together with `characterState`. That state is null
 * in the menu and the intro, and swipes and the regular update of the effects are then skipped.
 * The level's speed comes from the ramp, read at the time since `startTime`. Flights are states of
 * their own, and death and revival are left to `RunEnd`.
 */
#include "core/Game.h"

#include "common/Utils.h"
#include "core/CurrentBoosts.h"
#include "core/FollowingGuard.h"
#include "core/GameStats.h"
#include "core/ReviveState.h"
#include "core/RunEnd.h"
#include "core/RunScreens.h"
#include "core/RunServices.h"
#include "core/SpeedRamp.h"
#include "core/camera/CharacterCamera.h"
#include "core/character/Character.h"
#include "core/character/Running.h"
#include "core/controls/TouchControls.h"
#include "engine/animation/Animation.h"
#include "engine/base/text/Numbers.h"
#include "engine/base/time/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
#include "presentation/runner/CharacterModel.h"
#include "presentation/runner/CharacterPickupParticles.h"
#include "presentation/runner/CharacterRendering.h"
#include "presentation/sound/music/AudioStateLoop.h"
#include "profile/PlayerInfo.h"
#include "profile/catalogues/Characters.h"
#include "profile/ports/MissionProgress.h"
#include "world/coins/InAirCoinsManager.h"
#include "world/coins/PogostickCoinsManager.h"
#include "world/pickups/spawning/SpawnPointManager.h"
#include "world/powerups/CoinMagnet.h"
#include "world/powerups/SuperSneakers.h"
#include "world/powerups/flight/Jetpack.h"
#include "world/powerups/flight/MegaHeadstart.h"
#include "world/powerups/flight/PogoStick.h"
#include "world/scenery/Distort.h"
#include "world/track/Track.h"

namespace dashmere {

using namespace engine;

namespace {

constexpr int FRAME_RATE = 120;
constexpr float HEAD_START_SPEED = 1000;

// In the menu the camera stands in its rig as it would behind the runner, and the rig's clips move it from there.
constexpr float MENU_FOV = 43;
constexpr float MENU_CAMERA_LIFT = 0.8f;
constexpr float MENU_CAMERA_PITCH = 21.50143f;
constexpr float MENU_FADE = 0.1f;

constexpr float INTRO_FADE = 0.2f;
// The share of the way to the run's field of view that the intro goes in a second.
constexpr float INTRO_ZOOM_RATE = 0.75f;

constexpr std::array<std::pair<Key, SwipeDir>, 4> ARROW_KEYS{{
    {Key::UpArrow, SwipeDir::Up},
    {Key::DownArrow, SwipeDir::Down},
    {Key::LeftArrow, SwipeDir::Left},
    {Key::RightArrow, SwipeDir::Right},
}};

// A service and not a member, so that `HasLoaded` can be asked without a `Game` at hand.
// `OnCreate` sets the flag and nothing here clears it.
struct GameStatics {
    bool hasLoaded = false;
};

}  // namespace

ENGINE_COMPONENT(Game);

void Game::Describe(Fields<Game>& fields) {
    fields.Required("audioStateLoop", &Game::audioStateLoop);
    fields.Optional("distancePerMeter", &Game::distancePerMeter);
    fields.Message("ActivateJetpack", &Game::ActivateJetpack);
    fields.Message("StartHeadStart500", &Game::StartHeadStart500);
    fields.Message("StartHeadStart2000", &Game::StartHeadStart2000);
}

Game& Game::Instance() {
    return Utils::FindInstance<Game>();
}

bool Game::HasLoaded() {
    return Service<GameStatics>().hasLoaded;
}

Ref<CharacterController> Game::Charactercontroller() {
    return SceneInstance<CharacterController>();
}

void Game::OnCreate() {
    Service<GameStatics>().hasLoaded = true;
    ramp = GetComponent<SpeedRamp>();
    controls = GetComponent<TouchControls>();
    runEnd = GetComponent<RunEnd>();
    ramp->Restart();
    currentLevelSpeed = ramp->Speed(0);
    modifiers.FindModifiers();
    ProvideNew<RunBoosts, CurrentBoosts>();

    character = Character::Instance();
    character->Initialize();
    // Has to be set before `enemies->Initialize()`, which adds the runner's caught clips to it.
    characterAnimation = CharacterRendering::Instance().characterAnimation;
    track = Track::Instance();
    characterCamera = CharacterCamera::Instance();
    distort = Utils::FindObject<Distort>(*this);
    running = Running::Instance();
    jetpack = Jetpack::Instance();
    megaHeadstart = object().GetComponentInChildren<MegaHeadstart>();
    pogostick = PogoStick::Instance();
    enemies = FollowingGuard::Instance();
    enemies->Initialize();
    runEnd->Initialize(*this);

    IsInTopMenu.OnChange.Add(this,
                             [this](bool) { character->characterModel->StartEyeAnimations(ModelScreen::Character); });
}

void Game::OnStart() {
    track->Restart();
    GameIntro();
    Application::Current().targetFrameRate = FRAME_RATE;
}

void Game::Update() {
    // The developer's head start is for a run; from the menu it would fly the runner off the front screen.
    if (Input::WasReleased(Key::N) && IsInGame.Value()) Megaheadstart();
    if (IsInGame.Value()) elapsedGameTime += Time::Delta();
    // The ramp comes before the routine, so that this frame's step finds this frame's level speed.
    AdvanceRamp();
    character->AdvanceLaneChange();
    currentThread.Step();
    // With no state, in the menu and the intro, the effects get no update here; `EndModifiers`
    // therefore gives them one by hand.
    if (characterState) modifiers.Update();
    GameStats::Instance().UpdatePowerupTimes(Time::Delta());
    HandleKeys();
}

void Game::AdvanceRamp() {
    if (ReviveState::Instance().IS_PURCHASE_RUNNING_INGAME) {
        // The start moves along with the clock, so `GetDuration` stands still: a purchase opened
        // after 60 seconds leaves the run at 60, and the speed carries on from there.
        startTime += Time::Delta();
    } else {
        currentLevelSpeed = ramp->Speed(GetDuration());
    }
}

// Only a developer's keyboard has letters.
void Game::HandleKeys() {
    GameStats& stats = GameStats::Instance();
    if (Input::WasPressed(Key::S)) {
        stats.SetSuperSneakerPickups(stats.superSneakerPickups() + 1);
        modifiers.Add(modifiers.superSneakers);
    }
    if (Input::WasPressed(Key::M)) {
        stats.SetCoinMagnetsPickups(stats.coinMagnetsPickups() + 1);
        modifiers.Add(modifiers.coinMagnet);
    }
    if (Input::WasPressed(Key::X)) modifiers.Stop();

    for (const auto& [key, direction] : ARROW_KEYS) {
        // Tested anew for each key, because a swipe can change the state, and a second arrow in
        // the same frame must not reach a null one.
        if (characterState && !_paused && Input::WasPressed(key)) characterState->HandleSwipe(direction);
    }
}

void Game::ChangeState(const Ref<CharacterState>& state) {
    if (state) {
        // `Begin` is called while `characterState` still holds the old state.
        ChangeState(state, state->Begin());
    } else {
        // Only the state is cleared; `currentThread` goes on, unlike in the form with two
        // arguments.
        characterState = nullptr;
    }
}

void Game::ChangeState(const Ref<CharacterState>& state, Routine thread) {
    characterState = state;
    currentThread = std::move(thread);
    // Any new routine ends the intro, which is why `StartNewRun` sets this flag after its own
    // call.
    _isInIntro = false;
}

void Game::TriggerPause(bool pauseGame) {
    // Flag and time scale are set before the event, so listeners find the game already paused or
    // resumed.
    _paused = pauseGame;
    Time::SetScale(pauseGame ? 0 : 1);
    OnPauseChange(pauseGame);
}

void Game::GameIntro() {
    RunScreens::Instance().ShowMainMenu();
    StartTopMenu();
}

void Game::StartTopMenu() {
    ChangeState(nullptr, TopMenu());
}

Routine Game::TopMenu() {
    // The old flag falls before the new one rises, here and in `StartNewRun`, so that listeners do
    // not find both true on the way.
    IsInGame.SetValue(false);
    IsInTopMenu.SetValue(true);
    audioStateLoop->ChangeLoop(AudioState::Menu);
    enemies->MuteProximityLoop();
    track->DeactivateTrackChunks();
    modifiers.StopWithNoEnding();
    EndModifiers();
    GameStats::Instance().ClearPowerups();
    jetpack->coinsManager->ReleaseCoins();
    pogostick->coinsManager->ReleaseCoins();
    if (distort) distort->Reset();

    StageMenuSequence();
    PlayCameraClip("menuIdle", MENU_FADE);
    OnTopMenu();
    // Nothing follows: the menu stays as staged until another routine replaces this one.
    co_await NextFrame();
}

// Gives the effects the step in which they heed their stop signal, also those that a flight left paused. A speed
// board's boost does not wind down: it is gone.
void Game::EndModifiers() {
    modifiers.ClearPaused();
    modifiers.Update();
    ramp->Restart();
}

// Serves both the menu and the start of a run. It hides the guard in either case, so
// `ResetForNewRun` has to show him again afterwards.
void Game::StageMenuSequence() {
    // Disabled, the pair does not follow the teleport below, and `OnEnable` can set the pursuit up
    // anew when `Intro` enables it.
    enemies->SetEnabled(false);
    enemies->ShowEnemies(false);
    enemies->StopAllRoutines();
    character->StopManoeuvres();
    character->characterController->Teleport({0, 0, 0});

    characterCamera->SetEnabled(false);
    characterCamera->SetBreadth(MENU_FOV);
    characterCamera->SetTallScreenLift(1);
    Camera& camera = characterCamera->camera();
    camera.object().SetLocalPosition(running->cameraOffset + UP * MENU_CAMERA_LIFT);
    camera.object().SetLocalRotation(Euler(MENU_CAMERA_PITCH, 0, 0));
    OnStageMenuSequence();

    if (HasSuperSneakers()) {
        modifiers.superSneakers->StopHack();
        character->isJumpingHigher = false;
    }
    megaHeadstart->ResetMegaheadstart();
}

void Game::PlayCameraClip(std::string_view clip, float fade) const {
    characterCamera->object().parent()->GetComponent<Animation>()->CrossFade(clip, fade);
}

void Game::StartNewRun(bool duel) {
    const PlayerInfo& player = PlayerInfo::Instance();
    isDuel = duel;
    startCharacterName = Characters::characterData.at(player.currentCharacter()).modelName;
    startCharacterTheme = player.currentThemeIndex();
    // Left true, it would hold the new run's clock still in `AdvanceRamp`.
    ReviveState::Instance().IS_PURCHASE_RUNNING_INGAME = false;
    IsInTopMenu.SetValue(false);
    IsInGame.SetValue(true);
    ChangeState(nullptr, Intro());
    _isInIntro = true;
    OnGameStarted();
    Service<RunAdverts>().StopProvider();
}

void Game::StartNewDuelRun(std::uint32_t duelId, const std::string& ownName) {
    // Made before the run starts, so that it is there when `OnGameStarted` is raised.
    _currentRunKeeper = Service<DuelRecorders>().MakeInstance(duelId, ownName);
    StartNewRun(true);
}

Routine Game::Intro() {
    ResetForNewRun();
    PlayCameraClip("startPan", INTRO_FADE);
    characterAnimation->CrossFade("introRun", INTRO_FADE);
    OnIntroRun();

    const float fovStart = characterCamera->breadth();
    const float fovEnd = running->cameraFOV;
    const float length = characterAnimation->State("introRun")->length();
    while (GetDuration() < length) {
        const float zoom = GetDuration() * INTRO_ZOOM_RATE;
        characterCamera->SetBreadth(Lerp(fovStart, fovEnd, zoom));
        characterCamera->SetTallScreenLift(Lerp(1.0f, 0.0f, zoom));
        co_await NextFrame();
    }
    // The loop ends with the clip, not with the zoom, which needs 1 / 0.75, about 1.33 seconds. A
    // clip of 1 second would stop at 0.75 with a quarter of the lift left, so the end values are
    // set here.
    characterCamera->SetBreadth(fovEnd);
    characterCamera->SetTallScreenLift(0);

    // Drops what was counted while the intro played; the reset in `ResetForNewRun` cleared the run
    // before.
    GameStats::Instance().Reset();
    enemies->SetEnabled(true);
    // Needs the line that enables them: `OnEnable` marks the pair as close, and without that mark
    // this call does nothing.
    if (track->IsRunningOnTutorialTrack) enemies->ResetCatchUp();
    isReadyForSlideinPowerups = !track->IsRunningOnTutorialTrack;
    // Comes last, as it replaces `currentThread`, which is this very routine.
    ChangeState(running);
}

void Game::ResetForNewRun() {
    GameStats::Instance().Reset();
    modifiers.Stop();
    EndModifiers();
    audioStateLoop->ChangeLoop(AudioState::Ingame);
    enemies->MuteProximityLoop();
    isDead = false;
    CharacterPickupParticles& particles = *character->CharacterPickupParticleSystem;
    particles.CoinEFX->SetLocalPosition(particles.coinEfxOffset);

    StageMenuSequence();
    enemies->ShowEnemies(true);
    enemies->PlayIntro();
    currentLevelSpeed = ramp->Speed(0);
    // `Intro` times its zoom from here. Its length also counts in `GetDuration`, so the ramp has
    // already moved on when the running begins.
    startTime = Time::Now();

    character->Restart();
    SpawnPointManager::Instance().Restart();
    track->Restart();
    track->LayTrackChunks(0);
    if (distort) distort->Reset();
}

// True during a head start too, since that flies with the same `jetpack` state.
bool Game::IsInJetpackMode() const {
    return characterState.get() == jetpack.get();
}

bool Game::IsInPogostickMode() const {
    return characterState.get() == pogostick.get();
}

bool Game::HasSuperSneakers() const {
    return modifiers.superSneakers->isActive;
}

void Game::ActivateJetpack() {
    // Leaves a flight under way alone, whereas `StartJetpack` begins anew and turns a head start
    // into a plain flight.
    if (!IsInJetpackMode()) ChangeState(jetpack);
}

void Game::StartJetpack() {
    jetpack->headStart = false;
    jetpack->powerType = PowerupType::jetpack;
    ChangeState(jetpack);
}

void Game::PickupJetpack() {
    StartJetpack();
    GameStats& stats = GameStats::Instance();
    stats.SetJetpackPickups(stats.jetpackPickups() + 1);
}

void Game::StartPogostick() {
    pogostick->powerType = PowerupType::pogostick;
    ChangeState(pogostick);
}

void Game::PickupPogostick() {
    StartPogostick();
    GameStats& stats = GameStats::Instance();
    stats.SetPowerJumperPickups(stats.powerJumperPickups() + 1);
}

void Game::StartHeadStart500() {
    StartHeadStart(PowerupType::headstart500);
}

void Game::StartHeadStart2000() {
    StartHeadStart(PowerupType::headstart2000);
}

// The jetpack is set up before `ChangeState`, which calls its `Begin`. A dead runner is turned
// away before the upgrade is used, so it loses none.
void Game::StartHeadStart(PowerupType type) {
    if (isDead) return;
    PlayerInfo& player = PlayerInfo::Instance();
    jetpack->headStart = true;
    jetpack->powerType = type;
    // For these types the duration serves as meters: a value of 500 with 2 units to the meter
    // would give 1000 units.
    jetpack->headStartDistance = player.GetPowerupDuration(type) * distancePerMeter;
    jetpack->headStartSpeed = HEAD_START_SPEED;
    ChangeState(jetpack);
    player.UseUpgrade(type);
    MissionProgress::Instance().PlayerDidThis(MissionTarget::Headstart, 1);
}

void Game::Megaheadstart() {
    if (!jetpack->canActivateLongHeadstart) megaHeadstart->ActivateHeadstart();
}

void Game::HandleControls() {
    controls->HandleControls(*this);
}

void Game::LayTrackChunks() {
    track->LayTrackChunks(character->z);
}

void Game::UpdateMeters() {
    // Rounded to the nearest meter: with 5 units to the meter, a z of 52 gives 10.4 and so 10, and
    // 53 gives 11.
    GameStats::Instance().meters = static_cast<float>(RoundToInt(character->z / distancePerMeter));
}

float Game::GetDuration() const {
    return static_cast<float>(Time::Now() - startTime);
}

float Game::NormalizedGameSpeed() const {
    // A speed of 150 over a base of 100 gives 1.5, the pace at which the guard's dodge clips then
    // play; a standing runner gives 0.
    return currentSpeed / ramp->baseSpeed();
}

float Game::SecondsToCover(float distance) const {
    // The level's speed stands in for a standing runner, which would mean a division by zero. 10
    // units take 0.05 seconds at 200; with `currentSpeed` at 0 and a level speed of 100 they take
    // 0.1.
    return distance / (currentSpeed > 0 ? currentSpeed : currentLevelSpeed);
}

void Game::ChangeCurrentSpeed(float newSpeed) {
    ramp->ChangeCurrentSpeed(newSpeed);
}

void Game::ActivateHighSpeed(std::string_view type) {
    ramp->ActivateHighSpeed(type);
}

void Game::DeactivateHighSpeed() {
    ramp->DeactivateHighSpeed();
}

void Game::Die() {
    runEnd->Die();
}

void Game::Revive() {
    runEnd->Revive();
}

// Only hands the routine on; the caller has to start or await it.
Routine Game::SkipRevive() {
    return runEnd->SkipRevive();
}

}  // namespace dashmere
