/*
 * Takes the game through logins, friends, ghosts, pokes and push messages against a server that
 * runs inside the test, in a process of its own, or not at all. The fixture's sandbox and local
 * server are the default, and tests without a service turn them off before the first script.
 * Scripts press the buttons, while some tests reach into the server's player records or swap a
 * service to set up a case. What has to last is checked by quitting and starting again, often with
 * the clock moved on.
 */
#include "engine/device/Device.h"
#include "engine/device/NativeAlerts.h"
#include "engine/device/PlatformMessages.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/content/Prefabs.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "platform/push/NotificationsObserver.h"
#include "profile/PlayerInfo.h"
#include "profile/ports/MissionProgress.h"
#include "server/InProcessServer.h"
#include "server/Players.h"
#include "social/SocialManager.h"
#include "social/gamecenter/GameCenterPlugin.h"
#include "social/gamecenter/SocialManagerIOS.h"
#include "social/ghost/FriendGhostHelper.h"
#include "support/app/PlayTest.h"
#include "support/profile/ServerProcess.h"
#include "ui/models/UIModelController.h"
#include "ui/navigation/UIScreen.h"
#include "ui/navigation/UIScreenController.h"
#include "ui/notices/UISlideIn.h"

namespace dashmere {
namespace {

using namespace testing;

class SocialPlayTest : public PlayTest {
protected:
    SocialPlayTest() {
        options.framesPerSecond = 30;
        options.profile = {"TutorialCompleted=True"};
        options.launch.sandbox = options.localServer = true;
    }

    static SocialManager& social() { return SocialManager::Instance(); }
    // Each call makes a new view of the server's records. Edits made through it are followed by
    // Save, and a test that wants to see what play has changed calls this again.
    static server::Players Players() { return server::Players(engine::Service<server::InProcessServer>().server); }

    void OpenFriends() { Play("until FrontUI\nwait 1\npress Friends\nwait 1"); }

    // Waits for the payout popup, so it suits only a player's first login; the bonus is not paid a
    // second time, and later logins wait for the online screen instead.
    void LogIn() {
        OpenFriends();
        Play("press LogIn\nuntil FacebookPayoutPopup\nwait 0.5\npress Ok\nwait 0.5");
    }

    // Where these points of the world fall on the screen, as seen by the camera that draws `drawn`, with no depth.
    static engine::Bounds OnScreen(const engine::Object& drawn, const std::vector<engine::Vec3>& points) {
        const engine::Camera& camera = *engine::CameraForLayer(drawn.layer());
        // Depth is set to zero so that things drawn by different cameras lie in one plane and can
        // be tested for overlap by x and y alone.
        const auto flat = [&](engine::Vec3 point) {
            return engine::Vec3(engine::Vec2(camera.WorldToScreenPoint(point)), 0);
        };
        // The box starts at the first point, so the list must not be empty.
        engine::Bounds box{flat(points.front()), flat(points.front())};
        for (const engine::Vec3 point : points) box.Encapsulate(flat(point));
        return box;
    }

    // Where the bones of a skeleton and what hangs from them stand in the world; not the point that its eyes look at.
    static void Joints(const engine::Object& bone, std::vector<engine::Vec3>& joints) {
        // Returning here leaves out whatever hangs from this point as well.
        if (bone.name() == "Focus") return;
        joints.push_back(bone.position());
        for (const engine::Ref<engine::Object>& child : bone.children()) Joints(*child, joints);
    }

    // The visible texts that are among these, in the order in which they stand.
    std::vector<std::string> Shown(const std::set<std::string>& wanted) {
        // Repeated texts are kept, so a name shown twice makes an exact list fail.
        std::vector<std::string> texts = State().texts;
        std::erase_if(texts, [&](const std::string& text) { return !wanted.contains(text); });
        return texts;
    }
};

// A name that is too long for its row keeps the row's size and ends in dots.
TEST_F(SocialPlayTest, ALongNameOnARowIsCutShortWithDots) {
    OpenFriends();
    // The row is put under the offline screen by hand, which gives a real row with its layout and
    // needs no login.
    const auto row = engine::Prefabs::Instantiate("Social/RankingRow", engine::Scene::FindObject("FriendsUI_offline"));
    auto& name = *row->Find("Body/Name")->GetComponent<engine::Label>();
    const float size = name.object().localScale().y;
    name.SetText("Maximiliana Okonkwo-Featherstonehaugh");
    Play("wait 0.1");
    EXPECT_EQ(name.text(), "Maximilia...") << "the first line, less three letters for the dots";
    EXPECT_EQ(name.ShownText(), name.text());
    EXPECT_EQ(name.object().localScale().y, size);
    // The same label is used again, to show that the cut does not stick to a name that fits.
    name.SetText("Mei");
    EXPECT_EQ(name.ShownText(), "Mei");
}

TEST_F(SocialPlayTest, WithoutAServiceTheOfflineScreensShowAndTheLoginFails) {
    // Undoes the fixture's defaults before the first script, so the login has nothing to answer
    // it.
    options.launch.sandbox = options.localServer = false;
    OpenFriends();
    EXPECT_EQ(State().screen, "FriendsUI_offline");
    Play("press LeaderboardUI\nwait 0.5\npress LogIn\nwait 0.5");
    // The alert belongs to the system and not to the game's popups, so it is looked up apart and
    // has to be answered before the screen is checked.
    ASSERT_NE(engine::NativeAlerts::Instance().current(), nullptr);
    Play("press OK\nwait 2.5");
    EXPECT_EQ(State().screen, "LeaderboardUI_offline");
    EXPECT_THAT(State().texts, Contains("try again"));
    EXPECT_EQ(State().profile.coins, 0);
}

// The banner stays in for as long as the login takes, and goes once it has come back.
TEST_F(SocialPlayTest, AConnectingBannerTurnsWhileTheLoginIsOnItsWay) {
    OpenFriends();
    Play("press LogIn\nwait 0.3");
    EXPECT_EQ(std::ranges::count(State().texts, "Connecting..."), 2) << "the button's and the banner's";
    const engine::Object& wheel = *engine::Scene::Find<UISlideInSpinner>()->object().Find("Ticket/Icon");
    const engine::Quat before = wheel.localRotation();
    // Longer than the tenth of a second between two notches, so at least one turn falls within the
    // wait.
    Play("wait 0.15");
    EXPECT_NE(wheel.localRotation(), before) << "it turns a notch every tenth of a second";
    Play("until FacebookPayoutPopup\nwait 1.5");
    EXPECT_EQ(std::ranges::count(State().texts, "Connecting..."), 0);
}

// Only one banner is in at a time: the Connecting one waits for the banner that is in as the login begins,
TEST_F(SocialPlayTest, TheConnectingBannerWaitsForTheBannerThatIsIn) {
    OpenFriends();
    UIScreenController::Instance().QueueErrorMessageSlidein("Stand clear of the doors");
    // The first wait lets the error banner come in before the login begins.
    Play("wait 0.5\npress LogIn\nwait 0.3");
    EXPECT_THAT(State().texts, Contains("Stand clear of the doors"));
    EXPECT_EQ(std::ranges::count(State().texts, "Connecting..."), 1) << "the button's alone";
}

// and a banner that comes meanwhile waits for the Connecting one to leave.
TEST_F(SocialPlayTest, ABannerWaitsForTheConnectingOneToLeave) {
    OpenFriends();
    // Here the order is the other way round: the login comes first, and the error is queued while
    // its banner is in.
    Play("press LogIn\nwait 0.3");
    UIScreenController::Instance().QueueErrorMessageSlidein("Stand clear of the doors");
    Play("wait 0.3");
    EXPECT_THAT(State().texts, Not(Contains("Stand clear of the doors")));
    Play("until FacebookPayoutPopup\nwait 1.5");
    EXPECT_THAT(State().texts, Contains("Stand clear of the doors"));
}

TEST_F(SocialPlayTest, TheBonusIsPaidOnceAndTheLeaderboardOutlastsTheServerButNotALogOut) {
    const std::set<std::string> names = {"Odile", "Kwame", "Robin", "Sunniva"};
    options.profile.emplace_back("HighestScore=58910");
    LogIn();
    Play("press LeaderboardUI\nwait 1");
    EXPECT_THAT(Shown(names), ElementsAre("Odile", "Kwame", "Robin", "Sunniva"));
    EXPECT_NE(social().localUserImage(), nullptr);

    Quit();
    options.clock = "2014-03-15T18:00:00";
    // With the server gone, the login cannot be renewed, so the names must come from what the game
    // saved. The offer to try again shows that the failure was noticed.
    options.localServer = false;
    OpenFriends();
    Play("press LeaderboardUI\nwait 1");
    EXPECT_THAT(Shown(names), ElementsAre("Odile", "Kwame", "Robin", "Sunniva"));
    EXPECT_THAT(State().texts, Contains("try again"));

    Quit();
    options.clock = "2014-03-15T19:00:00";
    options.localServer = true;
    // Logging out drops the saved leaderboard, while the high score and the coins stay with the
    // player.
    Play("until FrontUI\nwait 1\npress Settings\nwait 0.5\npress LogOut\nwait 0.5\nback\nwait 0.5");
    OpenFriends();
    Play("press LeaderboardUI\nwait 0.5");
    EXPECT_EQ(State().screen, "LeaderboardUI_offline");
    // Waits for the screen and not for a payout, as none is due: the coins stay at 5,000 and do
    // not become 10,000.
    Play("press LogIn\nuntil LeaderboardUI_online\nwait 1");
    EXPECT_EQ(State().popup, "");
    EXPECT_EQ(State().profile.coins, 5000);
    EXPECT_EQ(State().profile.highScore, 58910);
}

TEST_F(SocialPlayTest, FriendsPicturesAndDuelsComeOverRealSockets) {
    // The server runs in its own process for as long as this object lives. It has to be up before
    // the game starts, as the game is given its address in the launch options.
    const ServerProcess server(options.launch.dataFolder + "/server");
    options.localServer = false;
    options.launch.serverUrl = server.address();
    LogIn();
    // Friends and the player's picture arrive separately, so both are waited for.
    ASSERT_TRUE(session().WaitUntil([] { return social().hasFacebookFriends() && social().localUserImage(); }, 30));
    Play("press LeaderboardUI\nwait 0.5");
    EXPECT_THAT(Shown({"Kwame", "Odile"}), ElementsAre("Odile", "Kwame"));
    Play("press DuelsUI");
    EXPECT_TRUE(session().WaitUntil([&] { return !Shown({"Accept"}).empty(); }, 30));
    EXPECT_EQ(State().profile.coins, 5000);
}

TEST_F(SocialPlayTest, AFaultyServerGivesNoFriendsAndLeavesTheBestScoreAlone) {
    using enum server::InProcessServer::Fault;
    options.profile.emplace_back("HighestScore=500");
    OpenFriends();
    Play("press LeaderboardUI\nwait 0.5");
    // The server is a service of the running game, so it can only be reached after the first
    // script. Being a reference, the fault can be changed between requests.
    auto& fault = engine::Service<server::InProcessServer>().fault;
    // The server holds 9,000 for this player and the profile 500, which tells whether a reply was
    // used: a bad one must leave 500, a good one raises it.
    server::Players players = Players();
    *players.ByNetworkId("robin") = {.userid = 1, .fbid = "robin", .score = 9000};
    players.Save();

    fault = Silent;
    // No reply comes at all, so the popup is given longer to appear.
    Play("press LogIn\nuntil FacebookPayoutPopup 40\nwait 0.5\npress Ok\nwait 0.5");
    for (const auto next : {Malformed, WronglySigned}) {
        fault = next;
        Play("press 001fb\nwait 1");
        // Both kinds of damaged reply are refused as a whole: the error is reported, no friend is
        // listed, and the score shown is still the local one.
        EXPECT_THAT(TakeErrors(), Contains("SocialManager: Consolidated friend data corrupted"));
        EXPECT_THAT(Shown({"Odile", "500"}), ElementsAre("500"));
    }

    // These replies find their screen gone.
    fault = Slow;
    // The screen is left half a second after the request. The reply is not there after another
    // second but comes within the next ten, and its friends and score must still be taken in.
    Play("press 001fb\nwait 0.5\npress FrontUI\nwait 1");
    EXPECT_FALSE(social().hasFacebookFriends());
    Play("wait 10");
    EXPECT_TRUE(social().hasFacebookFriends());
    EXPECT_EQ(State().profile.highScore, 9000);
    EXPECT_EQ(State().profile.coins, 5000);
}

TEST_F(SocialPlayTest, ADayLaterTheCrewPaysOnceAndCanBePoked) {
    LogIn();
    EXPECT_THAT(State().buttons, Each(Not(AnyOf("Poke", "CollectButton"))));
    const FriendPtr first = social().FriendsSortedByCash().front();
    // The friend's name is changed in memory and its handler called by hand, which is how a row
    // learns of a change without a new request.
    first->fbProfile->name = "Renamed";
    first->InvokeUpdatedHandler();
    EXPECT_THAT(State().texts, Contains("Renamed")) << "a row follows its friend's name";

    Quit();
    options.clock = "2014-03-16T12:10:00";
    OpenFriends();
    const auto count = [&](const char* button) { return std::ranges::count(State().buttons, button); };
    // Counted before the poke, since the number of friends who can be poked is not what is tested,
    // only that it falls by one.
    const auto pokes = count("Poke");
    ASSERT_EQ(count("CollectButton"), 3);
    Play("press Poke\nwait 0.5\npress CollectButton\nwait 0.5");
    EXPECT_EQ(count("Poke"), pokes - 1);
    const int coins = State().profile.coins;
    // The payout may vary, so only its range is checked: 5,000 coins must have become at least
    // 5,050 and at most 5,349.
    EXPECT_THAT(coins - 5000, AllOf(Ge(50), Lt(350)));

    Play("kill");
    Quit();
    OpenFriends();
    // Of the three payouts one was collected before the kill. That both the coins and the missing
    // button survive shows that they are saved together; otherwise a payout could be lost or
    // collected twice.
    EXPECT_EQ(count("CollectButton"), 2);
    EXPECT_EQ(State().profile.coins, coins);
}

TEST_F(SocialPlayTest, TheFriendBonusIsKeptAndNotOfferedAgainWhenTheGameIsKilledAfterIt) {
    options.profile.emplace_back("DummyFriendShouldShow=True");
    LogIn();
    ASSERT_THAT(State().buttons, Contains("CollectButton"));
    Play("press CollectButton\nwait 0.5");
    const int coins = State().profile.coins;
    EXPECT_THAT(coins - 5000, AllOf(Ge(50), Lt(350)));

    // Killed half a second after the payout, so nothing but the payout's own save can have kept
    // it.
    Play("kill");
    Quit();
    OpenFriends();
    EXPECT_THAT(State().buttons, Not(Contains("CollectButton")));
    EXPECT_EQ(State().profile.coins, coins);
}

TEST_F(SocialPlayTest, PassingAFriendsGhostLeadsToABrag) {
    // Stands in for the missions and counts only passed friends; every other target adds 0.
    struct BeatenCounter final : MissionProgress {
        void PlayerDidThis(MissionTarget target, int) override { beaten += target == MissionTarget::BeatFriends; }
        int beaten = 0;
    };

    options.size = {540, 810};
    // The first login is made only so that the server comes to know this player, who is then the
    // friend to be passed.
    options.launch.sandboxPlayer = "lulu";
    LogIn();
    Quit();
    options.launch.sandboxPlayer = "robin";
    OpenFriends();
    Play("press LogIn\nuntil FriendsUI_online\nwait 0.5");
    server::Players players = Players();
    // The score is lowered to 20 both on the server and in the friend already loaded, so the run
    // soon passes it without the friends being fetched again.
    players.ByNetworkId("lulu")->score = social().FindFriend(players.ByNetworkId("lulu")->userid)->score = 20;
    players.ByNetworkId("lulu")->deviceToken = "lulu's phone";
    players.Save();

    // Takes the place of the missions service before the run starts, so that the count covers the
    // whole run.
    const BeatenCounter& missions = engine::ProvideNew<MissionProgress, BeatenCounter>();
    Play("press FrontUI\nwait 1\npress Start\nwait 2");
    EXPECT_EQ(missions.beaten, 0);
    // The bot plays long enough to pass the friend, and then the runner is left alone until it
    // dies and the celebration comes up.
    Play("autoplay 6\nuntil CelebrationPopup 60\nwait 3");
    // The friend is passed once, however long the runner stays ahead.
    EXPECT_EQ(missions.beaten, 1);
    EXPECT_THAT(State().texts, Contains("Lulu"));

    Play("tap 0.5 0.1\nwait 6");
    EXPECT_THAT(Shown({"Hamish", "Robin", "Lulu"}), ElementsAre("Hamish", "Robin", "Lulu"));
    Play("press PreBragPopup\nwait 0.5\npress Confirm\nwait 0.5\npress Feed\nwait 0.5\npress Post\nwait 1");
    EXPECT_THAT(State().texts, Contains("Word is out!"));
    // Read through a new view, as the one made before the run need not hold the brag.
    EXPECT_THAT(Players().ByNetworkId("lulu")->inbox, ElementsAre(Field(&server::PushMessage::type, "brag")));
    EXPECT_EQ(Players().ByNetworkId("robin")->score, State().profile.highScore);
}

TEST_F(SocialPlayTest, TheGhostCountsDownToTheBestAndLeavesForGoodOncePassed) {
    using AnimatingState = FriendGhostHelper::AnimatingState;
    // Looked up afresh each time, because the game is quit and started again within the test.
    const auto ghost = [] { return engine::Scene::Find<FriendGhostHelper>(); };
    const char* start = "until FrontUI\nwait 2\ntap 0.5 0.5\nwait 3";
    Play(start);
    EXPECT_EQ(ghost()->currentAnimationState(), AnimatingState::OffScreen) << "a first run has no best to beat";

    Quit();
    options.profile.emplace_back("HighestScore=80");
    Play(start);
    EXPECT_EQ(ghost()->currentAnimationState(), AnimatingState::OnScreen);
    // The label shows what is still missing: with a best of 80 and a score of 30 it reads 50.
    EXPECT_EQ(ghost()->points->text(), std::to_string(80 - State().run.score));
    Play("autoplay 8");
    ASSERT_GT(State().run.score, 80);
    EXPECT_EQ(ghost()->currentAnimationState(), AnimatingState::OffScreen);
    // A second look after more play, as a ghost that has been passed must not come back in the
    // same run.
    Play("autoplay 3");
    EXPECT_EQ(ghost()->currentAnimationState(), AnimatingState::OffScreen);
}

TEST_F(SocialPlayTest, PushMessagesArriveUntilTheyAreSwitchedOff) {
    LogIn();
    std::vector<std::string> messages;
    // The handler writes into a local list, which therefore has to be declared before it and
    // outlive the waits for messages.
    NotificationsObserver::Instance().onNotificationReceived.Add(
        [&](const Notification& notification) { messages.push_back(*notification.message); });
    const auto pokeThePlayer = [&] {
        // The friend is made up from the player's own id and profile, so the poke comes back to
        // this same game and no second player is needed.
        Friend player;
        player.userid = social().localUserId();
        player.fbProfile = social().facebookProfile();
        social().Poke(player, SocialManager::PokeType::Poke);
        Play("wait 5");
    };
    pokeThePlayer();

    // Newer systems have a switch of their own.
    engine::Device::Instance().apiLevel = 10;
    Play("press FrontUI\nwait 1\npress Settings\nwait 0.5\npress Messages\nwait 0.2\nback\nwait 0.5");
    EXPECT_FALSE(PlayerInfo::Instance().remoteNotificationsEnabled());
    // The second poke is sent like the first, and the list must still hold only one message.
    pokeThePlayer();
    EXPECT_THAT(messages, ElementsAre(StartsWith("Robin Quayle poked you")));
}

// A run's end offers the social network's login in its own words, alone even on a phone with the game service.
TEST_F(SocialPlayTest, AfterARunWithoutFriendsTheSocialLoginIsOfferedAlone) {
    options.launch.sandbox = options.localServer = false;
    // A best that this run cannot reach, so that it ends on the game over screen without a
    // celebration on the way.
    options.profile.emplace_back("HighestScore=99999");
    // The 250 is the game service's bonus. It is among the texts looked for, though it is not
    // expected, so that it would be noticed if it were shown.
    const std::set<std::string> offer = {"See how your friends did!", "Get", "5,000", "250",
                                         "We never post without asking you."};
    for (const bool isIos : {false, true}) {
        Play("until FrontUI\nwait 1");
        // Changed once the game is up but before the run, so the game over screen is built for
        // this platform.
        if (isIos) engine::Device::Instance().platform = engine::Platform::IPhone;
        Play("press Start\nuntil GameoverUI 60\nwait 4");
        EXPECT_THAT(Shown(offer),
                    ElementsAre("See how your friends did!", "Get", "5,000", "We never post without asking you."))
            << isIos;
        EXPECT_THAT(State().buttons, AllOf(Contains("LogIn"), Not(Contains("GameService")))) << isIos;
        Quit();
    }
}

TEST_F(SocialPlayTest, OnIosTheGameServiceHasItsOwnButtonAndBonus) {
    // Plays the part of the device's game service: Init posts its answer to the object it is given
    // by name, and the player it reports is logged in.
    struct Plugin final : GameCenterPlugin {
        void Init(Text name) override {
            engine::PlatformMessages::Post(name, "OnGameCenterAuthenticationEvent", "false|");
        }
        LocalPlayer GetLocalPlayer() override {
            // The alias holds what looks like a colour tag, and letters outside the Latin
            // alphabet. The leaderboard has to show it exactly as it is, brackets included.
            return {.playerID = "G:1", .alias = "[ff0000]名前", .authenticated = true};
        }
    };

    options.launch.sandbox = false;
    OpenFriends();
    Play("press FrontUI\nwait 1");
    EXPECT_THAT(State().buttons, Not(Contains("GameService")));
    engine::Device::Instance().platform = engine::Platform::IPhone;
    // Going to the friends and back shows the front screen anew, and only then does the button for
    // the new platform appear.
    Play("press Friends\nwait 1\npress FrontUI\nwait 1\npress GameService\nwait 0.5");
    ASSERT_NE(engine::NativeAlerts::Instance().current(), nullptr)
        << "it tells a player who is logged out how to log in";
    Play("press Ok\nwait 0.5\npress Friends\nwait 1\npress LeaderboardUI\nwait 0.5");
    // The plugin has to be in place before InitGameCenter, which is what calls on it.
    engine::ProvideNew<GameCenterPlugin, Plugin>();
    social().InitGameCenter();
    Play("wait 0.5");
    EXPECT_EQ(State().screen, "LeaderboardUI_online");
    EXPECT_THAT(State().texts, Contains("250 coins"));

    // The end of loading friends is brought about by hand; the payout popup is then awaited after
    // a trip to the background and back.
    SocialManagerIOS::Instance().PerformLoadFriendsDoneActions();
    Play("background\nforeground\nuntil GameCenterPayoutPopup\nwait 0.5\npress Ok\nwait 0.5");
    EXPECT_EQ(State().profile.coins, 250);
    Play("press FriendsUI\nwait 0.5\npress LeaderboardUI\nwait 0.5");
    EXPECT_THAT(State().texts, Contains("[ff0000]名前"));
}

// The Brag button shows beside the score once friends are in, and leaves the runner's hands and feet free on every
// phone, however tall the runner stands on it.
TEST_F(SocialPlayTest, TheGameOverBragButtonCoversNoPartOfTheRunnerOnAnyPhone) {
    LogIn();
    Play(
        "press FrontUI\nwait 1\npress Start\nuntil CelebrationPopup 40\nwait 3\ntap 0.5 0.1\nuntil GameoverUI 10\nwait "
        "4");
    const engine::Object& brag =
        *UIScreenController::Instance().GetScreenFromCache("GameoverUI")->object().Find("Friends/Brag");
    ASSERT_TRUE(brag.activeInHierarchy());
    const engine::Object& anchor = *UIModelController::Instance().GameOverAnchor;
    // From 1.5 to about 2.2 times as high as wide. The game is resized while the screen is up, so
    // button and runner must both follow without the screen being opened again.
    for (const char* size : {"720x1080", "1080x1920", "1080x2340", "1080x2400"}) {
        Play(std::string("resize ") + size + "\nwait 0.5");
        const engine::Widget& face = *brag.GetComponentInChildren<engine::Widget>();
        const engine::Rect rect = face.localRect();
        // Two opposite corners are enough for the button's box, taken from its local rectangle to
        // the world and then to the screen.
        const engine::Bounds button =
            OnScreen(face.object(), {face.object().TransformPoint({rect.x, rect.y, 0}),
                                     face.object().TransformPoint({rect.x + rect.width, rect.y + rect.height, 0})});
        std::vector<engine::Vec3> joints;
        Joints(*anchor.Find("Model/Body/Root/Figure"), joints);
        // The runner's box spans all its joints, so the button must keep out of the gaps between
        // the limbs too.
        EXPECT_FALSE(button.Intersects(OnScreen(anchor, joints))) << size;
    }
}

}  // namespace
}  // namespace dashmere
