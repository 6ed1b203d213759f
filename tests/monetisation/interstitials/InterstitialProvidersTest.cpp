/*
 * Checks the layer between the advert networks' plug-ins and the rest of the game. Say delivers a
 * message to a bridge receiver by name, as a plug-in would; the provider turns it into one of its
 * notifications or ignores it, and Listen writes down what comes out. The fakes count sessions and
 * fetches and keep what they were told, which shows the other direction. Providers are singletons,
 * so their state lasts through a test until Relaunch or a reset.
 */
#include "engine/device/Device.h"
#include "monetisation/interstitials/InterstitialProviders.h"
#include "support/meta/InterstitialNetworksTest.h"

namespace dashmere {
namespace {

using testing::ElementsAre;

class InterstitialProvidersTest : public InterstitialNetworksTest {
protected:
    // Writes down every notification of the provider as its id and the notification's name.
    void Listen(ScreenAdProvider& provider) {
        const std::pair<ScreenAdProvider::Notification*, const char*> notifications[] = {
            {&provider.didCacheInterstitial, "cached"},
            {&provider.didFailToLoadInterstitial, "failed to load"},
            {&provider.didDismissInterstitial, "dismissed"},
            {&provider.didCloseInterstitial, "closed"},
            {&provider.didClickInterstitial, "clicked"},
            {&provider.didFinishInterstitial, "finished"},
            {&provider.didInitSdkWithSession, "has a session"},
            {&provider.didFailToInitSdkWithSession, "has no session"},
            {&provider.didFailToShowInterstitial, "failed to show"},
        };
        for (const auto& [notification, name] : notifications) {
            // The id is taken from the provider that is passed along, not from the one listened
            // to, so a notification raised for the wrong network would be seen in the list.
            notification->Add([this, name = std::string(name)](ScreenAdProvider& from) {
                heard.push_back(std::string(from.id()) + ' ' + name);
            });
        }
    }

    std::vector<std::string> heard;
};

TEST_F(InterstitialProvidersTest, EachNetworkReportsOnlyWhatItsMessagesMean) {
    for (ScreenAdProvider* provider : std::initializer_list<ScreenAdProvider*>{
             &ChartboostAdsProvider::Instance(), &InmobiAdsProvider::Instance(), &MillennialAdsProvider::Instance()}) {
        Listen(*provider);
        provider->Init();
        // A repeated Init must not open a second session.
        provider->Init();
        EXPECT_TRUE(provider->isInitialized());
    }
    EXPECT_EQ(chartboost.sessions, 1);

    // Of these seven messages three are passed on. The same message can matter for one network and
    // not for another: a dismissal is reported for Chartboost but not for Millennial, and a click
    // for InMobi but not for Millennial.
    Say("InmobiBridgeReceiver", "callback_willLeaveApplication");
    Say("InmobiBridgeReceiver", "callback_didClickInterstitial");
    Say("ChartboostBridgeReceiver", "callback_didCloseInterstitial");
    Say("ChartboostBridgeReceiver", "callback_didDismissInterstitial");
    Say("MillennialBridgeReceiver", "callback_didDismissInterstitial");
    Say("MillennialBridgeReceiver", "callback_didClickInterstitial");
    Say("MillennialBridgeReceiver", "callback_didFailToShowInterstitial");
    EXPECT_THAT(heard, ElementsAre("inmobi clicked", "chartboost dismissed", "millennial failed to show"));
}

TEST_F(InterstitialProvidersTest, NativeXFetchesOnceItsSessionComesAndStartsAnotherAfterAReset) {
    NativexAdsProvider& provider = NativexAdsProvider::Instance();
    Listen(provider);
    provider.Init();
    provider.Init();
    // There is no session yet, so this request is only remembered; it goes out when the session is
    // created.
    provider.CacheNowInterstitials();
    EXPECT_EQ(nativex.sessions, 1);
    EXPECT_EQ(nativex.fetches, 0);
    EXPECT_FALSE(provider.isInitialized());

    // The fake gets its session before the message arrives, because the waiting fetch is made
    // while the message is being handled.
    nativex.hasSession = true;
    Say("NativeXBridgeReceiver", "callback_didCreateSession", "41");
    EXPECT_EQ(nativex.fetches, 1);
    EXPECT_EQ(provider.GetSessionID(), "41");

    // The reset forgets the session's id and that the provider was started, so the next Init asks
    // for a new session instead of returning early.
    provider.ResetNativeXAdsProvider();
    EXPECT_EQ(provider.GetSessionID(), "");
    EXPECT_FALSE(provider.isInitialized());
    provider.Init();
    Say("NativeXBridgeReceiver", "callback_didCreateSession", "42");
    EXPECT_TRUE(provider.isInitialized());
    EXPECT_EQ(nativex.fetches, 1) << "only a fetch that waited is made when the session comes";

    Say("NativeXBridgeReceiver", "callback_didFailToCreateSession");
    EXPECT_EQ(provider.GetSessionID(), "");
    provider.Init();
    // One session came from the first pair of Inits, one after the reset and one after the
    // failure, which also leaves the provider free to start again.
    EXPECT_EQ(nativex.sessions, 3);
    EXPECT_THAT(heard, ElementsAre("nativex has a session", "nativex has a session", "nativex has no session"));
}

TEST_F(InterstitialProvidersTest, EachPhoneStartsTheNetworksWithWhatItsPlugInsWant) {
    // Sets the platform before the providers start, as it decides what they tell their plug-ins,
    // and returns what each plug-in was told, in the order of the list.
    const auto startOn = [](engine::Platform platform) {
        engine::Device::Instance().platform = platform;
        std::vector<std::vector<std::string>> told;
        for (const auto& [provider, network] :
             {std::pair<ScreenAdProvider*, AdNetwork>{&ChartboostAdsProvider::Instance(), AdNetwork::chartboost},
              {&MillennialAdsProvider::Instance(), AdNetwork::millennial},
              {&NativexAdsProvider::Instance(), AdNetwork::nativex}}) {
            const FakeAdvertPlugin& plugin = FakeAdvertPlugin::Behind(network);
            provider->Init();
            told.push_back(plugin.told);
        }
        return told;
    };
    const std::string chartboostSession = "session 6f19a8c2e05b7d34c9e1f8a6,1b7c9f2d4a60e8b3c5d1f7a9e2b4c6d8f0a1e3c5";
    EXPECT_THAT(
        startOn(engine::Platform::Android),
        ElementsAre(ElementsAre(chartboostSession), ElementsAre("session 572640"), ElementsAre("session 83517")));

    // The plug-ins for iOS are told to keep quiet as soon as they are made.
    Relaunch();
    // Apart from the extra first line, only NativeX differs between the phones: on iOS its session
    // takes four values instead of one.
    EXPECT_THAT(startOn(engine::Platform::IPhone),
                ElementsAre(ElementsAre("debugLogEnabled false", chartboostSession),
                            ElementsAre("debugLogEnabled false", "session 572640"),
                            ElementsAre("debugLogEnabled false", "session Dashmere,83517,Tavrel,false")));
}

}  // namespace
}  // namespace dashmere
