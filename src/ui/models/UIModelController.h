/*
 * Declares the controller that stands runners under the scene's anchors, and a small component
 * that fits an anchor to the device. Activate methods build a runner, Show methods change what is
 * being looked at, and Select methods commit a choice to the player's profile. Two events tell
 * listeners to read the getters again, as they carry no values themselves.
 */
#pragma once

#include "engine/scene/Component.h"
#include "presentation/avatars/ModelScreen.h"
#include "profile/catalogues/Characters.h"
#include "profile/catalogues/Hoverboards.h"

namespace dashmere {

class CelebrationBackgroundHelper;
class CharacterModel;

// Builds and destroys the runners that stand in the menus, and remembers what the player is looking at.
class UIModelController final : public engine::Component {
public:
    using ModelScreen = dashmere::ModelScreen;
    using BoardType = Hoverboards::BoardType;
    using CharacterType = Characters::CharacterType;

    static void Describe(engine::Fields<UIModelController>& fields);
    static UIModelController& Instance();

    // Browsing characters. Selecting makes what is shown the player's.
    void ActivateCharacterModel();
    // Changes the runner on show and the browsing state, but leaves the profile alone until
    // something is selected.
    void ShowMenuModel(CharacterType character, int outfit);
    void SelectThemeForCurrentModel(int outfit);
    void SelectCurrentModel();

    // Browsing boards.
    void ActivateHoverboardModel();
    // Call this while the runner from ActivateHoverboardModel stands, as the board is put under
    // that one.
    void ShowHoverboardMenuModel(BoardType board);
    void SelectCurrentlyShownBoard(BoardType board);

    void ActivateGameOverModel() { ActivatePlayersModel(ModelScreen::GameOver); }
    void ActivateDuelResultModels() { ActivatePlayersModel(ModelScreen::DuelResultPopup); }

    // A celebration's model leaves the menu's own where it is.
    void ShowUnlockedCharacter(CharacterType character, int outfit);
    // `screen` decides the course: CelebrationBoardUnlock puts `board` under the runner and cycles
    // poses, while CelebrationHighScore adds the run-in and leaves `board` unused.
    void ActivateCelebrationBoardWithStripes(BoardType board, ModelScreen screen);
    void DeactivateCelebrationPopupModels();

    void SetDiscoLightBackground();
    void ShowCelebrationBackgroundForDuelResult();
    void HideCelebrationBackgroundForDuelResult();

    // A runner under `TutorialPopupAnchor`. Its rotation is in degrees.
    engine::Ref<CharacterModel> InstantiateCharacterModelForPopup(CharacterType character, int outfit,
                                                                  ModelScreen screen, engine::Vec3 position,
                                                                  engine::Vec3 rotation, engine::Vec3 scale);

    // Empties every anchor below except DuelRuleIconAnchor, including popup runners that callers
    // still refer to.
    void ClearModels();
    void ClearTutorialPopup();

    // Shows or hides the models that stand on screens.
    void SetScreenAnchorsActive(bool active);

    // Empty before the first menu runner and after ClearModels. Celebration and popup runners are
    // not given here.
    engine::Ref<CharacterModel> GetActiveCharacterModel() const { return _cachedActiveModel; }
    CharacterType currentlyShownModel() const { return _currentlyShownModel; }
    int currentlyShownThemeIndex() const { return _currentlyShownThemeIndex; }
    BoardType currentlyShownHoverboard() const { return _currentlyShownHoverboard; }

    // What is shown, or what is selected, has changed.
    void AddOnChangedCurrentlyShownCharacterHandler(auto* owner, auto method) {
        _onChangedCurrentlyShownCharacter.Add(owner, method);
    }
    void RemoveOnChangedCurrentlyShownCharacterHandler(auto* owner, auto method) {
        // Takes the same owner and method that were added.
        _onChangedCurrentlyShownCharacter.Remove(owner, method);
    }
    void AddOnChangedCurrentlyShownHoverboardHandler(auto* owner, auto method) {
        _onChangedCurrentlyShownHoverboard.Add(owner, method);
    }
    void RemoveOnChangedCurrentlyShownHoverboardHandler(auto* owner, auto method) {
        _onChangedCurrentlyShownHoverboard.Remove(owner, method);
    }

    engine::Ref<engine::Object> CharacterAnchor;
    engine::Ref<engine::Object> GameOverAnchor;
    engine::Ref<engine::Object> CelebrationPopupAnchor;
    engine::Ref<engine::Object> TutorialPopupAnchor;
    engine::Ref<engine::Object> DuelsCharacterAnchor;
    engine::Ref<engine::Object> DuelRuleIconAnchor;

private:
    // A pose relative to the anchor, with the rotation in degrees. The scale is 21 on each axis
    // unless given, as the game-over screen does with 18.
    struct Placement {
        engine::Vec3 position;
        engine::Vec3 rotation;
        engine::Vec3 scale{21};
    };

    void LookAtPlayersCharacter();
    void ActivatePlayersModel(ModelScreen screen);
    void ActivateModel(CharacterType character, int outfit, ModelScreen screen);
    engine::Ref<CharacterModel> Place(engine::Object& anchor, const Placement& placement, CharacterType character,
                                      int outfit) const;
    void CelebrateOnBoard(const engine::Ref<CharacterModel>& model, ModelScreen screen);

    // The routines take the model by value, because a coroutine's frame copies its parameters and
    // a reference could outlive what it refers to.
    engine::Routine AnimateUnlockBackground(engine::Ref<CharacterModel> model, ModelScreen screen);
    engine::Routine AnimateRunningCharacterForBragCelebration(engine::Ref<CharacterModel> model);

    engine::Ref<engine::Object> ModelPrefab;
    engine::Ref<CelebrationBackgroundHelper> celebrationBackgroundHelper;

    engine::Event<> _onChangedCurrentlyShownCharacter;
    engine::Event<> _onChangedCurrentlyShownHoverboard;
    // The runner of the current menu, game-over or duel-result screen, which ShowMenuModel dresses
    // anew instead of replacing.
    engine::Ref<CharacterModel> _cachedActiveModel;
    // Raised by a celebration just before ActivateModel, which lowers it again. While it is up,
    // that call does not clear the existing models.
    bool isShownInMysteryBox = false;
    // Chooses between the poses with and without a board. It outlives the call that sets it, since
    // the pose routine looks at it at each step.
    bool _isCelebrationCharacterScreen = false;
    BoardType currentMysteryBoxBoardType{};
    // What is being browsed, which may differ from the profile until SelectCurrentModel. Browsing
    // character 2 while owning the choice of 1 leaves the profile at 1.
    CharacterType _currentlyShownModel{};
    int _currentlyShownThemeIndex = 0;
    BoardType _currentlyShownHoverboard{};
};

// Fits a model anchor to the device's size class.
class UIScaleDown3dModels final : public engine::Component {
public:
    // The order matters, as OnEnable uses the value as an index into its table of positions.
    ENGINE_NESTED_ENUM(ScaleAnchorType, CharacterAnchor, GameOverAnchor, TutorialPupupAnchor);

    static void Describe(engine::Fields<UIScaleDown3dModels>& fields);

private:
    void OnEnable() override;

    // Affects the position alone, and just on devices that fall to the default case; the scale is
    // the same for each anchor.
    ScaleAnchorType anchorType = ScaleAnchorType::CharacterAnchor;
};

}  // namespace dashmere
