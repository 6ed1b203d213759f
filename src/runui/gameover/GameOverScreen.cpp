/*
 * Saves a finished run's score and coins, then animates labels from the old numbers to the new
 * ones. RecordRun does the saving from the first Show after a run, and the later steps only read
 * what it stored. SetupBeforeMysteryBox arms the count-up and SetupAfterMysteryBox starts it as a
 * routine. That routine ends by itself, through StopCoinsCountUp or through Hide, and all three
 * ways go through EndCountUp. Only the first two go on to CountUpCompleted, which brings the
 * rating prompt, the friends and the advert.
 */
#include "runui/gameover/GameOverScreen.h"

#include "common/device/DeviceUtility.h"
#include "core/Game.h"
#include "core/GameStats.h"
#include "duels/run/DuelRunKeeper.h"
#include "duels/screens/DuelResultPopup.h"
#include "engine/base/Log.h"
#include "engine/base/time/Time.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/touch/TouchArea.h"
#include "missions/events/DZEventsManager.h"
#include "missions/sets/MissionsManager.h"
#include "monetisation/interstitials/ScreenAdsManager.h"
#include "monetisation/shop/discounts/DiscountButton.h"
#include "monetisation/store/InAppManager.h"
#include "presentation/sound/ScoreCounterSoundPlayer.h"
#include "profile/Globals.h"
#include "profile/PlayerInfo.h"
#include "profile/text/Strings.h"
#include "runui/rewards/RewardManager.h"
#include "social/SocialManager.h"
#include "social/brag/FriendHandlerBrag.h"
#include "ui/models/UIModelController.h"
#include "ui/navigation/UIScreenController.h"
#include "ui/widgets/GlobalColors.h"
#include "ui/widgets/amounts/CoinBoxSizer.h"
#include "ui/widgets/buttons/UIButtonOverlayOff.h"

namespace dashmere {

namespace {

constexpr engine::Color darkBlue = engine::Color::Bytes(11, 42, 83);
constexpr engine::Color yellow = engine::Color::Bytes(255, 223, 12);

constexpr float COUNT_DELAY = 1.2f;
constexpr float SHORTEST_COUNT = 0.3f;
constexpr float LONGEST_COUNT = 2;
constexpr float COINS_OF_LONGEST_COUNT = 100;

constexpr int RUNS_BETWEEN_RATING_PROMPTS = 15;

// The run's score with its coins converted.
int FinalScore() {
    const GameStats& run = GameStats::Instance();
    // The sum stops at the largest int instead of wrapping to a negative score, which could never
    // be a new best.
    return engine::SaturatingAdd(run.score(), GameStats::CoinToScoreConversion(run.coins()));
}

bool IsDuelRun() {
    const auto game = engine::SceneInstance<Game>();
    return game && game->isDuel;
}

void QueueDuelResult() {
    const auto run = DuelRunKeeper::Latest();
    const std::optional<Duel> duel = run ? run->FindDuel() : std::nullopt;
    // Without a duel only the popup is dropped; RecordRun goes on to save the score and the coins.
    if (!duel) return engine::Log::Error("GameOverScreen: the current duel is NULL");
    // The popup gets its duel before it is queued, so that it has one whenever the queue shows it.
    DuelResultPopup::SetDuel(duel);
    UIScreenController::Instance().QueuePopup(UIScreens::DUEL_RESULT_POPUP);
}

}  // namespace

ENGINE_COMPONENT(GameOverScreen);

void GameOverScreen::Describe(engine::Fields<GameOverScreen>& fields) {
    fields.Inherit<UIScreen>();
    fields.Required("friendHandler", &GameOverScreen::friendHandler);
    fields.Required("scoreLabel", &GameOverScreen::scoreLabel);
    fields.Required("collectedCoinLabel", &GameOverScreen::collectedCoinLabel);
    fields.Required("doubleCoinSprite", &GameOverScreen::doubleCoinSprite);
    fields.Required("doubleCoinButton", &GameOverScreen::doubleCoinButton);
    fields.Required("discountSticker", &GameOverScreen::discountSticker);
    fields.Required("discountStickerSprite", &GameOverScreen::discountStickerSprite);
    fields.Required("discountLabelSingleLine", &GameOverScreen::discountLabelSingleLine);
    fields.Required("playButtonOverlayOff", &GameOverScreen::playButtonOverlayOff);
    fields.Required("playButtonLabel", &GameOverScreen::playButtonLabel);
    fields.Required("iconsParrent", &GameOverScreen::iconsParrent);
}

void GameOverScreen::Init() {
    UIScreen::Init();
    // ChangePlayButtonState moves the label to 0 for duels, so the laid-out position has to be
    // kept here to put it back after one.
    _labelXBesideIcon = playButtonLabel->object().localPosition().x;
    scoreCounterSoundPlayer = GetComponent<ScoreCounterSoundPlayer>();
    coinBoxSizer = InitializeCoinbox(nullptr, true, true, true)->GetComponentInChildren<CoinBoxSizer>();
    playButtonOverlayOff->fillWithPrimeColor->GetComponent<engine::Sprite>()->SetColor(
        GlobalColors::FOOTER_BIG_PLAY_RESUME_COLOR);
    discountStickerSprite->SetColor(GlobalColors::DISCOUNT_STICKER_COLOR);
    discountLabelSingleLine->SetColor(GlobalColors::DISCOUNT_STICKER_LABEL_COLOR);
    // The start of a game clears _isRunRecorded, which lets the next Show record again.
    if (const auto game = engine::SceneInstance<Game>()) game->OnGameStarted.Add(this, &GameOverScreen::OnGameStarted);
}

void GameOverScreen::Show() {
    UIScreen::Show();
    Subscribe();
    UIModelController::Instance().ActivateGameOverModel();
    UpdateUpgradeSticker();
    ChangePlayButtonState();
    // The exchange sets the flag and returns its old value, so only the first Show of a run
    // records. A later Show, after a celebration, would otherwise add the same coins to the
    // balance again.
    if (!std::exchange(_isRunRecorded, true)) {
        RecordRun();
    } else if (!hasBeenSetupAfterAGame) {
        // A box that was bought from here has been opened, and no count-up will bring the friends back.
        ReloadFriends();
    }
    DZEventsManager::RestoreBoardAfterEventIfNeeded();
}

// A count-up that is cut short leaves its final numbers, for when a celebration gives the screen back.
void GameOverScreen::Hide() {
    // EndCountUp is called rather than StopCoinsCountUp, so that a screen on its way out neither
    // queues the rating prompt nor turns on the advert.
    if (countingUpCoins) EndCountUp();
    UIScreen::Hide();
    Unsubscribe();
    UIModelController::Instance().ClearModels();
    friendHandler->ClearEverything();
    EnableAdvert(false);
}

void GameOverScreen::Subscribe() {
    // Removing first keeps each handler registered once, even if Show comes twice without a Hide
    // between.
    Unsubscribe();
    UIScreenController::Instance().OnPopupShown.Add(this, &GameOverScreen::DisableInterstitialShowLocation);
    PlayerInfo::Instance().onCoinsChanged.Add(this, &GameOverScreen::UpdateUpgradeSticker);
    MissionsManager::Instance().onMissionComplete.Add(this, &GameOverScreen::UpdateUpgradeSticker);
    SocialManager::Instance().AddFriendsChangedHandler(this, &GameOverScreen::ReloadFriends);
    InAppManager::Instance().onPurchaseSuccess.Add(this, &GameOverScreen::UpdateUpgradeSticker);
    InAppManager::Instance().onPurchaseSuccess.Add(this, &GameOverScreen::UpdateDoubleCoinLabels);
}

void GameOverScreen::Unsubscribe() {
    UIScreenController::Instance().OnPopupShown.RemoveAll(this);
    PlayerInfo::Instance().onCoinsChanged.RemoveAll(this);
    MissionsManager::Instance().onMissionComplete.RemoveAll(this);
    SocialManager::Instance().RemoveFriendsChangedHandler(this, &GameOverScreen::ReloadFriends);
    // This removes both of the screen's purchase handlers, the one for the sticker and the one for
    // the coin labels.
    InAppManager::Instance().onPurchaseSuccess.RemoveAll(this);
}

// Everything that the run earned is saved with the game over, before any celebration, so that a game that is closed or
// killed during the celebration or the count-up loses none of it. The count-up only shows it.
void GameOverScreen::RecordRun() {
    if (IsDuelRun()) QueueDuelResult();
    PlayerInfo& player = PlayerInfo::Instance();
    const int score = FinalScore();
    // The comparison has to come before SetHighestScore overwrites the old best. A score equal to
    // the best is not a new one.
    const bool isNewBest = score > player.highestScore();
    if (isNewBest) {
        player.SetHighestScore(score);
        PushNewHighScoreCelebrationScreen();
        MissionsManager::Instance().PlayerDidThis(MissionTarget::BeatOwnHighscore, 1);
    }

    // The coins come after the best, as the count-up that shows them does.
    const int coins = GameStats::Instance().coins();
    player.AddCoins(coins);
    player.SetRatingAskCounter(engine::SaturatingAdd(player.ratingAskCounter(), 1));
    MissionsManager::Instance().PlayerDidThis(MissionTarget::GetExactlyAmountOfCoins, coins);
    // Saving follows the last change to the player, so one save holds the best score, the coins
    // and the rating counter.
    player.SaveIfDirty();
    // The distance is reported as at least 1: a run of 0.3 metres rounds to 0 and is sent as 1.
    SocialManager::Instance().ReportScore(score, isNewBest,
                                          std::max(1, engine::RoundToInt(GameStats::Instance().meters)));
}

void GameOverScreen::PushNewHighScoreCelebrationScreen() {
    const PlayerInfo& player = PlayerInfo::Instance();
    // The reward carries the character and outfit in use now, so a later change of either does not
    // alter what it holds.
    RewardManager::AddRewardToUnlock({.origin = CelebrationRewardOrigin::NewHighScore,
                                      .rewardType = CelebrationRewardType::highscore,
                                      .characterType = player.currentCharacter(),
                                      .characterOutfitIndex = player.currentThemeIndex()});
}

void GameOverScreen::ChangePlayButtonState() {
    iconsParrent->SetActive(!IsDuelRun());
    // A duel's button shows no icons, so its label sits at 0; otherwise it returns to its place
    // beside them.
    playButtonLabel->object().SetLocalX(IsDuelRun() ? 0 : _labelXBesideIcon);
    playButtonLabel->SetText(
        Strings::Get(IsDuelRun() ? StringID::GAME_OVER_SCREEN_DUELS_BUTTON : StringID::GAMEOVER_UI_PLAY));
    playButtonOverlayOff->GoToNormalState();
    playButtonOverlayOff->ResetTweens();
}

void GameOverScreen::UpdateUpgradeSticker() {
    const bool isOnSale = DiscountButton::DiscountDoubleCoins();
    // During a BiggerJackpot event the sticker stays hidden even if the discount applies.
    discountSticker->SetActive(isOnSale && DZEventsManager::ActiveEventType() != DZEventType::BiggerJackpot);
}

// Until the player owns the coin doubler, its frame is a button that offers it.
void GameOverScreen::UpdateDoubleCoinLabels() {
    const bool isOwned = PlayerInfo::Instance().hasDoubleCoins();
    collectedCoinLabel->SetColor(isOwned ? yellow : engine::WHITE);
    doubleCoinSprite->SetColor(isOwned ? yellow : darkBlue);
    doubleCoinSprite->SetSpriteName(isOwned ? "scoreboard_doublecoins_overlay" : "scoreboard_doublecoins_overlay_i");
    doubleCoinButton->GetComponent<engine::TouchArea>()->SetEnabled(!isOwned);
}

void GameOverScreen::SetupBeforeMysteryBox() {
    hasBeenSetupAfterAGame = true;
    // The score counts from the plain run score to the score with coins converted. The label gets
    // the lower number now because the count-up starts only after SetupAfterMysteryBox.
    _score = {GameStats::Instance().score(), FinalScore()};
    scoreLabel->SetText(std::to_string(_score.from));
    if (Globals::GetLoginState() == Globals::LogInState::Offline) {
        friendHandler->GoOffline();
    } else {
        friendHandler->ShowGettingReadyLabel();
    }
}

void GameOverScreen::SetupAfterMysteryBox() {
    // The exchange disarms the count-up as it is used, so a call without a SetupBeforeMysteryBox
    // before it, or a second call, starts nothing.
    if (!std::exchange(hasBeenSetupAfterAGame, false)) return;
    const int coins = GameStats::Instance().coins();
    _collectedCoins = {0, coins};
    _balance.to = PlayerInfo::Instance().amountOfCoins();
    // RecordRun has already credited the coins, so the old balance is worked out backwards: with
    // 530 now and 30 from the run, the box counts from 500 to 530.
    _balance.from = engine::SaturatingSubtract(_balance.to, coins);
    // During the count ShowCount writes the balance and sizes the box itself. EndCountUp has to
    // turn the automatic update on again.
    coinBoxSizer->SetUpdateAutomatically(false);
    _countUp = Start(CountUpCoins());
}

engine::Routine GameOverScreen::CountUpCoins() {
    // The time grows with the coins: none take 0.3 seconds, 50 take 1.15 and 100 take 2.
    const float seconds =
        engine::Lerp(SHORTEST_COUNT, LONGEST_COUNT, static_cast<float>(_collectedCoins.to) / COINS_OF_LONGEST_COUNT);
    // The flag goes up before the delay, so that StopCoinsCountUp and Hide can also end the count
    // while it is still waiting.
    countingUpCoins = true;
    UpdateDoubleCoinLabels();
    // The labels hold their starting numbers through the delay.
    ShowCount(0);
    co_await engine::Seconds(COUNT_DELAY);

    // The sound gets the progress from before the step, so it stays below 1. The last step may
    // pass 1, say from 0.98 to 1.01, and EndCountUp then shows exactly 1.
    for (float progress = 0; progress < 1;) {
        scoreCounterSoundPlayer->PlayCoinSound(progress);
        progress += engine::Time::Delta() / seconds;
        ShowCount(progress);
        co_await engine::NextFrame();
    }
    StopCoinsCountUp();
}

void GameOverScreen::ShowCount(float progress) {
    scoreLabel->SetText(std::to_string(_score.At(progress)));
    collectedCoinLabel->SetText(std::to_string(_collectedCoins.At(progress)));
    coinBoxSizer->coinAmountLabel->SetText(std::to_string(_balance.At(progress)));
    coinBoxSizer->AdjustCoinsSegmentSize();
}

void GameOverScreen::StopCoinsCountUp() {
    // This makes a call outside a count harmless, and keeps CountUpCompleted to one run for each
    // count.
    if (!countingUpCoins) return;
    EndCountUp();
    CountUpCompleted();
}

void GameOverScreen::EndCountUp() {
    countingUpCoins = false;
    _countUp.Stop();
    scoreCounterSoundPlayer->StopScoreSound();
    // Wherever the count was cut off, even in the delay, the labels jump to their end values.
    ShowCount(1);
    coinBoxSizer->SetUpdateAutomatically(true);
}

void GameOverScreen::CountUpCompleted() {
    AskForRatingIfDue();
    ReloadFriends();
    // The popup check comes first and skips the other, so a game over under a popup is not counted
    // by _adverts and does not use up a slot.
    if (!UIScreenController::Instance().isShowingPopup() && _adverts.IsAllowedToShowInterstitial()) EnableAdvert(true);
}

// The run was counted as it ended.
void GameOverScreen::AskForRatingIfDue() {
    const PlayerInfo& player = PlayerInfo::Instance();
    const int runs = player.ratingAskCounter();
    if (player.neverAskForRating() || player.lastVersionRated() == DeviceUtility::GetBundleVersion()) return;
    // The check for more than 0 is needed because 0 is also a multiple of 15. The prompt is due at
    // 15, 30, 45 and so on.
    if (runs > 0 && runs % RUNS_BETWEEN_RATING_PROMPTS == 0)
        UIScreenController::Instance().QueuePopup(UIScreens::RATING_POPUP);
}

void GameOverScreen::DisableInterstitialShowLocation() {
    // A popup over this screen withdraws the advert; one that appears while another screen is on
    // top leaves it alone.
    if (UIScreenController::Instance().GetTopScreenName() == UIScreens::GAMEOVER_SCREEN) EnableAdvert(false);
}

void GameOverScreen::EnableAdvert(bool isEnabled) {
    const Location location = InterstitialLocations::GetLocation(LocationID::gameover_after_countup);
    ScreenAdsManager::Instance().EnableShowLocation(location, isEnabled);
}

void GameOverScreen::OnApplicationPause(bool paused) {
    // A return to the game during the count-up reloads nothing, since CountUpCompleted does that
    // at its end.
    if (!paused && !countingUpCoins) ReloadFriends();
}

void GameOverScreen::ReloadFriends() {
    friendHandler->Reload();
}

}  // namespace dashmere
