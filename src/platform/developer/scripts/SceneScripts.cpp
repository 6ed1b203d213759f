// Small scripts that try one feature each. They use the game's real services, so they change real state.
#include <limits>

#include "core/Game.h"
#include "engine/base/Log.h"
#include "engine/base/time/Time.h"
#include "engine/scene/Scene.h"
#include "missions/trophies/Medals.h"
#include "profile/PlayerInfo.h"
#include "profile/ports/Rewards.h"
#include "profile/records/MysteryBoxType.h"
#include "ui/navigation/UIBasicButton.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {

using namespace engine;

// Shows the medal beside it with every number of stars in every metal, for ever.
class TrophyMedalTest final : public Component {
    static constexpr int MOST_STARS = 5;
    static constexpr float SECONDS_EACH = 0.3f;

    void OnStart() override { Start(ShowAll()); }

    Routine ShowAll() {
        while (true) {
            for (const MetalType metal : ValuesOf<MetalType>()) {
                for (int stars = 1; stars <= MOST_STARS; ++stars) {
                    GetComponent<TrophyMedal>()->Setup(stars, metal, metal);
                    co_await Seconds(SECONDS_EACH);
                }
            }
        }
    }
};

// Goes straight to a screen.
class TestStarter final : public Component {
public:
    static void Describe(Fields<TestStarter>& fields) {
        fields.Optional("screenToShowAtStart", &TestStarter::screenToShowAtStart);
    }

private:
    void Update() override {
        SetEnabled(false);
        if (!screenToShowAtStart.empty()) UIScreenController::Instance().PushScreen(screenToShowAtStart);
    }

    std::string screenToShowAtStart;
};

// A button that skips to a late mission set.
class TestClicker final : public Component {
public:
    static void Describe(Fields<TestClicker>& fields) { fields.Message("OnClick", &TestClicker::OnClick); }

private:
    static constexpr int MISSION_SET = 28;
    static constexpr int MISSION_COUNT = 3;

    void OnClick() {
        PlayerInfo::Instance().InitCurrentMissionSet(MISSION_SET, MISSION_COUNT, true);
        PlayerInfo::Instance().SaveIfDirty();
    }
};

// A button that earns a mystery box, or two.
class MystBoxButtonTest final : public UIBasicButton {
public:
    static void Describe(Fields<MystBoxButtonTest>& fields) {
        fields.Inherit<UIBasicButton>();
        fields.Optional("doubleBox", &MystBoxButtonTest::doubleBox);
    }

    void Send() override {
        Rewards::Instance().AddRewardToUnlock(CelebrationRewardOrigin::MysteryBox);
        if (doubleBox) Rewards::Instance().AddRewardToUnlock(CelebrationRewardOrigin::MysteryBox);
    }

private:
    bool doubleBox = false;
};

// Starts the game properly from a scene that was opened by itself.
class EditorLoadFromLazyLoadScene final : public Component {
    void OnStart() override {
        if (Game::HasLoaded()) return;
        Log::Info("LoadLevel Level Loades {}", Time::Frame());
        Scene::Current().Load("LoadScene");
    }
};

// The rest only hold values, or a place for an experiment.

class TestDailyWord final : public Component {
public:
    static void Describe(Fields<TestDailyWord>& fields) {
        fields.Optional("word", &TestDailyWord::word);
        fields.Optional("expireDay", &TestDailyWord::expireDay);
        fields.Optional("expireMonth", &TestDailyWord::expireMonth);
    }

    std::string word = "C";
    int expireDay = 1;
    int expireMonth = 1;
};

class MysteryBoxDropTester final : public Component {
public:
    static void Describe(Fields<MysteryBoxDropTester>& fields) { fields.Optional("type", &MysteryBoxDropTester::type); }

    MysteryBoxType type = MysteryBoxType::Normal;
    std::map<CelebrationRewardType, int> rewardCounts;
    std::map<PowerupType, int> powerupCounts;
    int rollCount = 0;
    int coinTotal = 0;
    int coinMin = std::numeric_limits<int>::max();
    int coinMax = std::numeric_limits<int>::min();
};

class GCTest final : public Component {};
class SocialTest final : public Component {};
class XXInputTest final : public Component {};
class _testScript final : public Component {};

ENGINE_COMPONENT(TrophyMedalTest);
ENGINE_COMPONENT(TestStarter);
ENGINE_COMPONENT(TestClicker);
ENGINE_COMPONENT(MystBoxButtonTest);
ENGINE_COMPONENT(EditorLoadFromLazyLoadScene);
ENGINE_COMPONENT(TestDailyWord);
ENGINE_COMPONENT(MysteryBoxDropTester);
ENGINE_COMPONENT(GCTest);
ENGINE_COMPONENT(SocialTest);
ENGINE_COMPONENT(XXInputTest);
ENGINE_COMPONENT(_testScript);

}  // namespace dashmere
