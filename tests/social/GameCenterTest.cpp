#include "engine/device/Device.h"
#include "engine/render/materials/Texture.h"
#include "engine/scene/Scene.h"
#include "social/gamecenter/GameCenterPlugin.h"
#include "social/gamecenter/SocialManagerIOS.h"
#include "support/meta/FriendsTest.h"

namespace dashmere {
namespace {

using namespace testing;
using GCState = SocialManagerIOS::GCState;

struct SignedInPlugin final : GameCenterPlugin {
    void Init(Text) override {}
    LocalPlayer GetLocalPlayer() override { return {.playerID = "G:1", .alias = "Robin", .authenticated = true}; }
    bool GetPhotoPixels(int, engine::Image&) override { return true; }
    void LoadPhoto(Text playerID, PhotoSize, int) override { calls.push_back("photo " + playerID); }
    void LoadPlayers(Text playerIDs, int) override { calls.push_back("players " + playerIDs); }
    void ReportAchievement(Text id, float percent, bool, int) override {
        calls.push_back(fmt::format("{} {}", id, percent));
    }

    std::vector<std::string> calls;
};

// The contexts count the requests from 0.
class GameCenterTest : public FriendsTest {
protected:
    GameCenterTest() {
        engine::Device::Instance().platform = engine::Platform::IPhone;
        GameCenter::Init(nullptr);
    }

    static void Answer(const std::string& message, const std::string& text) {
        engine::Scene::FindObject("GameCenter")->Send("OnGameCenter" + message, text);
    }

    SignedInPlugin& plugin = engine::ProvideNew<GameCenterPlugin, SignedInPlugin>();
    SocialManagerIOS& service = SocialManagerIOS::Instance();
};

TEST_F(FriendsTest, OffIosTheGameServiceRefusesAtOnce) {
    social().InitGameCenter();
    EXPECT_TRUE(social().gamecenterIsLoggedOut());
    std::string outcome;
    GameCenter::LoadPhoto("G:2", GameCenter::PhotoSize::Small, 1, 1,
                          [&](const auto& id, const auto&, const auto& error) { outcome = id + ' ' + *error; });
    EXPECT_EQ(outcome, "G:2 Could not load photo (not on iOS)");

    engine::Device::Instance().platform = engine::Platform::IPhone;
    GameCenter::LoadFriends(nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("GameCenter.LoadFriends was called before Init"));
}

TEST_F(GameCenterTest, AMalformedMessageChangesNothingAndAGoodOneCompletesOnce) {
    std::vector<GameCenter::Leaderboard> loaded;
    GameCenter::LoadLeaderboardForIDs("best", {"G:2"}, GameCenter::LeaderboardTimeScope::Week,
                                      [&](const auto& leaderboard, const auto&) { loaded.push_back(*leaderboard); });
    const std::string good = "0||Top||9|G:1|1|5000000000|5&#124;b|0|3";
    const std::pair<std::string, const char*> cases[] = {
        {good + "|x", "Unexpected number of parameters :12"},
        {"7|", "Handler not registered"},
        {"0||Top||9|G:1|99999999999|5|5|0|3", "is not a number"},
    };
    for (const auto& [text, error] : cases) {
        Answer("LoadLeaderboardComplete", text);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error)));
    }
    Answer("LoadLeaderboardComplete", good);
    Answer("LoadLeaderboardComplete", good);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Handler not registered")));

    ASSERT_THAT(loaded, SizeIs(1));
    EXPECT_EQ(loaded[0].category, "best");
    EXPECT_EQ(loaded[0].groupIdentifier, std::nullopt);
    EXPECT_EQ(loaded[0].localPlayerScore.value, 5'000'000'000);
    EXPECT_EQ(loaded[0].localPlayerScore.formattedValue, "5|b");
    EXPECT_EQ(loaded[0].localPlayerScore.date, engine::DateTime::UnixEpoch());
}

TEST_F(GameCenterTest, FriendsComeFromTheLeaderboardAndTheirPhotosOneAtATime) {
    const std::string leaderboard = "||Top||9|G:1|1|5|5|0|0|G:1|1|5|5|0|0|G:2|2|4|4|0|0|G:3|3|3|3|0|0";
    service.LoadFriends();
    service.LoadFriends();
    Answer("LoadLeaderboardComplete", "0" + leaderboard);
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("started in another context")));
    Answer("LoadLeaderboardComplete", "1" + leaderboard);
    Answer("LoadPlayersComplete", "2||G:2|Ann&#124;A||true");
    EXPECT_EQ(service.gameCenterState(), GCState::LoggedIn);
    EXPECT_EQ(service.TryGetUserProfileFromKey("G:2")->displayName, "Ann|A");

    service.pausePhotoDownloading = true;
    Answer("LoadPhotoComplete", "3||64|64");
    Step(3);
    EXPECT_EQ(service.TryGetUserProfileFromKey("G:2")->image->width(), 50);
    EXPECT_THAT(plugin.calls, ElementsAre("players G:2|G:3", "photo G:2"));
    service.pausePhotoDownloading = false;
    Step(2);
    EXPECT_EQ(plugin.calls.back(), "photo G:3");

    EXPECT_TRUE(service.HasUnconsolidatedGCFriends());
    EXPECT_EQ(service.GetGCListAsStringAndSaveAsPreConsolidated(), "G:2;G:3");
    service.HandleConsolidatedFriendsSuccess();
    EXPECT_FALSE(service.HasUnconsolidatedGCFriends());
}

TEST_F(GameCenterTest, OnlyProgressBeyondWhatTheServiceHasIsReported) {
    social().InitGameCenter();
    Answer("AuthenticationEvent", "false|");
    EXPECT_EQ(social().localUserName(), "Robin");
    Answer("LoadAchievementsComplete", "1||jumps|50|0");
    for (const float percent : {50.0f, 75.0f, 101.0f}) social().ReportAchievement("jumps", percent);
    Answer("RequestComplete", "2|");
    social().ReportAchievement("jumps", 60);
    EXPECT_THAT(plugin.calls, ElementsAre("photo G:1", "jumps 75"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("invalid value: 101")));
}

}  // namespace
}  // namespace dashmere
