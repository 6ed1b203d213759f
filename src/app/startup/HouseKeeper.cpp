#include "app/startup/HouseKeeper.h"

#include "app/startup/DailyReport.h"
#include "app/startup/Reminders.h"
#include "common/Layers.h"
#include "common/analytics/FlurryInit.h"
#include "engine/audio/AudioListener.h"
#include "engine/base/Log.h"
#include "engine/base/text/Numbers.h"
#include "engine/base/text/Text.h"
#include "engine/base/time/Time.h"
#include "engine/device/storage/Preferences.h"
#include "engine/scene/content/Prefabs.h"
#include "missions/daily/DailyWord.h"
#include "missions/events/DZEventsManager.h"
#include "missions/hunt/WeeklyHuntManager.h"
#include "monetisation/interstitials/InterstitialProviders.h"
#include "monetisation/interstitials/ScreenAdsManager.h"
#include "monetisation/offerwall/OfferWallManager.h"
#include "monetisation/store/InAppManager.h"
#include "monetisation/videos/VideoAdsManager.h"
#include "monetisation/videos/VungleBridge.h"
#include "platform/Bridge.h"
#include "profile/Globals.h"
#include "profile/OnlineSettings.h"
#include "profile/PlayerInfo.h"
#include "profile/text/Strings.h"
#include "social/SocialManager.h"
#include "ui/navigation/StartUpLink.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {

using namespace engine;

ENGINE_COMPONENT(HouseKeeper);

namespace {

constexpr const char* ANDROID_FLURRY_GAMEOBJECT_NAME = "FlurryAndroidGameObject";
constexpr const char* NATIVE_ALERTS_PREFAB = "Device/NativeAlerts";

constexpr const char* REFRESH_INTERVAL_KEY = "refreshinterval";
constexpr int MIN_REFRESH_INTERVAL = 3600;
constexpr int SHORTEST_ONLINE_REFRESH_INTERVAL = 10;

constexpr const char* KEY_FIRST_TIME_RUN = "SetShouldShowPopupToFalse";
constexpr const char* KEY_BOARD19_FIXED = "FixUnlockBoard19BoardIfNeeded";

float RefreshInterval() {
    const std::optional<std::string> text = OnlineSettings::Instance().TryGetValue(REFRESH_INTERVAL_KEY);
    if (!text) return MIN_REFRESH_INTERVAL;
    const std::optional<float> seconds = ParseFloat(*text);
    if (!seconds) {
        Log::Error("Failed to parse Onlinesettings refresh interval from: {}", *text);
    } else if (*seconds < SHORTEST_ONLINE_REFRESH_INTERVAL) {
        Log::Error("OnlineSettings refresh interval too small: {}", MIN_REFRESH_INTERVAL);
    } else {
        return *seconds;
    }
    return MIN_REFRESH_INTERVAL;
}

void InitializeVideoAdsSystem() {
    VideoAdsManager::Instance().Init();
    VideoAdsManager::Instance().StartCachingVideo();
}

// An advert pauses the game too, but the player has not left it.
bool IsAdvertShowing() {
    return ScreenAdsManager::Instance().isPresentingInterstitial() || VideoAdsManager::Instance().isVideoPlaying();
}

// A new player is not told of what is only news to old ones. The note that this is done lands after the profile, so
// that a kill between the two does it again at most.
void MarkFirstRun() {
    if (Preferences::HasKey(KEY_FIRST_TIME_RUN)) return;
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetShouldShowCollectPopup(false);
    player.SetShouldShowDuelsBreadcrumb(false);
    player.SetLastTimeAppWasUpdatedOrInstalled(DateTime::Now());
    player.WhenSaved([] { Preferences::SetString(KEY_FIRST_TIME_RUN, "true"); });
}

// One item hunt did not give its board to those who finished it. The board is saved before the note that it has been
// given, so that a kill between the two gives it again at most, which changes nothing. The note waits for the profile
// to be on the disk: posted after it, it could still take the place of an earlier note that waits ahead of it.
void FixUnlockBoard19BoardIfNeeded() {
    constexpr std::size_t ITEMS_FIELD = 4;
    constexpr int ITEMS_FOR_THE_BOARD = 60;
    constexpr auto BOARD = Hoverboards::BoardType::board19;

    if (Preferences::HasKey(KEY_BOARD19_FIXED)) return;
    PlayerInfo& player = PlayerInfo::Instance();
    const std::vector<std::string> fields = Split(player.weeklyChallangeData(), ',');
    const bool wasEarned = fields.size() > ITEMS_FIELD && ParseInt(fields[ITEMS_FIELD]) == ITEMS_FOR_THE_BOARD;
    if (wasEarned && !player.isHoverboardUnlocked(BOARD)) player.UnlockHoverboard(BOARD);
    player.WhenSaved([] { Preferences::SetInt(KEY_BOARD19_FIXED, 1); });
}

}  // namespace

void HouseKeeper::OnCreate() {
    Log::Info("HouseKeeper - start");
    object().KeepAcrossScenes();
    StartTextsAndSettings();
    StartDeviceServices();
    SocialManager::Init();
    SocialManager::Instance().AddFriendsConsolidatedHandler(this, &HouseKeeper::OnFriendsConsolidated);
    InAppManager::Init();
    Layers::Init();
    CreateBridge<VungleManager>(VungleManager::OBJECT_NAME);
    ScreenAdsManager::Instance().InitProviderListAndCache();
    Reminders::CancellAllLocalNotifications();
    UpdateProfile();
    // Only now: the hunt reads its progress when it is first asked, and drops what an old season left, which the
    // board's repair reads.
    Start(WeeklyHuntManager::AnnouncePeriods());
    Log::Info("HouseKeeper - done");
}

void HouseKeeper::StartTextsAndSettings() {
    Strings::SetLanguage(Strings::DEFAULT_LANGUAGE);
    RefreshOnlineSettingsAndInappsIfNeeded();
    StartUpLink::Instance().OnRefreshAllowed.Add(this, &HouseKeeper::RefreshOnlineSettingsAndInappsIfNeeded);

    DZEventsManager& events = DZEventsManager::Instance();
    events.StartEventTimer();
    OnlineSettings::Instance().OnFinishedDownloading.Add(&events, &DZEventsManager::StartEventTimer);
    OnlineSettings::Instance().OnFinishedDownloading.Add(InitializeVideoAdsSystem);
}

// Nothing is heard until the sound option has been read.
void HouseKeeper::StartDeviceServices() {
    CreateBridge<FlurryInit>(ANDROID_FLURRY_GAMEOBJECT_NAME);
    Prefabs::Instantiate(NATIVE_ALERTS_PREFAB);
    AudioListener::SetVolume(0);
}

void HouseKeeper::UpdateProfile() {
    PlayerInfo::Instance().ConvertHeadstartsToMegaHeadstarts();
    MarkFirstRun();
    DailyReport::PostFlurryEventsOnceADay();
    FixUnlockBoard19BoardIfNeeded();
}

void HouseKeeper::RefreshOnlineSettingsAndInappsIfNeeded() {
    if (Time::RealNow() <= _onlineSettingsLastDownloadTime + RefreshInterval()) return;
    _onlineSettingsLastDownloadTime = Time::RealNow();
    if (!OnlineSettings::Instance().isDownloading()) OnlineSettings::Instance().DownloadNow();
}

// Each service pays its login bonus once, whether the game server could be reached or not.
void HouseKeeper::OnFriendsConsolidated() {
    PlayerInfo& player = PlayerInfo::Instance();
    SocialManager& social = SocialManager::Instance();
    const bool isNewOnNetwork = social.facebookIsLoggedIn() && !player.hasPayedOutFacebook();
    if (isNewOnNetwork) {
        player.AddCoins(Globals::BONUS_FACEBOOK);
        player.SetHasPayedOutFacebook(true);
        UIScreenController::QueueFacebookPayoutPopup();
    }
    if (social.gamecenterIsLoggedIn() && !player.hasPayedOutGameCenter()) {
        player.AddCoins(Globals::BONUS_GAMECENTER);
        player.SetHasPayedOutGameCenter(true);
        UIScreenController::QueueGameCenterPayoutPopup();
    }
    player.SaveIfDirty();
    social.SaveIfDirty();
    if (isNewOnNetwork) social.AnnounceToFriends(Friend::RELATION_FACEBOOK_MASK);
}

void HouseKeeper::OnApplicationPause(bool paused) {
    if (paused) {
        OnEnterBackground();
    } else {
        OnEnterForeground();
    }
}

void HouseKeeper::OnEnterBackground() {
    DailyReport::PostFlurryEventsOnceADay();
    Reminders::ScheduleLocalNotificationsIfNecessarry();
    if (IsAdvertShowing()) return;
    OfferWallManager::Instance().ResetOfferWall();
    NativexAdsProvider::Instance().ResetNativeXAdsProvider();
}

void HouseKeeper::OnEnterForeground() {
    if (!IsAdvertShowing()) {
        OfferWallManager::Instance().forceGetBalances = true;
        OfferWallManager::Instance().DownloadRemaining();
    }
    DZEventsManager::Instance().StartEventTimer();
    Reminders::CancellAllLocalNotifications();
    if (const auto dailyWord = DailyWord::Instance()) dailyWord->DownloadDaily();
}

// A quit follows a pause, which has scheduled the same reminders.
void HouseKeeper::OnApplicationQuit() {
    Reminders::CancellAllLocalNotifications();
    Reminders::ScheduleLocalNotificationsIfNecessarry();
}

}  // namespace dashmere
