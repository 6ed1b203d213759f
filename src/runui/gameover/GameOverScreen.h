#pragma once

#include "runui/CountUp.h"
#include "runui/gameover/GameOverAdverts.h"
#include "ui/navigation/UIScreen.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace dashmere {

class CoinBoxSizer;
class FriendHandlerBrag;
class ScoreCounterSoundPlayer;
class UIButtonOverlayOff;

// Ends a run: records its score, credits its coins and counts both up. All that the run earned is saved as the screen
// first shows; the count-up, after any celebration, only shows it.
//
// After each run the navigation calls `Show` and `SetupBeforeMysteryBox`, then celebrates the pending rewards, if there
// are any, and calls `SetupAfterMysteryBox`. A celebration hides the screen, so `Show` may come several times a run.
class GameOverScreen final : public UIScreen {
public:
    static void Describe(engine::Fields<GameOverScreen>& fields);

    void Init() override;
    void Show() override;
    void Hide() override;

    void SetupBeforeMysteryBox();
    void SetupAfterMysteryBox();

    bool IsCountingUpCoins() const { return countingUpCoins; }
    // Jumps to the count-up's end.
    void StopCoinsCountUp();
    void FacebookLoggedIn() { ReloadFriends(); }

private:
    void OnApplicationPause(bool paused) override;

    void OnGameStarted() { _isRunRecorded = false; }
    void Subscribe();
    void Unsubscribe();
    static void RecordRun();
    static void PushNewHighScoreCelebrationScreen();

    void ChangePlayButtonState();
    void UpdateUpgradeSticker();
    void UpdateDoubleCoinLabels();

    engine::Routine CountUpCoins();
    void ShowCount(float progress);
    void EndCountUp();
    void CountUpCompleted();
    static void AskForRatingIfDue();
    void DisableInterstitialShowLocation();
    static void EnableAdvert(bool isEnabled);

    void ReloadFriends();

    engine::Ref<engine::Label> scoreLabel;
    engine::Ref<engine::Label> collectedCoinLabel;
    engine::Ref<engine::Sprite> doubleCoinSprite;
    engine::Ref<engine::Object> doubleCoinButton;
    engine::Ref<engine::Object> discountSticker;
    engine::Ref<engine::Sprite> discountStickerSprite;
    engine::Ref<engine::Label> discountLabelSingleLine;
    engine::Ref<UIButtonOverlayOff> playButtonOverlayOff;
    engine::Ref<engine::Label> playButtonLabel;
    engine::Ref<engine::Object> iconsParrent;
    engine::Ref<FriendHandlerBrag> friendHandler;

    engine::Ref<CoinBoxSizer> coinBoxSizer;
    engine::Ref<ScoreCounterSoundPlayer> scoreCounterSoundPlayer;
    GameOverAdverts _adverts;
    float _labelXBesideIcon = 0;

    CountUp _score;
    CountUp _balance;
    CountUp _collectedCoins;
    engine::RoutineHandle _countUp;
    bool countingUpCoins = false;
    bool _isRunRecorded = false;
    // The run's coins wait to be counted up.
    bool hasBeenSetupAfterAGame = false;
};

}  // namespace dashmere
