#pragma once

#include "social/widgets/FriendRow.h"

namespace engine {
class Slider;
}

namespace dashmere {

// How far a friend's runs have come towards a reward.
class FriendProgressHelper final : public engine::Component {
public:
    static void Describe(engine::Fields<FriendProgressHelper>& fields);

    void ShowRuns(int runs);
    engine::Vec3 GetCoinPouchGlobalPosition() const { return coinPouch->position(); }

private:
    engine::Ref<engine::Label> label;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Object> coinPouch;
};

// The button that pokes a friend, once.
class FriendCrewPokeHelper final : public engine::Component {
public:
    static void Describe(engine::Fields<FriendCrewPokeHelper>& fields);

    void ActivatePoke(FriendPtr someone);
    void DeactivatePoke() { ActivatePoke(nullptr); }

private:
    void OnClick();

    engine::Ref<engine::Object> pokeIcon;
    FriendPtr _friend;
};

// The two buttons that may close the crew's list: one to log in, one to collect from every friend at once. It only
// holds their templates.
class CrewBottomButtonHelper final : public engine::Component {
public:
    static void Describe(engine::Fields<CrewBottomButtonHelper>& fields) {
        fields.Optional("LogInPrefab", &CrewBottomButtonHelper::LogInPrefab);
        fields.Optional("CollectAllPrefab", &CrewBottomButtonHelper::CollectAllPrefab);
    }

    engine::Ref<engine::Object> LogInPrefab;
    engine::Ref<engine::Object> CollectAllPrefab;
};

// A friend of the crew, whose runs earn the player coins; or the bonus row that shows a new player how.
class FriendHelperCrew final : public FriendRow {
public:
    static constexpr const char* PROGRESS_STRING = "{0} / {1} runs";
    static constexpr const char* DUMMY_FRIEND_NAME = "Friend Bonus";
    static constexpr int RUNS_TO_COLLECT = 50;

    // The top is excluded.
    static constexpr int REWARD_MIN = 50;
    static constexpr int REWARD_MAX = 350;

    static void Describe(engine::Fields<FriendHelperCrew>& fields);

    void InitFriend(const FriendPtr& someone, bool backgroundActive);
    void InitDummyFriend(bool collectible, bool backgroundActive);
    void CollectReward();

private:
    void OnFriendUpdatedHandler();
    engine::Object& ShowIndicator(const engine::Object& prefab);
    FriendProgressHelper& ShowProgress(int runs);
    void PayReward();

    engine::Ref<engine::Object> collectButtonPrefab;
    engine::Ref<engine::Object> progressPrefab;
    engine::Ref<FriendCrewPokeHelper> pokeHelper;
    engine::Ref<engine::Object> dummyFriendImage;
    engine::Vec3 COLLECT_POSITION{75, -22, 0};

    engine::Ref<engine::Object> _collectionIndicator;
    FriendPtr _friend;
    bool _isDummyFriend = false;
};

}  // namespace dashmere
