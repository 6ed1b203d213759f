/*
 * Checks when ScreenAdsManager shows an advert and from which network it fetches the next one. A
 * test starts the manager, moves the clock, and visits a location by enabling and disabling it;
 * the fakes count fetches and shows. Limits and gaps depend on the time that has passed, so the
 * order of the visits matters, and each delay counts from the visit before. The networks' answers
 * are delivered with Say, and the choice of networks follows the locale and the online settings.
 */
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/device/storage/Preferences.h"
#include "monetisation/interstitials/ScreenAdsManager.h"
#include "support/common/RecordedAnalytics.h"
#include "support/meta/InterstitialNetworksTest.h"

namespace dashmere {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr double HOUR = 3600;

class ScreenAdsManagerTest : public InterstitialNetworksTest {
protected:
    static ScreenAdsManager& adverts() { return ScreenAdsManager::Instance(); }

    void Skip(double seconds) { clock().Skip(engine::TimeSpan::FromSeconds(seconds)); }

    // Only InMobi gets an advert, which is why ShowsAfter can count its shows alone.
    void StartWithAdvertsAtHand() {
        adverts().InitProviderListAndCache();
        inmobi.hasAdvert = true;
    }

    // Whether a visit to the location, that much later, shows an advert.
    bool ShowsAfter(double seconds, LocationID id = LocationID::front_screen_after_tweens) {
        Skip(seconds);
        const int before = inmobi.shows;
        // Enabling the location is the arrival and disabling it the departure, so that the next
        // visit is a new one.
        adverts().EnableShowLocation(InterstitialLocations::GetLocation(id), true);
        adverts().EnableShowLocation(InterstitialLocations::GetLocation(id), false);
        return inmobi.shows > before;
    }

    // Marks the first advert as already seen, which lifts the twenty-hour wait for tests about the
    // later rules.
    static void SkipFirstWait() { engine::Preferences::SetInt("seen_first_interstitial", 1); }

    RecordedAnalytics& analytics = RecordedAnalytics::Provide();
};

TEST_F(ScreenAdsManagerTest, TheFirstAdvertWaitsTwentyHoursAndLaterOnesTheirGaps) {
    constexpr auto GAME_OVER = LocationID::gameover_after_countup;
    StartWithAdvertsAtHand();
    // The wait starts with the first visit, not with the launch: after 48 hours nothing is shown
    // yet, and the advert comes exactly 20 hours later. A visit without an advert does not restart
    // a gap, so 9 seconds and 1 more make up the 10 needed at the front screen.
    EXPECT_FALSE(ShowsAfter(48 * HOUR));
    EXPECT_FALSE(ShowsAfter(20 * HOUR - 1));
    EXPECT_TRUE(ShowsAfter(1));
    EXPECT_FALSE(ShowsAfter(9));
    EXPECT_TRUE(ShowsAfter(1));

    EXPECT_FALSE(ShowsAfter(HOUR, GAME_OVER));
    // The place after a game is switched off until the settings enable it, and then has a longer
    // gap of its own, 300 seconds.
    SetOnlineSettings({{"interstitial_location_gameover_after_countup_enabled", "true"}});
    EXPECT_TRUE(ShowsAfter(0, GAME_OVER));
    EXPECT_FALSE(ShowsAfter(299, GAME_OVER));
    EXPECT_TRUE(ShowsAfter(1, GAME_OVER));
}

TEST_F(ScreenAdsManagerTest, FiveAnHourAndTwentyADay) {
    SkipFirstWait();
    StartWithAdvertsAtHand();
    for (int day = 0; day < 2; ++day) {
        std::vector<int> byHour(5);
        for (int& shown : byHour) {
            // Seven visits a minute apart are more than the five allowed in an hour. Four such
            // hours use up the day's twenty, so the fifth shows none.
            for (int visit = 0; visit < 7; ++visit) shown += ShowsAfter(60);
            Skip(HOUR);
        }
        EXPECT_THAT(byHour, ElementsAre(5, 5, 5, 5, 0));
        // One round takes 5 times 67 minutes, or 5 hours 35 minutes. These 19 hours bring it past
        // 24, and the second day begins with fresh limits.
        Skip(19 * HOUR);
    }
    EXPECT_THAT(analytics.events, Contains("Interstitials Show Hourly Limit Reached [Limit=5]"));
    EXPECT_THAT(analytics.events, Contains("Interstitials Show Daily Limit Reached [Limit=20]"));
}

TEST_F(ScreenAdsManagerTest, APurchaseOrATallScreenStopsThemExceptInChinese) {
    SkipFirstWait();
    StartWithAdvertsAtHand();
    player().SetInAppPurchaseCount(1);
    EXPECT_FALSE(ShowsAfter(60));
    // The purchase is taken back before the screen grows, so each check has a single cause for the
    // missing advert.
    player().SetInAppPurchaseCount(0);
    engine::Screen::SetSize(1400, 2500);
    EXPECT_FALSE(ShowsAfter(60));
    engine::Device::Instance().systemLanguage = "Chinese";
    EXPECT_TRUE(ShowsAfter(60));
}

TEST_F(ScreenAdsManagerTest, FailuresWorkThroughTheGroupAndTheNextScreenStartsOver) {
    adverts().InitProviderListAndCache();
    // A failure moves on to the next network at once, without waiting for another screen.
    Say("InmobiBridgeReceiver", "callback_didFailToLoadInterstitial");
    EXPECT_EQ(chartboost.fetches, 1);

    // Chartboost never answers. After 29 seconds it still has its turn; at 30 it counts as timed
    // out, and the next call to SetAllowCache goes on to NativeX.
    Skip(29);
    adverts().SetAllowCache(true);
    EXPECT_EQ(nativex.sessions, 0);
    Skip(1);
    adverts().SetAllowCache(true);
    EXPECT_EQ(nativex.fetches, 0) << "its fetch waits for the session";
    nativex.hasSession = true;
    Say("NativeXBridgeReceiver", "callback_didCreateSession", "17");
    EXPECT_EQ(nativex.fetches, 1);

    // NativeX was the last of the group, so its failure starts nothing by itself. The next
    // SetAllowCache begins again with InMobi, using the session it already has.
    Say("NativeXBridgeReceiver", "callback_didFailToLoadInterstitial");
    EXPECT_EQ(inmobi.fetches, 1);
    adverts().SetAllowCache(true);
    EXPECT_EQ(inmobi.fetches, 2);
    EXPECT_EQ(inmobi.sessions, 1);
    EXPECT_EQ(millennial.sessions, 0);
    EXPECT_THAT(analytics.events, ElementsAre("Interstitial Providers Request [inmobi=Request Failed]",
                                              "Interstitial Providers Request [chartboost=Request TimeOut]",
                                              "Interstitial Providers Request [nativex=Request Failed]"));
}

TEST_F(ScreenAdsManagerTest, ANewListVersionBringsTheCountrysGroupAndAFailedShowEndsThePresentation) {
    SkipFirstWait();
    engine::Device::Instance().locale = "da-DK";
    adverts().InitProviderListAndCache();
    // A changed version makes the manager read the groups again at the next SetAllowCache. The
    // locale's country DK picks scandinavia over default, and the blanks after the semicolons do
    // not get in the way.
    SetOnlineSettings({{"interstitial_providers_list_version", "2"},
                       {"interstitial_groups", "default; scandinavia"},
                       {"interstitial_groups_scandinavia_country_codes", "SE; DK"},
                       {"interstitial_groups_scandinavia_inmobi_priority", "1"},
                       {"interstitial_groups_scandinavia_millennial_weight", "1"}});
    adverts().SetAllowCache(true);
    adverts().EnableShowLocation(InterstitialLocations::GetLocation(LocationID::front_screen_after_tweens), true);
    EXPECT_EQ(millennial.fetches, 1);

    millennial.hasAdvert = true;
    Say("MillennialBridgeReceiver", "callback_didCacheInterstitial");
    // Millennial's dismissal is not passed on, so the presentation goes on until the failed show
    // ends it. Otherwise the manager would believe for good that an advert is on the screen.
    Say("MillennialBridgeReceiver", "callback_didDismissInterstitial");
    EXPECT_TRUE(adverts().isPresentingInterstitial());
    Say("MillennialBridgeReceiver", "callback_didFailToShowInterstitial");
    EXPECT_FALSE(adverts().isPresentingInterstitial());
}

TEST_F(ScreenAdsManagerTest, ALocaleWithoutAListedCountryFallsBackOnlyToAGroupCalledDefault) {
    SetOnlineSettings(
        {{"interstitial_groups", "scandinavia"}, {"interstitial_groups_scandinavia_country_codes", "cn"}});
    // Blanks around the locale and the case of the country do not matter, so this one matches the
    // listed cn.
    EXPECT_EQ(GroupInfo::GetProvidersForLocale(" zh_CN ", true).size(), 4u);
    // The country is looked for after the language: cn alone names no country, and zh-Hans-CN is
    // not matched although it ends in one. As no group is called default, the answer is empty.
    for (const char* locale : {"en_US", "zh-Hans-CN", "cn", ""}) {
        EXPECT_TRUE(GroupInfo::GetProvidersForLocale(locale, true).empty()) << locale;
    }
    EXPECT_EQ(TakeErrors().size(), 3u);
}

}  // namespace
}  // namespace dashmere
