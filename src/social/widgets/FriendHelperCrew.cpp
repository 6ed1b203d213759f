/*
 * Drives a row of the crew list, which shows one indicator at a time: a progress bar, or a collect
 * button once enough runs have come together. The button's message comes back to CollectReward,
 * which pays the coins and puts an empty bar in the button's place. The same class serves a real
 * friend and the bonus row, told apart by a flag. Poking is left to a separate helper that the row
 * switches on and off.
 */
#include "social/widgets/FriendHelperCrew.h"

#include <algorithm>

#include "common/analytics/Flurry.h"
#include "engine/base/maths/Random.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/touch/TouchArea.h"
#include "profile/PlayerInfo.h"
#include "profile/ports/MissionProgress.h"
#include "social/SocialManager.h"
#include "social/widgets/FriendPortrait.h"
#include "social/widgets/ShownName.h"
#include "ui/navigation/NavigationButtons.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {

ENGINE_COMPONENT(FriendProgressHelper);
ENGINE_COMPONENT(FriendCrewPokeHelper);
ENGINE_COMPONENT(FriendHelperCrew);
ENGINE_COMPONENT(CrewBottomButtonHelper);

void FriendProgressHelper::Describe(engine::Fields<FriendProgressHelper>& fields) {
    fields.Required("label", &FriendProgressHelper::label);
    fields.Required("slider", &FriendProgressHelper::slider);
    fields.Required("coinPouch", &FriendProgressHelper::coinPouch);
}

void FriendProgressHelper::ShowRuns(int runs) {
    constexpr int GOAL = FriendHelperCrew::RUNS_TO_COLLECT;
    // More runs than the goal show as a full bar: 63 reads 50 / 50 runs.
    runs = std::clamp(runs, 0, GOAL);
    label->SetText(engine::FormatText(FriendHelperCrew::PROGRESS_STRING, runs, GOAL));
    // The cast avoids whole-number division: 20 runs give 0.4, not 0.
    slider->SetValue(static_cast<float>(runs) / GOAL);
}

void FriendCrewPokeHelper::Describe(engine::Fields<FriendCrewPokeHelper>& fields) {
    fields.Required("pokeIcon", &FriendCrewPokeHelper::pokeIcon);
    fields.Message("OnClick", &FriendCrewPokeHelper::OnClick);
}

// The held friend and the button go together: null lets go of the friend and turns off both touch
// and icon.
void FriendCrewPokeHelper::ActivatePoke(FriendPtr someone) {
    _friend = std::move(someone);
    GetComponent<engine::TouchArea>()->SetEnabled(_friend != nullptr);
    pokeIcon->SetActive(_friend != nullptr);
}

void FriendCrewPokeHelper::OnClick() {
    if (_friend) SocialManager::Instance().Poke(*_friend, SocialManager::PokeType::Poke);
    // This also clears the friend, so a further click pokes nobody until ActivatePoke is given one
    // again.
    DeactivatePoke();
}

void FriendHelperCrew::Describe(engine::Fields<FriendHelperCrew>& fields) {
    fields.Inherit<FriendRow>();
    fields.Required("collectButtonPrefab", &FriendHelperCrew::collectButtonPrefab);
    fields.Required("progressPrefab", &FriendHelperCrew::progressPrefab);
    fields.Required("pokeHelper", &FriendHelperCrew::pokeHelper);
    fields.Required("dummyFriendImage", &FriendHelperCrew::dummyFriendImage);
    fields.Optional("COLLECT_POSITION", &FriendHelperCrew::COLLECT_POSITION);
    fields.Message("CollectReward", &FriendHelperCrew::CollectReward);
}

// The first sight of a friend starts the day after which they can be poked.
void FriendHelperCrew::InitFriend(const FriendPtr& someone, bool backgroundActive) {
    _friend = someone;
    ShowPerson(someone);
    someone->AddUpdatedHandler(this, &FriendHelperCrew::OnFriendUpdatedHandler);
    ShowBackground(backgroundActive);
    // Off first, since a full row returns early and a friend not yet due leaves the button alone.
    pokeHelper->DeactivatePoke();
    // From 50 runs on the reward comes first: such a row offers no poke and starts no poke time.
    if (someone->gamesToCashIn() >= RUNS_TO_COLLECT) {
        ShowIndicator(*collectButtonPrefab);
        return;
    }
    ShowProgress(someone->gamesToCashIn());
    if (someone->shouldBePoked()) {
        pokeHelper->ActivatePoke(someone);
    } else if (someone->status->lastPokeTime == engine::DateTime::Min()) {
        SocialManager::Instance().SetPokeFirstTime(*someone);
    }
}

// The portrait follows the friend's picture; the name may change with it.
void FriendHelperCrew::OnFriendUpdatedHandler() {
    const std::string name = ShownName(_friend->name());
    if (friendName->text() != name) friendName->SetText(name);
}

void FriendHelperCrew::InitDummyFriend(bool collectible, bool backgroundActive) {
    // No friend is set on this path, so CollectReward needs the flag to tell this row from one
    // that was never filled.
    _isDummyFriend = true;
    ShowBackground(backgroundActive);
    friendName->SetText(DUMMY_FRIEND_NAME);
    friendPicture->object().SetActive(false);
    dummyFriendImage->SetActive(true);
    pokeHelper->DeactivatePoke();
    if (collectible) {
        ShowIndicator(*collectButtonPrefab);
    } else {
        ShowProgress(0);
    }
}

engine::Object& FriendHelperCrew::ShowIndicator(const engine::Object& prefab) {
    if (_collectionIndicator) _collectionIndicator->Destroy();
    _collectionIndicator = prefab.Instantiate(object());
    _collectionIndicator->SetLocalPosition(COLLECT_POSITION);
    // Points the prefab's button at this row, where CollectReward is registered as a message. A
    // prefab without such a button is left as it is.
    if (const auto button = _collectionIndicator->GetComponent<UIButtonMessageCenter>()) button->target = object();
    return *_collectionIndicator;
}

// The result belongs to the current indicator and is good only until the next ShowIndicator.
FriendProgressHelper& FriendHelperCrew::ShowProgress(int runs) {
    FriendProgressHelper& progress = *ShowIndicator(*progressPrefab).GetComponent<FriendProgressHelper>();
    progress.ShowRuns(runs);
    return progress;
}

void FriendHelperCrew::CollectReward() {
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetHasCollectedFromFriends(true);
    if (_isDummyFriend) {
        engine::Log::Info("Collecting reward from dummy friend");
        PayReward();
        // Set before the save, so the coins and the mark that the bonus is taken are written
        // together.
        player.SetDummyFriendCollected(true);
        player.SaveIfDirty();
    } else if (_friend) {
        engine::Log::Info("Collecting reward");
        MissionProgress::Instance().PlayerDidThis(MissionTarget::CollectCoinPouch, 1);
        SocialManager::Instance().CollectFriendReward(*_friend);
        PayReward();

        // The runs are spent from here on, so the coins must not be lost with the process.
        player.SaveIfDirty();
        SocialManager::Instance().Save();
        Flurry::LogEvent(Flurry::EVENT_FRIENDREWARD_COLLECTED);
    } else {
        engine::Log::Error("FriendHelperCrew.CollectReward called for non-dummy friend, but _friend is not set");
    }
}

void FriendHelperCrew::PayReward() {
    // Gives 50 to 349 coins.
    const int coins = engine::Random::Range(REWARD_MIN, REWARD_MAX);
    PlayerInfo::Instance().AddCoins(coins);
    // ShowProgress replaces the collect button with a bar at 0 and so supplies the pouch whose
    // position the text is given.
    UIScreenController::Instance().SpawnCollectText(ShowProgress(0).GetCoinPouchGlobalPosition(),
                                                    std::to_string(coins));
}

}  // namespace dashmere
