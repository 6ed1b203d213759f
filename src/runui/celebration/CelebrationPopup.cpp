/*
 * Runs the celebration as a chain of routines over a queue of rewards. Show fills the queue;
 * PresentReward stages the front reward and waits for a tap on its box, or goes straight on if it
 * has none. ShowReward then reveals, captions and pays the reward and waits for a finger to be
 * lifted, after which FinishOpening moves on to the next reward, a new batch or the closing of the
 * popup. ClearReward undoes what was shown, both between rewards and on Hide. The flag
 * `openingBoxNow` keeps a second opening from starting during the first.
 */
#include "runui/celebration/CelebrationPopup.h"

#include "common/analytics/Flurry.h"
#include "core/Game.h"
#include "engine/base/Log.h"
#include "engine/base/time/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/content/Prefabs.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/layout/Anchor.h"
#include "engine/widgets/touch/TouchArea.h"
#include "missions/events/DZEventsManager.h"
#include "missions/sets/MissionsManager.h"
#include "presentation/sound/music/AudioStateLoop.h"
#include "profile/PlayerInfo.h"
#include "profile/catalogues/CharacterThemes.h"
#include "profile/text/Strings.h"
#include "runui/CountUp.h"
#include "runui/celebration/BragCelebrationHandler.h"
#include "runui/celebration/CelebrationPopupLabelTemplate.h"
#include "runui/celebration/CelebrationTweens.h"
#include "runui/celebration/PrizeButton.h"
#include "runui/celebration/background/HuntStripes.h"
#include "runui/celebration/stage/RewardStage.h"
#include "runui/rewards/MysteryBox.h"
#include "runui/rewards/RewardManager.h"
#include "ui/models/UIModelController.h"
#include "ui/navigation/BackKey.h"
#include "ui/navigation/UIScreenController.h"
#include "ui/widgets/GlobalColors.h"
#include "ui/widgets/amounts/CoinBoxSizer.h"

namespace dashmere {

using namespace engine;

namespace {

using Origin = CelebrationRewardOrigin;
using RewardType = CelebrationRewardType;

// The beats of an opening, in their order.
constexpr float SECONDS_TO_GLOW = 0.5f;
constexpr float SECONDS_TO_CAPTION = 1.3f;
constexpr float SECONDS_OF_CAPTION_FADE = 0.2f;
constexpr float SECONDS_OF_CAPTION = 0.5f;
constexpr float SECONDS_TO_PAYOUT = 1;
constexpr float SECONDS_OF_COINS = 2.5f;
constexpr float SECONDS_TO_CONTINUE = 1;

constexpr float SKIP_TIME_SCALE = 4;
constexpr float PROMPT_FADE_SECONDS = 0.5f;
// Fades of the prompt share this name, so that a new one can stop the one before.
constexpr const char* PROMPT_FADE = "PromptFade";

constexpr float COUNT_DELAY = 0.5f;
constexpr float SHORTEST_COUNT = 1.5f;
constexpr float LONGEST_COUNT = 4;
constexpr const char* COUNT_UP = "CountUpCoins";

constexpr float PRIZE_LIST_DEPTH = -40;

bool IsFromHunt(Origin origin) {
    // Compares positions in the enum, so the hunt's origins have to stay together between these
    // two.
    return origin >= Origin::WeeklyChallengeNormal && origin <= Origin::WeeklyChallengeHiddenPrize;
}

bool IsUnlock(Origin origin) {
    return origin == Origin::CharacterUnlock || origin == Origin::BoardUnlock;
}

// An outfit of its own is named for itself.
std::string CharacterName(const CelebrationReward& reward) {
    const auto theme = CharacterThemes::GetThemeForCharacter(reward.characterType, reward.characterOutfitIndex);
    return Strings::Get(theme ? theme->title : Characters::characterData.at(reward.characterType).name);
}

// An event's board is only lent.
void SetupBoardCaption(CelebrationPopupLabelTemplate& caption, Hoverboards::BoardType board) {
    const std::string& name = Strings::Get(Hoverboards::boardData.at(board).name);
    const bool isLent = DZEventsManager::ActiveEventType() == DZEventType::SpecialPowerBoard &&
                        DZEventsManager::UnlockedElementNameForCurrentEvent() == NameOf(board);
    isLent ? caption.SetupEventSpecialBoard(name) : caption.SetupSpecialBoard(name);
}

void SetupCaption(CelebrationPopupLabelTemplate& caption, const CelebrationReward& reward) {
    switch (reward.rewardType) {
        case RewardType::coins: return caption.SetupCoins();
        case RewardType::powerup: return caption.SetupPowerup(reward.powerupType, reward.amount);
        case RewardType::token: return caption.SetupToken(reward.characterType, reward.amount);
        case RewardType::trophy: return caption.SetupTrophy(reward.trophyType);
        case RewardType::medal: return caption.SetupMedal();
        case RewardType::keys: return caption.SetupKeys(reward.amount);
        case RewardType::specialBoard: return SetupBoardCaption(caption, reward.boardType);
        case RewardType::character: return caption.SetupCharacter(CharacterName(reward));
        default: return caption.SetAlpha(0);
    }
}

bool WasFingerLifted() {
    // Looks at the first touch alone. A finger that went down before the wait began counts too
    // once it is lifted.
    return !Input::Touches().empty() && Input::Touches().front().phase == TouchPhase::Ended;
}

AudioStateLoop& Stingers() {
    return *Game::Instance().audioStateLoop;
}

Ref<Object> AddOverlay(const Object& prefab, Vec3 position) {
    auto overlay = prefab.Instantiate(UIScreenController::Instance().CameraOverlay2d->object());
    overlay->SetLocalPosition(position);
    return overlay;
}

void Discard(const Ref<Component>& part) {
    // ClearReward passes references that may be empty: a high score has no caption, and other
    // rewards have no brag handler.
    if (part) part->object().Destroy();
}

void ReportBox(Origin origin) {
    PlayerInfo& player = PlayerInfo::Instance();
    if (origin == Origin::MysteryBox) Flurry::LogEvent(Flurry::EVENT_MYSTERY_BOX_OPENED);
    if (origin != Origin::SuperMysteryBox) return;
    Flurry::LogEventWithAParameter(Flurry::EVENT_SUPER_MYSTERY_BOX_OPENED, Flurry::EVENT_ARGKEY_IS_FROM_DAILY_CHALLENGE,
                                   BoolText(player.willShowSMBAfterDailyChallenge()));
    // Cleared once it is reported, so of two super boxes in a batch the second is logged as not
    // from the daily challenge.
    player.SetWillShowSMBAfterDailyChallenge(false);
}

void ReportCollectible(const CelebrationReward& reward) {
    MissionsManager& missions = MissionsManager::Instance();
    if (reward.rewardType == RewardType::trophy)
        missions.PlayerDidThis(MissionTarget::HaveTrophiesFirstAchievements, 1);
    if (reward.rewardType != RewardType::token) return;
    // A token of this character counts for two missions: three of them report 1 to HaveRunner04
    // and 3 to Tokens.
    if (reward.characterType == Characters::CharacterType::runner04)
        missions.PlayerDidThis(MissionTarget::HaveRunner04, 1);
    missions.PlayerDidThis(MissionTarget::Tokens, reward.amount);
}

}  // namespace

ENGINE_COMPONENT(CelebrationPopup);
ENGINE_COMPONENT(BackBtnCelebrationScreen);

void CelebrationPopup::Describe(Fields<CelebrationPopup>& fields) {
    using Self = CelebrationPopup;
    fields.Inherit<UIScreen>();
    fields.Required("stage", &Self::stage);
    fields.Required("background", &Self::background);
    fields.Required("boxRays", &Self::boxRays);
    fields.Required("prizeButtonNormal", &Self::prizeButtonNormal);
    fields.Required("prizeButtonSuper", &Self::prizeButtonSuper);
    fields.Required("openButton", &Self::openButton);
    fields.Required("newTrophyLabel", &Self::newTrophyLabel);
    fields.Required("itemHuntTopTitle", &Self::itemHuntTopTitle);
    fields.Required("rewardLabelTemplate", &Self::rewardLabelTemplate);
    fields.Required("continueLabelPrefab", &Self::continueLabelPrefab);
    fields.Required("bragCelebrationHandlerPrefab", &Self::_bragCelebrationHandlerPrefab);
    fields.Optional("labelPosition", &Self::_labelPosition);
    fields.Optional("labelPositionCelebration", &Self::_labelPositionCelebration);
    fields.Optional("continueLabelPosition", &Self::_continueLabelPosition);
    fields.Optional("coinboxOffset", &Self::coinboxOffset);
    fields.Message("FingerPressed", &Self::FingerPressed);
    fields.Message("FingerReleased", &Self::FingerReleased);
    // Shares the handler of a tap, whose guard makes the second of the two messages do nothing
    // during an opening.
    fields.Message("StartOneStepUnlock", &Self::FingerReleased);
    fields.Message("SkipNow", &Self::SkipNow);
    fields.Message("PrizeListNormalClicked", &Self::PrizeListNormalClicked);
    fields.Message("PrizeListSuperClicked", &Self::PrizeListSuperClicked);
    fields.Message("ClosePrizeList", &Self::ClosePrizeList);
}

void CelebrationPopup::Init() {
    UIScreen::Init();
    const Vec3 place = UIScreenController::CELEBRATION_POPUP_POSITION;
    coinbox = InitializeCoinbox(nullptr, false, true, true, place.x, place.y, place.z);
    coinbox->GetComponent<Anchor>()->offset = coinboxOffset;
    // The sizer is a part of the coin box, so the box has to be made first. CountUpCoins writes
    // the balance through it.
    sizer = coinbox->GetComponentInChildren<CoinBoxSizer>();
}

void CelebrationPopup::Show() {
    UIScreen::Show();
    // Kept before the scale is overwritten, for Hide to put back.
    _timeScaleBeforeCelebrationPopup = Time::Scale();
    Time::SetScale(1);
    stage->object().SetPosition(UIModelController::Instance().CelebrationPopupAnchor->position());
    // The prompt has to exist before SetupCelebrationScreen, since PresentReward sets its text and
    // alpha.
    ContinueLabel = AddOverlay(*continueLabelPrefab, _continueLabelPosition)->GetComponent<Label>();
    SetupCelebrationScreen();
}

void CelebrationPopup::Hide() {
    // Comes before the prompt is discarded, because closing a list switches the prompt on again
    // through SetBoxWaiting.
    ClosePrizeList();
    ClearReward();
    Discard(ContinueLabel);
    background->ResetBackgroundToNormal();
    UIScreen::Hide();
    // Follows the clearing, and also ends a speed-up that SkipNow left on when the popup is hidden
    // in the middle of an opening.
    Time::SetScale(_timeScaleBeforeCelebrationPopup);
}

void CelebrationPopup::SetupCelebrationScreen() {
    const std::vector<CelebrationReward> pending = RewardManager::GetRewardsToUnlockForCelebration();
    // Replaces the whole queue, since Hide does not empty it and rewards of an earlier showing may
    // still be there.
    rewardsToUnlock.assign(pending.begin(), pending.end());
    // The boxes of a batch are reported together as it is loaded, not as they are opened.
    for (const CelebrationReward& reward : pending) ReportBox(reward.origin);
    if (!pending.empty()) {
        Start(PresentReward(false));
        return;
    }
    Log::Error("You should not be here when do do not have any celebration items");
    UIScreenController::Instance().ClosePopup();
}

Routine CelebrationPopup::PresentReward(bool fliesIn) {
    const Origin origin = currentReward().origin;
    UpdateGui(origin);
    ShowPrizeButton(origin);
    // Off while the reward is being staged; SetBoxWaiting turns it on once the box can be opened.
    openButton->SetEnabled(false);
    // The prompt of the reward before may still be fading in, and would raise the alpha that is
    // set to 0 below.
    Stop(PROMPT_FADE);
    ContinueLabel->SetText(Strings::Get(StringID::CELEBRATION_POPUP_OPEN));
    ContinueLabel->SetAlpha(0);

    stage->Present(currentReward(), fliesIn);
    // Without a box there is nothing to tap, so the opening starts by itself. This works because
    // ClearReward has reset `openingBoxNow`.
    if (!stage->hasBox()) co_return FingerReleased();

    if (IsFromHunt(origin) && MysteryBox::TypeOf(origin)) Stingers().PlayUnlockSound();
    if (fliesIn) co_await Seconds(RewardStage::MOVE_IN_NEXT_CELEBRATION_DURATION);
    ContinueLabel->SetAlpha(1);
    // The prize button is already shown during the flight, so a list may be open by now. The box
    // then stays hidden until ClosePrizeList brings it back.
    SetBoxWaiting(!prizeList);
}

void CelebrationPopup::UpdateGui(Origin origin) {
    // ClearReward leaves this label alone, so it may still be on from a trophy or medal before.
    newTrophyLabel->SetActive(false);
    const bool isPlainBox = origin == Origin::MysteryBox || origin == Origin::SuperMysteryBox;
    coinbox->SetActive(isPlainBox);
    boxRays->SetActive(isPlainBox);
    itemHuntTopTitle->SetActive(IsFromHunt(origin));
    IsFromHunt(origin) ? background->AnimateStripes() : background->ResetBackgroundToNormal();
}

void CelebrationPopup::ShowPrizeButton(Origin origin) {
    // An origin other than these two hides both buttons; FingerReleased passes `Notset` for that.
    prizeButtonNormal->SetShown(origin == Origin::MysteryBox);
    prizeButtonSuper->SetShown(origin == Origin::SuperMysteryBox);
}

void CelebrationPopup::FingerPressed() {
    if (!openingBoxNow) stage->PressBox();
}

void CelebrationPopup::FingerReleased() {
    // Sets the flag and tests its old value in one step, so further taps are ignored until
    // ClearReward resets it.
    if (std::exchange(openingBoxNow, true)) return;
    // Has to come before the button is disabled, because closing a list enables it again.
    ClosePrizeList();
    openButton->SetEnabled(false);
    ShowPrizeButton(Origin::Notset);
    FadeContinueLabel(0);
    Start(ShowReward(currentReward()));
}

void CelebrationPopup::SkipNow() {
    // Has no effect until the box has opened, when OpenPrize sets the flag, nor after ClearReward
    // has reset it.
    if (_maySetTimeScale) Time::SetScale(SKIP_TIME_SCALE);
}

// The reward is taken by value because a coroutine keeps its parameters in its frame: the copy
// lasts through the waits, whatever happens to the queue.
Routine CelebrationPopup::ShowReward(CelebrationReward reward) {
    if (IsUnlock(reward.origin) || reward.origin == Origin::NewHighScore) {
        ShowModel(reward);
    } else {
        co_await OpenPrize(reward);
    }
    ShowCaption(reward);
    co_await Seconds(SECONDS_OF_CAPTION);
    co_await PayoutReward(reward);
    // An unlock waits just the 0.5 seconds of the caption before the prompt. A high score waits
    // 0.5, then 1 for the payout and 1 here, 2.5 in all.
    if (!IsUnlock(reward.origin)) co_await Seconds(SECONDS_TO_CONTINUE);

    ContinueLabel->SetText(Strings::Get(StringID::CELEBRATION_POPUP_CONTINUE));
    FadeContinueLabel(1);
    // Ends a speed-up before the wait for the player.
    Time::SetScale(1);
    co_await Until(WasFingerLifted);
    FinishOpening();
}

void CelebrationPopup::ShowModel(const CelebrationReward& reward) {
    UIModelController& models = UIModelController::Instance();
    // Tells ClearReward that there are models to take down; prizes from a box leave it unset.
    _showsModel = true;
    Stingers().PlayUnlockSound();
    if (reward.origin == Origin::CharacterUnlock)
        return models.ShowUnlockedCharacter(reward.characterType, reward.characterOutfitIndex);
    if (reward.origin == Origin::BoardUnlock)
        return models.ActivateCelebrationBoardWithStripes(reward.boardType, ModelScreen::CelebrationBoardUnlock);

    // The state is read right after this, so the handler must have calculated it on creation.
    // `NotCalculated` would be taken for friends beaten and choose the disco lights.
    _currentBragCelebrationHandler =
        AddOverlay(*_bragCelebrationHandlerPrefab, Vec3(0))->GetComponent<BragCelebrationHandler>();
    if (_currentBragCelebrationHandler->state() != BragCelebrationHandler::State::BeatenOnlySelf)
        return models.SetDiscoLightBackground();
    models.ActivateCelebrationBoardWithStripes(PlayerInfo::Instance().currentHoverboard(),
                                               ModelScreen::CelebrationHighScore);
}

Routine CelebrationPopup::OpenPrize(CelebrationReward reward) {
    reward.origin == Origin::WeeklyChallengeNormal ? Stingers().PlayUnlockSound()
                                                   : Stingers().PlayCelebrationOpenSound();
    co_await stage->OpenBox(reward);
    // From here on SkipNow may speed up the rest; during OpenBox it could not.
    _maySetTimeScale = true;
    stage->RaisePrize(reward);
    co_await Seconds(SECONDS_TO_GLOW);
    stage->LightGlow();
    co_await Seconds(SECONDS_TO_CAPTION);
}

void CelebrationPopup::ShowCaption(const CelebrationReward& reward) {
    // The brag handler shows the words of a high score, so `_caption` stays empty for it.
    if (reward.rewardType == RewardType::highscore) return;
    const Vec3 position = IsUnlock(reward.origin) ? _labelPositionCelebration : _labelPosition;
    _caption = AddOverlay(*rewardLabelTemplate, position)->GetComponent<CelebrationPopupLabelTemplate>();
    // Follows the stripes themselves and not the origin, so UpdateGui has to have set the
    // background before.
    if (background->isRunning()) {
        _caption->SetColors(GlobalColors::WEEKLYHUNT_CELEBRATION_TEXT_COLOR_STRIPED_BACKGROUND,
                            GlobalColors::WEEKLYHUNT_CELEBRATION_TEXT_SHADOW_COLOR_STRIPED_BACKGROUND);
    } else {
        _caption->SetColors(GlobalColors::WEEKLYHUNT_CELEBRATION_TEXT_COLOR,
                            GlobalColors::WEEKLYHUNT_CELEBRATION_TEXT_SHADOW_COLOR);
    }
    SetupCaption(*_caption, reward);
    Start(AnimateAlpha(_caption, SECONDS_OF_CAPTION_FADE, 1));
    newTrophyLabel->SetActive(reward.rewardType == RewardType::trophy || reward.rewardType == RewardType::medal);
}

// The missions hear of a collectible in the save that pays it, so that a box that is opened again counts once.
Routine CelebrationPopup::PayoutReward(CelebrationReward reward) {
    if (reward.rewardType == RewardType::coins) {
        // Runs beside this routine under a name of its own, so the wait below, not the length of
        // the count, decides when the prompt comes. A count of 4 seconds ends about 4.5 seconds
        // after its start, with the delay, while the prompt comes after 2.5 + 1 = 3.5.
        Start(CountUpCoins(reward), COUNT_UP);
        co_await Seconds(SECONDS_OF_COINS);
    } else {
        if (!IsUnlock(reward.origin)) co_await Seconds(SECONDS_TO_PAYOUT);
        // Coins take the other branch; the missions hear of them from FinishCountUp.
        ReportCollectible(reward);
        RewardManager::Payout(reward);
    }
    stage->DimGlow();
}

// Rewards that were earned meanwhile make a new batch.
void CelebrationPopup::FinishOpening() {
    // Comes before the next reward is presented: one without a box calls FingerReleased at once,
    // which would return early while `openingBoxNow` is set.
    ClearReward();
    // SkipNow is still allowed while the prompt waits for the finger, so the scale may have been
    // raised again since ShowReward reset it.
    Time::SetScale(1);
    rewardsToUnlock.pop_front();
    if (!rewardsToUnlock.empty()) {
        // Later rewards of a batch fly in, while the first one of a batch is simply there.
        Start(PresentReward(true));
    } else if (RewardManager::rewardsToUnlockCount() > 0) {
        SetupCelebrationScreen();
    } else {
        UIScreenController::Instance().ClosePopup();
    }
}

// Runs once more from Hide after the last reward, so its steps have to bear being repeated. The
// two exchanges see to that for the count and the models.
void CelebrationPopup::ClearReward() {
    // Comes first, because a running count still writes to the caption that is discarded below.
    FinishCountUp();
    if (std::exchange(_showsModel, false)) UIModelController::Instance().DeactivateCelebrationPopupModels();
    stage->Clear();
    Discard(_caption);
    Discard(_currentBragCelebrationHandler);
    _maySetTimeScale = false;
    openingBoxNow = false;
}

Routine CelebrationPopup::CountUpCoins(CelebrationReward reward) {
    // Read before the payout; afterwards the old balance is gone and the count would start at its
    // end.
    const int before = PlayerInfo::Instance().amountOfCoins();
    // The count writes the balance itself from here on, until FinishCountUp hands it back.
    sizer->SetUpdateAutomatically(false);
    // Marks a count as unfinished, and holds the amount that FinishCountUp reports to the
    // missions.
    _countedCoins = reward.amount;
    // Paid before the numbers move, so a count that is cut short costs the player no coins.
    RewardManager::Payout(reward);

    const CountUp won{0, reward.amount};
    const CountUp balance{before, PlayerInfo::Instance().amountOfCoins()};
    const bool isMega = reward.amount > MysteryBox::superMysteryBoxJackpotAmount;
    // The length grows with the share of the normal jackpot: half of it gives 1.5 + 0.5 * 2.5 =
    // 2.75 seconds, all of it 4. The cast makes the share a fraction.
    const float seconds =
        Lerp(SHORTEST_COUNT, LONGEST_COUNT, static_cast<float>(reward.amount) / MysteryBox::mysteryBoxJackpotAmount);
    co_await Seconds(COUNT_DELAY);

    for (float progress = 0; progress < 1;) {
        // Progress grows before it is drawn, so the last pass is the one that reaches 1 and shows
        // the final numbers; if it overshoots, SmoothStep has to hold at 1. Halfway through a win
        // of 50 on a balance of 100, the caption shows 25 and the coin box 125.
        progress += Time::Delta() / seconds;
        _caption->UpdateCoins(won.At(progress), isMega);
        sizer->coinAmountLabel->SetText(std::to_string(balance.At(progress)));
        sizer->AdjustCoinsSegmentSize();
        co_await NextFrame();
    }
    FinishCountUp();
}

// A jackpot is still being counted when the player may move on.
void CelebrationPopup::FinishCountUp() {
    // Taking the value out makes a second call return early, so the coins are reported once,
    // whether the count ran out or ClearReward cut it short.
    const std::optional<int> coins = std::exchange(_countedCoins, std::nullopt);
    if (!coins) return;
    Stop(COUNT_UP);
    sizer->SetUpdateAutomatically(true);
    MissionsManager::Instance().PlayerDidThis(MissionTarget::EarnCoin, *coins);
}

void CelebrationPopup::FadeContinueLabel(float alpha) {
    // Two fades at once would both write the alpha of the prompt.
    Stop(PROMPT_FADE);
    Start(AnimateAlpha(ContinueLabel, PROMPT_FADE_SECONDS, alpha), PROMPT_FADE);
}

void CelebrationPopup::ShowPrizeList(MysteryBoxType type) {
    const bool isSuper = type == MysteryBoxType::Super;
    Flurry::LogEventWithAParameter(Flurry::EVENT_BOOST_MYSTERYBOX_VIEW_PRIZES, Flurry::EVENT_ARGKEY_UI_SCREENNAME,
                                   isSuper ? "ShowSuperMysteryBox" : "ShowMysteryBox");
    if (isSuper) Flurry::LogEvent(Flurry::EVENT_SUPER_MYSTERYBOX_VIEW_PRIZES);

    // A list that is still open has to go first, or its reference would be overwritten and it
    // could no longer be closed.
    ClosePrizeList();
    prizeList = Prefabs::Instantiate(isSuper ? "Prefabs/Popups/PrizeSMBPopup_Keys" : "Prefabs/Popups/PrizeMBPopup_Keys",
                                     object());
    prizeList->SetLocalZ(PRIZE_LIST_DEPTH);
    // Comes last, as ClosePrizeList may just have shown the box again.
    SetBoxWaiting(false);
}

void CelebrationPopup::ClosePrizeList() {
    // Hide, FingerReleased and the back key call this whether or not a list is open. Without this
    // return they would switch the box and its button on in the middle of an opening.
    if (!prizeList) return;
    // Empties the reference before the list is destroyed, so PresentReward sees that no list is
    // open.
    std::exchange(prizeList, nullptr)->Destroy();
    SetBoxWaiting(true);
}

// The box and the prompt would be drawn over a prize list.
void CelebrationPopup::SetBoxWaiting(bool isWaiting) {
    stage->SetVisible(isWaiting);
    openButton->SetEnabled(isWaiting);
    ContinueLabel->SetEnabled(isWaiting);
}

void BackBtnCelebrationScreen::Update() {
    // Without an open list ClosePrizeList returns at once, so the key then changes nothing on the
    // celebration.
    if (TakeBackKey()) GetComponent<CelebrationPopup>()->ClosePrizeList();
}

}  // namespace dashmere
