/*
 * Places dressed runners under scene anchors for menus, popups and celebrations. Menu and
 * celebration requests lead to ActivateModel, which clears earlier models unless a celebration is
 * starting, has Place build the runner and sets it going. What is being browsed is kept apart from
 * the player's profile, which changes through the Select methods alone. Board and high-score
 * celebrations are carried on by named routines, which move the runner and its backdrop until they
 * finish, lose their model or are stopped.
 */
#include "ui/models/UIModelController.h"

#include "common/TransformUtility.h"
#include "common/device/DeviceInfo.h"
#include "common/motion/pTween.h"
#include "core/Game.h"
#include "core/character/Character.h"
#include "engine/animation/Animation.h"
#include "engine/scene/Scene.h"
#include "presentation/avatars/CharacterAnimationControl.h"
#include "presentation/runner/CharacterModel.h"
#include "profile/PlayerInfo.h"
#include "profile/catalogues/CharacterThemes.h"
#include "ui/models/CelebrationBackgroundHelper.h"
#include "ui/models/HoverboardModelPreviewFactory.h"
#include "world/powerups/hoverboard/HoverboardManager.h"

namespace dashmere {
namespace {

using engine::Vec3;

const Vec3 FACING_THE_PLAYER{0, 180, 0};
const Vec3 DISCO_BACKGROUND_ROTATION{35, 180, 0};
const Vec3 DUEL_RESULT_ROTATION{0, 168, 0};

// `offset` is added to one of the two base positions, while `backgroundOffset` is an angle, added
// to `rotation` for the backdrop alone. The first pose of POSES_ALONE turns the runner to {0, 130,
// 0} and the backdrop to {35, 150, 0}.
struct CelebrationPose {
    Vec3 rotation;
    Vec3 offset;
    Vec3 backgroundOffset{0};
};

constexpr float POSE_SECONDS = 2.5f;
const Vec3 POSITION_WITH_BOARD{-80, -100, 0};
const Vec3 POSITION_ALONE{-85, -110, 0};
// AnimateUnlockBackground uses one step counter for this table and POSES_ALONE and wraps it at the
// length of this one, so both need the same number of poses.
const CelebrationPose POSES_WITH_BOARD[] = {
    {{27, 205, 16}, {0, 0, -30}},
    {{350, 140, 10}, {0, 0, -170}},
    {{5, 210, 0}, {0, 0, -100}},
};
const CelebrationPose POSES_ALONE[] = {
    {{0, 130, 0}, {-10, 0, -180}, {35, 20, 0}},
    {{0, 180, 0}, {0, 0, -200}, {35, 0, 0}},
    {{0, 240, 0}, {5, 0, -200}, {35, -30, 0}},
};
const CelebrationPose HIGH_SCORE_POSE{{5, 210, 0}, {0, 0, -100}, {0, 0, 350}};

// The run-in of a high-score celebration.
const Vec3 CHAR_FROM_POS{382, -125, 750};
const Vec3 CHAR_TO_POS{-60, -150, -100};
constexpr float DURATION = 3.5f;
constexpr const char* RUNNING_ANIMATION_NAME = "run";
constexpr float RUNNING_SPEED_LOW = 0.45f;
constexpr float PARTICLE_ANIMATION_SPEED_FACTOR_LOW = 0.5f;
constexpr float PARTICLE_ANIMATION_SPEED_FACTOR_HIGH = 3.5f;

// The routines are started and stopped by these names, so CelebrateOnBoard and
// DeactivateCelebrationPopupModels have to use the same ones.
constexpr const char* CELEBRATION_STRIPE_COROUTINE_NAME = "AnimateUnlockBackground";
constexpr const char* BRAG_CELEBRATION_ANIMATION_COROUTINE = "AnimateRunningCharacterForBragCelebration";

void Dress(CharacterModel& model, Characters::CharacterType character, int outfit) {
    model.ChangeCharacterModel(Characters::characterData.at(character).modelName, outfit);
    model.HideAllPowerups();
}

// SelectHoverboard swaps the object behind `board`, so what is returned is the new board. The
// factory puts it on its own GUI layer, and the runner's layer has to be set after that or the two
// would be on different layers. For an unknown board name the old board stays and is returned.
engine::Ref<engine::Object> PutBoardUnder(CharacterModel& model, Hoverboards::BoardType type) {
    engine::Ref<engine::Object> board = model.GetHoverboardObject();
    HoverboardModelPreviewFactory::Instance().SelectHoverboard(Hoverboards::boardData.at(type).boardModelName, board,
                                                               *model.GetAnimation());
    TransformUtility::SetLayerRecursively(*board, model.object().layer());
    return board;
}

void DestroyChildren(const engine::Object& anchor) {
    for (const auto& child : anchor.children()) child->Destroy();
}

}  // namespace

ENGINE_COMPONENT(UIModelController);
ENGINE_COMPONENT(UIScaleDown3dModels);

void UIModelController::Describe(engine::Fields<UIModelController>& fields) {
    fields.Required("CharacterAnchor", &UIModelController::CharacterAnchor);
    fields.Required("GameOverAnchor", &UIModelController::GameOverAnchor);
    fields.Required("CelebrationPopupAnchor", &UIModelController::CelebrationPopupAnchor);
    fields.Required("TutorialPopupAnchor", &UIModelController::TutorialPopupAnchor);
    fields.Required("DuelsCharacterAnchor", &UIModelController::DuelsCharacterAnchor);
    fields.Required("DuelRuleIconAnchor", &UIModelController::DuelRuleIconAnchor);
    fields.Required("ModelPrefab", &UIModelController::ModelPrefab);
    fields.Required("celebrationBackgroundHelper", &UIModelController::celebrationBackgroundHelper);
}

UIModelController& UIModelController::Instance() {
    return *engine::SceneInstance<UIModelController>();
}

// Resets the browsing state to the player's own choice. It raises no event, which is left to the
// callers once their model stands.
void UIModelController::LookAtPlayersCharacter() {
    _currentlyShownModel = PlayerInfo::Instance().currentCharacter();
    _currentlyShownThemeIndex = PlayerInfo::Instance().currentThemeIndex();
}

void UIModelController::ActivateCharacterModel() {
    LookAtPlayersCharacter();
    ActivatePlayersModel(ModelScreen::Character);
    // Raised last, so that handlers find both the new state and the new model.
    _onChangedCurrentlyShownCharacter();
}

void UIModelController::ShowMenuModel(CharacterType character, int outfit) {
    _currentlyShownThemeIndex = outfit;
    _currentlyShownModel = character;
    // A runner that already stands is dressed anew where it is, which spares building another.
    // Without one, as after ClearModels, it is built from the prefab.
    if (_cachedActiveModel) {
        Dress(*_cachedActiveModel, character, outfit);
        _cachedActiveModel->StartIdleAnimations(ModelScreen::Character);
    } else {
        ActivateModel(character, outfit, ModelScreen::Character);
    }
    _onChangedCurrentlyShownCharacter();
}

void UIModelController::SelectThemeForCurrentModel(int outfit) {
    _currentlyShownThemeIndex = outfit;
    SelectCurrentModel();
}

// Writes what is being browsed to the profile first, because the running game's character is then
// dressed from the profile. When the scene has no Game, that step is skipped.
void UIModelController::SelectCurrentModel() {
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetCurrentCharacter(_currentlyShownModel);
    player.SetCurrentThemeIndex(_currentlyShownThemeIndex);
    if (const auto game = engine::SceneInstance<Game>()) {
        game->character->characterModel->ChangeCharacterModel(
            Characters::characterData.at(player.currentCharacter()).modelName, player.currentThemeIndex());
    }
    _onChangedCurrentlyShownCharacter();
}

void UIModelController::ActivateHoverboardModel() {
    LookAtPlayersCharacter();
    ActivatePlayersModel(ModelScreen::Boards);
    _currentlyShownHoverboard = PlayerInfo::Instance().currentHoverboard();
    _onChangedCurrentlyShownHoverboard();
}

// Needs a standing menu runner, such as ActivateHoverboardModel makes, since `_cachedActiveModel`
// is used directly. The runner is told of its new board because the old object has been destroyed.
void UIModelController::ShowHoverboardMenuModel(BoardType board) {
    _currentlyShownHoverboard = board;
    _cachedActiveModel->SetNewHoverboard(PutBoardUnder(*_cachedActiveModel, board));
    _onChangedCurrentlyShownHoverboard();
}

void UIModelController::SelectCurrentlyShownBoard(BoardType board) {
    PlayerInfo::Instance().SetCurrentHoverboard(board);
    // The manager holds its own copy of the choice, so it is set along with the profile.
    HoverboardManager::Instance().hoverboard = board;
    _onChangedCurrentlyShownHoverboard();
}

void UIModelController::ShowUnlockedCharacter(CharacterType character, int outfit) {
    // Has to be set before ActivateModel, which would otherwise clear the menu's runner.
    isShownInMysteryBox = true;
    ActivateModel(character, outfit, ModelScreen::CelebrationCharacterUnlock);
}

// The outfit is that of the player's character, which the one being looked at may not have.
void UIModelController::ActivateCelebrationBoardWithStripes(BoardType board, ModelScreen screen) {
    isShownInMysteryBox = true;
    // CelebrateOnBoard reads this from inside the ActivateModel call below, so it is set first.
    currentMysteryBoxBoardType = board;
    const PlayerInfo& player = PlayerInfo::Instance();
    // A high score belongs to the player's own character, while an unlocked board is shown with
    // the one being looked at.
    const CharacterType character =
        screen == ModelScreen::CelebrationHighScore ? player.currentCharacter() : _currentlyShownModel;
    const int outfit = player.currentThemeIndex();
    // If the player wears outfit 3 and this character has no theme 3, it appears in outfit 0.
    ActivateModel(character, CharacterThemes::GetThemeForCharacter(character, outfit) ? outfit : 0, screen);
}

// The routines are stopped before the runners go and the backdrop is hidden, as a later pose would
// show the backdrop again. Lowering the flag makes the next ActivateModel clear the menu's runner
// as usual.
void UIModelController::DeactivateCelebrationPopupModels() {
    Stop(CELEBRATION_STRIPE_COROUTINE_NAME);
    Stop(BRAG_CELEBRATION_ANIMATION_COROUTINE);
    isShownInMysteryBox = false;
    ClearTutorialPopup();
    celebrationBackgroundHelper->Hide();
}

void UIModelController::SetDiscoLightBackground() {
    celebrationBackgroundHelper->Show(engine::Euler(DISCO_BACKGROUND_ROTATION), false, true);
}

void UIModelController::ShowCelebrationBackgroundForDuelResult() {
    celebrationBackgroundHelper->Show(engine::Euler(DUEL_RESULT_ROTATION), true, false);
    celebrationBackgroundHelper->InvertParticlesDirection(true);
}

void UIModelController::HideCelebrationBackgroundForDuelResult() {
    celebrationBackgroundHelper->Hide();
}

// The runner is not recorded in `_cachedActiveModel`, so the caller has to keep the reference. It
// is destroyed with the other children of the anchor by ClearTutorialPopup or ClearModels.
engine::Ref<CharacterModel> UIModelController::InstantiateCharacterModelForPopup(CharacterType character, int outfit,
                                                                                 ModelScreen screen, Vec3 position,
                                                                                 Vec3 rotation, Vec3 scale) {
    auto model = Place(*TutorialPopupAnchor, {position, rotation, scale}, character, outfit);
    model->StartIdleAnimations(screen);
    return model;
}

void UIModelController::ClearModels() {
    // Dropped first, so that GetActiveCharacterModel does not hand out a runner that is being
    // destroyed.
    _cachedActiveModel = nullptr;
    for (const auto& anchor :
         {CharacterAnchor, GameOverAnchor, TutorialPopupAnchor, CelebrationPopupAnchor, DuelsCharacterAnchor}) {
        DestroyChildren(*anchor);
    }
}

void UIModelController::ClearTutorialPopup() {
    DestroyChildren(*TutorialPopupAnchor);
}

// The popup and duel anchors are left out, so a runner under them stays as it is while the
// screens' own are hidden.
void UIModelController::SetScreenAnchorsActive(bool active) {
    for (const auto& anchor : {CharacterAnchor, GameOverAnchor, CelebrationPopupAnchor}) {
        anchor->SetActive(active);
        TransformUtility::SetChildrenActiveRecursively(*anchor, active);
    }
}

void UIModelController::ActivatePlayersModel(ModelScreen screen) {
    ActivateModel(PlayerInfo::Instance().currentCharacter(), PlayerInfo::Instance().currentThemeIndex(), screen);
}

void UIModelController::ActivateModel(CharacterType character, int outfit, ModelScreen screen) {
    // The flag is read and lowered in one step, so it covers a single call: a celebration keeps
    // the menu's runner, and the next ordinary screen clears everything. The exchange stands first
    // in the condition because it must run even when there is no cached runner; otherwise the flag
    // would stay up for a later call.
    if (!std::exchange(isShownInMysteryBox, false) && _cachedActiveModel) ClearModels();
    const auto place = [&](const engine::Ref<engine::Object>& anchor, const Placement& placement) {
        return Place(*anchor, placement, character, outfit);
    };
    switch (screen) {
        case ModelScreen::Character:
            _cachedActiveModel = place(CharacterAnchor, {Vec3(0), FACING_THE_PLAYER});
            return _cachedActiveModel->StartIdleAnimations(screen);
        case ModelScreen::GameOver:
            _cachedActiveModel = place(GameOverAnchor, {Vec3(0), FACING_THE_PLAYER, Vec3(18)});
            return _cachedActiveModel->StartIdleAnimations(screen);
        case ModelScreen::Boards:
            _cachedActiveModel = place(CharacterAnchor, {{-20, 0, 100}, {20, 154.5f, 358}});
            return _cachedActiveModel->StartEyeAnimations(screen);
        case ModelScreen::DuelResultPopup:
            _cachedActiveModel = place(TutorialPopupAnchor, {{-200, -120, 0}, FACING_THE_PLAYER, Vec3(20)});
            return _cachedActiveModel->StartIdleAnimations(screen);
        // Celebration runners are not stored in `_cachedActiveModel`, which goes on naming the
        // menu's runner.
        case ModelScreen::CelebrationCharacterUnlock:
            place(TutorialPopupAnchor, {{-85, -110, -200}, FACING_THE_PLAYER})->StartIdleAnimations(screen);
            _isCelebrationCharacterScreen = true;
            return SetDiscoLightBackground();
        case ModelScreen::CelebrationBoardUnlock:
        case ModelScreen::CelebrationHighScore:
            return CelebrateOnBoard(place(TutorialPopupAnchor, {POSITION_WITH_BOARD, {30, 210, 10}}), screen);
        // Nothing is built for these screens, though earlier models may have been cleared above.
        case ModelScreen::TutorialPopup:
        case ModelScreen::Popup: return;
    }
}

// It is made at the top of the scene, where it is active, so that it is whole even under a hidden anchor.
engine::Ref<CharacterModel> UIModelController::Place(engine::Object& anchor, const Placement& placement,
                                                     CharacterType character, int outfit) const {
    const auto copy = ModelPrefab->Instantiate();
    auto model = copy->GetComponent<CharacterModel>();
    Dress(*model, character, outfit);
    TransformUtility::SetLayerRecursively(*copy, anchor.layer());
    copy->SetParent(anchor);
    // Set after SetParent, because the pose is relative to the anchor.
    copy->SetLocalPose(placement.position, engine::Euler(placement.rotation), placement.scale);
    return model;
}

void UIModelController::CelebrateOnBoard(const engine::Ref<CharacterModel>& model, ModelScreen screen) {
    if (screen == ModelScreen::CelebrationBoardUnlock) PutBoardUnder(*model, currentMysteryBoxBoardType);
    // Lowered before the routine starts, since the routine picks its table by this flag.
    _isCelebrationCharacterScreen = false;
    Start(AnimateUnlockBackground(model, screen), CELEBRATION_STRIPE_COROUTINE_NAME);
    if (screen == ModelScreen::CelebrationHighScore) {
        Start(AnimateRunningCharacterForBragCelebration(model), BRAG_CELEBRATION_ANIMATION_COROUTINE);
    }
}

// Puts the runner and the backdrop through the poses in turn, for as long as the model exists. A
// board celebration cycles through steps 0, 1, 2 and back to 0; a high score takes its single pose
// and ends.
engine::Routine UIModelController::AnimateUnlockBackground(engine::Ref<CharacterModel> model, ModelScreen screen) {
    const bool posesOnce = screen == ModelScreen::CelebrationHighScore;
    for (std::size_t step = 0; model; step = (step + 1) % std::size(POSES_WITH_BOARD)) {
        // Read anew at each pose, so a routine already under way changes tables when a character
        // unlock raises the flag.
        const bool isAlone = _isCelebrationCharacterScreen;
        const CelebrationPose& pose = posesOnce ? HIGH_SCORE_POSE
                                      : isAlone ? POSES_ALONE[step]
                                                : POSES_WITH_BOARD[step];
        // With a board the stripes move and the backdrop stands still; alone it is the other way
        // round.
        celebrationBackgroundHelper->Show(engine::Euler(pose.rotation + pose.backgroundOffset), !isAlone, isAlone);
        model->object().SetLocalRotation(engine::Euler(pose.rotation));
        // For step 1 with a board this is {-80, -100, 0} + {0, 0, -170}, which puts the runner at
        // {-80, -100, -170}.
        model->object().SetLocalPosition((isAlone ? POSITION_ALONE : POSITION_WITH_BOARD) + pose.offset);
        // Ending here leaves the position to the run-in, which sets it throughout the tween.
        if (posesOnce) break;
        co_await engine::Seconds(POSE_SECONDS);
    }
}

engine::Routine UIModelController::AnimateRunningCharacterForBragCelebration(engine::Ref<CharacterModel> model) {
    return pTween::To(DURATION, [this, model](float share) {
        // The runner may be destroyed before the tween ends, and the remaining calls then do
        // nothing.
        if (!model) return;
        // The curve shapes just the path. The particle and running speeds follow the plain share,
        // so the curve can be changed without altering how they slow down.
        const float way = celebrationBackgroundHelper->GetBragCelebrationAnimationCurveValue(share);
        celebrationBackgroundHelper->SetParticleAnimationSpeed(
            engine::Lerp(PARTICLE_ANIMATION_SPEED_FACTOR_LOW, PARTICLE_ANIMATION_SPEED_FACTOR_HIGH, 1 - share));
        // At a share of 0.25 the run plays at 0.75 and the particles at 2.75. Past 0.55 the lower
        // bound holds the run at 0.45, so the legs keep moving, while the particles go on slowing
        // towards 0.5.
        model->object().GetComponentInChildren<CharacterAnimationControl>()->Speed(
            RUNNING_ANIMATION_NAME, std::max(1 - share, RUNNING_SPEED_LOW));
        model->object().SetLocalPosition(engine::Lerp(CHAR_FROM_POS, CHAR_TO_POS, way));
    });
}

void UIScaleDown3dModels::Describe(engine::Fields<UIScaleDown3dModels>& fields) {
    fields.Required("anchorType", &UIScaleDown3dModels::anchorType);
}

// The first size class keeps the pose set in the scene, the next two change the scale, and the
// rest take a position as well. Values are set outright rather than multiplied, so enabling the
// object again does not shrink it further.
void UIScaleDown3dModels::OnEnable() {
    const Vec3 phonePositions[] = {{-80, -39, 20}, {-75, 10, 30}, {75, 10, 30}};
    switch (DeviceInfo::Instance().formFactor) {
        case DeviceInfo::FormFactor::iPhone: return;
        case DeviceInfo::FormFactor::iPad: return object().SetLocalScale(Vec3(0.9f));
        case DeviceInfo::FormFactor::iPhone5: return object().SetLocalScale(Vec3(0.75f));
        default:
            // The enum value is the row number, so the table must follow the order of
            // ScaleAnchorType and have a row for each of its values.
            object().SetLocalPosition(phonePositions[static_cast<int>(anchorType)]);
            object().SetLocalScale(Vec3(0.85f));
    }
}

}  // namespace dashmere
