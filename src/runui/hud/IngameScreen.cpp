/*
 * Keeps the score, coin and hunt displays current during a run, and passes on some input and
 * power-up state to the game. Coins and hunt items arrive by events, while Update recalculates the
 * score, fades the coin label and looks for button touches each frame. Init stores the original
 * layout that UpdateScoreLabel later shifts from. Show tells a resumed game, which gets a
 * countdown, from one that is running, and Hide undoes the pause in photo downloads.
 */
#include "runui/hud/IngameScreen.h"

#include <algorithm>

#include "common/Utility.h"
#include "core/Game.h"
#include "core/GameStats.h"
#include "engine/base/Log.h"
#include "engine/base/text/TextFormat.h"
#include "engine/base/time/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/touch/TouchRouter.h"
#include "missions/hunt/WeeklyHuntManager.h"
#include "missions/sets/MissionsManager.h"
#include "runui/hud/HuntCounter.h"
#include "runui/hud/MultiplierLabel.h"
#include "runui/hud/ResumeCountdown.h"
#include "runui/hud/SlideinPowerupHelper.h"
#include "social/SocialManager.h"
#include "ui/navigation/UIScreenController.h"
#include "ui/widgets/GlobalColors.h"
#include "world/powerups/mystery/DoubleCoins.h"
#include "world/track/Track.h"

namespace dashmere {

namespace {

constexpr int DIGITS_THAT_FIT_WITHOUT_CHANGEING_THE_BOX_SIZE = 6;
constexpr int DIST_PR_DIGIT = 11;

constexpr float COIN_BOX_WIDTH = 64;
constexpr float COIN_BOX_WIDTH_PER_DIGIT = 12;
constexpr float COIN_BLINKS_A_SECOND = 2;
constexpr int COIN_BLINKS = 2;

void SetWidth(engine::Object& plate, float width) {
    plate.SetLocalScale({width, plate.localScale().y, plate.localScale().z});
}

}  // namespace

ENGINE_COMPONENT(IngameScreen);

void IngameScreen::Describe(engine::Fields<IngameScreen>& fields) {
    fields.Inherit<UIScreen>();
    fields.Required("scoreLabel", &IngameScreen::scoreLabel);
    fields.Required("scoreBG", &IngameScreen::scoreBG);
    fields.Required("multiplier", &IngameScreen::_multiplier);
    fields.Required("multiplierLabel", &IngameScreen::multiplierLabel);
    fields.Required("coinLabel", &IngameScreen::coinLabel);
    fields.Required("coinBG", &IngameScreen::coinBG);
    fields.Required("pauseButton", &IngameScreen::pauseButton);
    fields.Optional("itemHuntCounter", &IngameScreen::itemHuntCounter);
    fields.Required("countdown", &IngameScreen::countdown);
    fields.Required("slideinPowerupHelper", &IngameScreen::slideinPowerupHelper);
}

engine::Ref<IngameScreen> IngameScreen::OnTop() {
    const UIScreenController& screens = UIScreenController::Instance();
    // If the top screen is of another type or is not cached, the cast gives an empty reference,
    // which is logged and returned, so callers have to test the result.
    auto hud = screens.GetScreenFromCache(screens.GetTopScreenName()).As<IngameScreen>();
    if (!hud) engine::Log::Error("IngameScreen == NULL");
    return hud;
}

void IngameScreen::Init() {
    UIScreen::Init();
    // These have to be read before the UpdateScoreLabel call below, which already moves and widens
    // the parts.
    _originalWidthForScoreBG = scoreBG->localScale().x;
    _originalScoreLabelPosition = scoreLabel->object().localPosition();
    _originalMultiplierPosition = _multiplier->localPosition();

    GameStats::Instance().OnCoinsChanged.Add(this, &IngameScreen::OnCoinsChanged);
    if (const auto game = engine::SceneInstance<Game>()) game->OnGameStarted.Add(this, &IngameScreen::OnGameStarted);
    WeeklyHuntManager::ItemCountUpdated().Add(this, &IngameScreen::ShowHuntCounterWhileTheHuntRuns);
    // No event has come yet, so both labels are filled by hand.
    OnCoinsChanged();
    UpdateScoreLabel();
}

void IngameScreen::Show() {
    UIScreen::Show();
    const auto game = engine::SceneInstance<Game>();
    if (!game) return engine::Log::Error("You must be running the wrong scene");

    if (game->isPaused()) {
        countdown->Begin();
    } else if (!countdown->isCountingDown()) {
        MissionsManager::Instance().SetInRun(true);
        multiplierLabel->SetColor(MultiplierLabel::MULTIPLIER_LABEL_ORIGINAL_COLOR);
    }
    SocialManager::Instance().SetPausePhotoDownloading(true);
    SetPauseButtonVisibility(true);
    ShowHuntCounterWhileTheHuntRuns();
}

// The season may also begin or end in the middle of a run.
void IngameScreen::ShowHuntCounterWhileTheHuntRuns() {
    if (itemHuntCounter) itemHuntCounter->object().SetActive(WeeklyHuntManager::IsHuntStillActive());
}

void IngameScreen::Hide() {
    UIScreen::Hide();
    multiplierLabel->resetMultiplierLabel();
    SocialManager::Instance().SetPausePhotoDownloading(false);
}

void IngameScreen::Update() {
    GameStats::Instance().CalculateScore();
    // The label is formatted and laid out again only when the score differs from the one last
    // shown.
    if (score != GameStats::Instance().score()) UpdateScoreLabel();

    Game& game = Game::Instance();
    // The request is used once. On the tutorial track it stays set, so the power-ups slide in when
    // that track is behind the player.
    if (game.isReadyForSlideinPowerups && !game.track->IsRunningOnTutorialTrack) {
        game.isReadyForSlideinPowerups = false;
        slideinPowerupHelper->ShowPowerups();
    }
    AnimateCoinLabel();
    NoteTouchOnButton();
}

void IngameScreen::OnGameStarted() {
    // A request that still waits for Update is left to show its power-ups; otherwise leftovers are
    // hidden.
    if (!Game::Instance().isReadyForSlideinPowerups) slideinPowerupHelper->HidePowerups(true);
}

void IngameScreen::OnCoinsChanged() {
    const int coins = GameStats::Instance().coins();
    coinLabel->SetText(std::to_string(coins));
    // One digit gives a width of 64, and each further digit adds 12: 250 coins have three digits
    // and take 88.
    SetWidth(*coinBG,
             COIN_BOX_WIDTH + COIN_BOX_WIDTH_PER_DIGIT * static_cast<float>(Utility::NumberOfDigits(coins) - 1));
}

// The box grows to the left.
void IngameScreen::UpdateScoreLabel() {
    score = GameStats::Instance().score();
    scoreLabel->SetText(engine::FormatText("{0:000000}", score));

    // Up to 999999 nothing moves. A score of 1234567 has seven digits, so one is extra, and the
    // label and the multiplier move left by 11 as the box widens by 11.
    const int extraDigits =
        std::max(Utility::NumberOfDigits(score) - DIGITS_THAT_FIT_WITHOUT_CHANGEING_THE_BOX_SIZE, 0);
    const auto extraWidth = static_cast<float>(DIST_PR_DIGIT * extraDigits);
    // Each position is worked out from the stored original, not from the current one, so repeated
    // calls do not add up, and a lower score brings the parts back.
    _multiplier->SetLocalX(_originalMultiplierPosition.x - extraWidth);
    scoreLabel->object().SetLocalX(_originalScoreLabelPosition.x - extraWidth);
    SetWidth(*scoreBG, _originalWidthForScoreBG + extraWidth);
}

// Double coins make it blink, and then keep it purple.
void IngameScreen::AnimateCoinLabel() {
    if (!DoubleCoins::doubleCoinsEnabled()) {
        coinLabel->SetColor(GlobalColors::COINS_ORIGINAL_COLOR);
        // The next double coins then begin with a whole fade.
        lerpFactorCoins = 0;
        return;
    }

    lerpFactorCoins += COIN_BLINKS_A_SECOND * engine::Time::Delta();
    // This is a reference to the count that DoubleCoins holds, so the increment below changes it
    // there and no copy is kept on this screen.
    int& blinks = DoubleCoins::numberOfAnimationBlinks();
    // Each pass fades from light to dark purple in half a second. When it is over, the count goes
    // up and the fade restarts, until a pass ends with the count at 2 or more and the light purple
    // stays. From a count of 0 that makes three passes.
    if (lerpFactorCoins <= 1) {
        coinLabel->SetColor(Lerp(GlobalColors::COINS_LIGHT_PURPLE, GlobalColors::COINS_DARK_PURPLE, lerpFactorCoins));
    } else if (blinks >= COIN_BLINKS) {
        coinLabel->SetColor(GlobalColors::COINS_LIGHT_PURPLE);
    } else {
        ++blinks;
        lerpFactorCoins = 0;
    }
}

void IngameScreen::NoteTouchOnButton() {
    for (const engine::Touch& touch : engine::Input::WidgetTouches()) {
        // Only the frame in which a finger lands counts, so holding it down or sliding it onto a
        // button does not set the flag. It is only ever set here, not cleared.
        const bool hasLanded = touch.phase == engine::TouchPhase::Began;
        if (hasLanded && engine::TouchRouter::Pick(touch.position)) Game::Instance().wasButtonClicked = true;
    }
}

}  // namespace dashmere
