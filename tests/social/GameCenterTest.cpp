/*
 * Tests the Game Center layer by playing the device's part: requests go to a recording plugin, and
 * answers are sent as text to the scene object that listens for them. An answer to a request
 * starts with the number of its context, which ties it to the waiting handler, and its fields are
 * split at bars. The tests therefore depend on the exact order in which the game makes its
 * requests, since one more or one fewer shifts the numbers that follow. Both the static GameCenter
 * calls and SocialManagerIOS, which chains leaderboard, players and photos, are covered.
 */
#include "engine/device/Device.h"
#include "engine/render/materials/Texture.h"
#include "engine/scene/Scene.h"
#include "social/gamecenter/GameCenterPlugin.h"
#include "social/gamecenter/SocialManagerIOS.h"
#include "support/engine/Mutator.h"
#include "support/meta/FriendsTest.h"

namespace dashmere {
namespace {

using namespace testing;
using GCState = SocialManagerIOS::GCState;

// Stands in for a device with a player already signed in. It notes what was asked for and
// completes nothing by itself, so a request stays open until a test calls Answer. GetPhotoPixels
// reports success without touching the image.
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
    // The members below are initialized before this body runs, so the plugin is in place when Init
    // is called. The platform has to be set first as well, because off iOS the service refuses its
    // requests.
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

// Uses the plain FriendsTest, so Init has not been called: the second half needs that to get its
// error once the platform is an iPhone.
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
    // Five fields describe the board, and each score adds six: player, rank, value, formatted
    // value, date and context. The local player's score comes first, so this text has 11 fields.
    // The value is beyond 32 bits, and a bar inside a field is written as &#124;.
    const std::string good = "0||Top||9|G:1|1|5000000000|5&#124;b|0|3";
    // The extra field makes 12, context 7 was never handed out, and the last rank does not fit in
    // 32 bits. The first and last name the real context 0, so they also show that a refused
    // message leaves its handler registered.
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
    // The first good answer used up the handler, so its repeat is refused, as is another kind of
    // answer for the same context.
    Answer("LoadLeaderboardComplete", good);
    Answer("RequestComplete", "0|");
    EXPECT_THAT(TakeErrors(), ElementsAre("GameCenter.OnGameCenterLoadLeaderboardComplete: Handler not registered",
                                          "GameCenter.OnGameCenterRequestComplete: Handler not registered: 0"));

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
    // The second call takes context 1 and replaces the first, whose answer is then dropped with a
    // warning.
    service.LoadFriends();
    Answer("LoadLeaderboardComplete", "0" + leaderboard);
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("started in another context")));
    Answer("LoadLeaderboardComplete", "1" + leaderboard);
    // Context 2 is the request for G:2 and G:3; the local player G:1 is left out of it. Only G:2
    // is answered, which is enough to finish the login.
    Answer("LoadPlayersComplete", "2||G:2|Ann&#124;A||true");
    EXPECT_EQ(service.gameCenterState(), GCState::LoggedIn);
    EXPECT_EQ(service.TryGetUserProfileFromKey("G:2")->displayName, "Ann|A");

    // Pausing does not discard the photo already under way in context 3, but the request for G:3
    // has to wait until the pause ends.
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
    // The service already has 50, so 50 is not sent, 75 is, and 101 is out of range. Once context
    // 2 confirms the 75, the later 60 is behind it and is not sent either.
    for (const float percent : {50.0f, 75.0f, 101.0f}) social().ReportAchievement("jumps", percent);
    Answer("RequestComplete", "2|");
    social().ReportAchievement("jumps", 60);
    EXPECT_THAT(plugin.calls, ElementsAre("photo G:1", "jumps 75"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("invalid value: 101")));
}

// The game's own requests, each context answered by every kind of answer, of which one fits. Most are damaged.
TEST_F(GameCenterTest, DamagedAnswersAreRefusedWithAReasonAndGoodOnesStillHeard) {
    constexpr std::pair<const char*, const char*> ANSWERS[] = {
        {"LoadFriendsComplete", "||G:2|G:3"},
        {"LoadPlayersComplete", "||G:2|Ann&#124;A||true|G:3|Bo||false"},
        {"LoadPhotoComplete", "||64|64"},
        {"RequestComplete", "|"},
        {"LoadLeaderboardComplete", "||Top||9|G:1|1|5|5|0|0|G:2|2|4|4|0|0|G:3|3|3|3|0|0"},
        {"LoadAchievementsComplete", "||jumps|50|0"},
        {"LoadAchievementDescriptionsComplete", "||jumps|Jumper|Jump&#124;high|Jumped|10|false|true|"},
    };
    constexpr int ROUNDS = 40, CONTEXTS_IN_A_ROUND = 6;
    Mutator mutator;
    // About a third of the texts stay whole, so the requests also get far enough to start the ones
    // that depend on them.
    const auto damaged = [&](const std::string& text) { return mutator.OneIn(3) ? text : mutator.Mutate(text); };
    social().InitGameCenter();
    for (int round = 0; round < ROUNDS; ++round) {
        Answer("AuthenticationEvent", damaged("false|"));
        service.LoadFriends();
        // Rises from 0 to 97.5 over the 40 rounds, so it stays within the valid range and keeps
        // passing the earlier values.
        social().ReportAchievement("jumps", 2.5f * static_cast<float>(round));
        for (int context = round * CONTEXTS_IN_A_ROUND; context < (round + 1) * CONTEXTS_IN_A_ROUND; ++context) {
            for (const auto& [message, rest] : ANSWERS) Answer(message, damaged(std::to_string(context) + rest));
        }
        Answer("ViewDismissed", damaged("0|best|1"));
        Step(2);
    }
    EXPECT_THAT(TakeErrors(), Each(HasSubstr("GameCenter")));

    int heard = 0;
    GameCenter::LoadLeaderboardForIDs("best", {"G:2"}, GameCenter::LeaderboardTimeScope::Week,
                                      [&](const auto& leaderboard, const auto&) { heard += leaderboard.has_value(); });
    // How many contexts the rounds used depends on the damage, so the new request's number is
    // unknown. Trying 0 to 480 finds it, and it must be heard exactly once.
    for (int context = 0; context <= 2 * ROUNDS * CONTEXTS_IN_A_ROUND; ++context) {
        Answer("LoadLeaderboardComplete", std::to_string(context) + ANSWERS[4].second);
    }
    EXPECT_EQ(heard, 1);
    TakeErrors();
}

}  // namespace
}  // namespace dashmere
