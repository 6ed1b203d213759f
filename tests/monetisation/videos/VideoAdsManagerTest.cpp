/*
 * Runs the video adverts against fake networks and checks which network is asked, what a watched
 * video pays and how the sound is muted and restored. A test sets the server's settings, lets the
 * manager cache a video, plays it and then posts the messages that a network's own player would
 * send. Rewards, the key bonus of the day and the sound option live in the profile and settings,
 * so some tests restart the game to see that they were stored.
 */
#include "engine/base/time/Time.h"
#include "engine/device/PlatformMessages.h"
#include "monetisation/videos/VideoAdsManager.h"
#include "monetisation/videos/VungleBridge.h"
#include "platform/Bridge.h"
#include "profile/Settings.h"
#include "support/common/RecordedAnalytics.h"
#include "support/meta/FakeAdvertPlugin.h"
#include "support/profile/ProfileTest.h"

namespace dashmere {
namespace {

using engine::DateTime;
using testing::ElementsAre;
using VideoState = VideoAdsManager::VideoState;

class VideoAdsManagerTest : public ProfileTest {
protected:
    // Made before a test body runs, because the tests post their messages to this object by name.
    VideoAdsManagerTest() { CreateBridge<VungleManager>(VungleManager::OBJECT_NAME); }

    static VideoAdsManager& videos() { return VideoAdsManager::Instance(); }
    static FakeAdvertPlugin& network(AdNetwork id) { return FakeAdvertPlugin::Behind(id); }

    // The settings have to be in place before Init. The run of 1.1 seconds gives the search time
    // to find a video where a network has one.
    void Start(const Properties& settings) {
        SetOnlineSettings(settings);
        videos().Init();
        videos().StartCachingVideo();
        Run(1.1);
    }

    // Posts all messages before the first step, so they arrive in order as one batch.
    void Say(const char* receiver, std::initializer_list<const char*> messages) {
        for (const char* message : messages) engine::PlatformMessages::Post(receiver, message);
        Step(2);
    }

    void WatchVideo(int reward) {
        ASSERT_TRUE(videos().PlayVideoIfAvailable(reward));
        Say("VungleManager", {"vungleViewWillAppear", "vungleViewDidDisappear", "vungleMoviePlayed"});
        // Leaves time for the next video to be cached, so that this can be called again straight
        // away.
        Run(1.1);
    }
};

TEST_F(VideoAdsManagerTest, EveryVideoPaysCoinsAndTheFirstOfAServerDayPaysKeys) {
    network(AdNetwork::vungleclips).hasAdvert = true;
    Start({{"keys_rewarded_for_video_ad", "3"}});
    const int keys = player().amountOfKeys();

    player().SetLastKnownServerTime(DateTime(2024, 6, 15, 1));
    EXPECT_TRUE(videos().IsVideoForKeysAvailable());
    WatchVideo(100);
    // At 23:00 it is still 15 June, so the second video pays coins but no keys. Midnight of the
    // 16th begins a new day and brings the second 3 keys, even with a coin reward of 0.
    player().SetLastKnownServerTime(DateTime(2024, 6, 15, 23));
    EXPECT_FALSE(videos().IsVideoForKeysAvailable());
    WatchVideo(100);
    EXPECT_EQ(player().amountOfKeys(), keys + 3);

    player().SetLastKnownServerTime(DateTime(2024, 6, 16));
    WatchVideo(0);
    EXPECT_EQ(player().amountOfKeys(), keys + 6);
    EXPECT_EQ(player().amountOfCoins(), 200);
}

TEST_F(VideoAdsManagerTest, APlayIsPaidOnceHoweverOftenItIsReportedAndThePayoutIsSaved) {
    network(AdNetwork::vungleclips).hasAdvert = true;
    Start({});
    player().SetLastKnownServerTime(DateTime(2024, 6, 15, 1));
    const int keys = player().amountOfKeys();
    ASSERT_TRUE(videos().PlayVideoIfAvailable(100));
    // The movie is reported as played twice, but pays 100 coins and 2 keys once. The restart
    // follows with no save asked for here.
    Say("VungleManager", {"vungleViewWillAppear", "vungleViewDidDisappear", "vungleMoviePlayed", "vungleMoviePlayed"});
    Restart();
    EXPECT_EQ(player().amountOfCoins(), 100);
    EXPECT_EQ(player().amountOfKeys(), keys + 2);
}

TEST_F(VideoAdsManagerTest, ANetworkThatFindsNothingGivesWayToTheNextByPriority) {
    auto& analytics = RecordedAnalytics::Provide();
    network(AdNetwork::adcolony).hasAdvert = true;
    Start({{"videoads_providerlist", "flurryvideoads, unknown, adcolony, vungleclips"}});
    // Together with the run in Start this makes 10.6 seconds, still too early for the next
    // network. By 12.6 seconds it has taken over and has a video ready; the unknown name in the
    // list does no harm.
    Run(9.5);
    EXPECT_EQ(network(AdNetwork::adcolony).fetches, 0);
    EXPECT_EQ(videos().GetCurrentVideoState(), VideoState::Downloading);

    Run(2);
    ASSERT_TRUE(videos().PlayVideoIfAvailable(100));
    EXPECT_THAT(analytics.events,
                ElementsAre("VideoAds request [Result=adcolony]", "VideoAds adcolony request [Result=Ok]"));

    Say("AdColonyAndroidReceiver", {"OnAdColonyV4VCResultFailed"});
    Step(2);
    EXPECT_FALSE(videos().isVideoPlaying());
    EXPECT_EQ(videos().GetCurrentVideoState(), VideoState::NoVideos);
    EXPECT_EQ(player().amountOfCoins(), 0);
}

TEST_F(VideoAdsManagerTest, EqualPrioritiesComeFirstByWeightAndPriorityZeroNever) {
    const auto& adColony = network(AdNetwork::adcolony);
    const auto& flurry = network(AdNetwork::flurryvideoads);
    Start({{"videoads_providerlist", "vungleclips,flurryvideoads,adcolony"},
           {"vungle_video_priority", "0;1000"},
           {"adcolony_video_priority", "3;30"},
           {"flurry_video_priority", "x;10"}});
    // Start makes the first list, so 399 more give 400 fetches. The weights 30 and 10 share them
    // as 300 to 100, with 30 allowed for chance. Vungle's weight of 1,000 counts for nothing at
    // priority 0, and Flurry's unreadable priority leaves it level with AdColony's 3.
    for (int list = 1; list < 400; ++list) videos().TryCachingVideosAgain();

    EXPECT_NEAR(adColony.fetches, 300, 30);
    EXPECT_EQ(adColony.fetches + flurry.fetches, 400);
}

TEST_F(VideoAdsManagerTest, AVideoIsFoundWhileTheGameClockIsStopped) {
    network(AdNetwork::vungleclips).hasAdvert = true;
    // A scale of zero stops game time, so the search must wait on a clock that the scale does not
    // touch.
    engine::Time::SetScale(0);
    Start({});
    EXPECT_EQ(videos().GetCurrentVideoState(), VideoState::Ready);
}

TEST_F(VideoAdsManagerTest, AnEmptyListDoesNothing) {
    Start({{"videoads_providerlist", ""}});
    videos().StopProvider();
    videos().TryCachingVideosAgain();
    EXPECT_EQ(videos().GetCurrentVideoState(), VideoState::Offline);
    EXPECT_FALSE(videos().PlayVideoIfAvailable(100));
}

TEST_F(VideoAdsManagerTest, TheSoundOptionOutlastsAVideoThatNeverBeginsOrBeginsTwice) {
    network(AdNetwork::vungleclips).hasAdvert = true;
    Start({});
    for (const bool isOn : {true, false}) {
        Settings::SetOptionSound(isOn);
        // An end without a beginning has no remembered option to restore and must leave the
        // present one alone.
        Say("VungleManager", {"vungleViewDidDisappear"});
        EXPECT_EQ(Settings::optionSound(), isOn);

        Run(1.1);
        ASSERT_TRUE(videos().PlayVideoIfAvailable(100));
        // The second beginning finds the sound already muted. If it remembered that state, the end
        // of the video would leave the sound off for good.
        Say("VungleManager", {"vungleViewWillAppear", "vungleViewWillAppear"});
        EXPECT_FALSE(Settings::optionSound());
        Say("VungleManager", {"vungleViewDidDisappear"});
        EXPECT_EQ(Settings::optionSound(), isOn);
        EXPECT_FALSE(videos().isVideoPlaying());
    }
}

TEST_F(VideoAdsManagerTest, AGameThatIsClosedDuringAVideoStartsAgainWithItsSound) {
    Start({});
    Say("VungleManager", {"vungleViewWillAppear"});
    ASSERT_FALSE(Settings::optionSound());
    // The closing message never came, so the option from before the video must have been stored
    // when the sound was muted.
    Restart();
    EXPECT_TRUE(Settings::optionSound());
}

}  // namespace
}  // namespace dashmere
