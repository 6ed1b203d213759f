/*
 * Holds the table of coin earners, decides which of them are still on offer and carries out the
 * player's choice. What has been used is one string in the profile, parsed whole at each read and
 * rebuilt whole at each write, so no second copy has to be kept in step. Trigger tests the entry,
 * records its use, and then either plays the video or pays the coins and opens the page. An
 * entry's place in the table is also its place in the parsed records.
 */
#include "monetisation/earn/EarnCurrencyInfo.h"

#include <map>

#include "common/analytics/Flurry.h"
#include "common/device/DeviceUtility.h"
#include "engine/base/Log.h"
#include "engine/base/text/Numbers.h"
#include "engine/base/text/Text.h"
#include "engine/device/Config.h"
#include "engine/device/Device.h"
#include "monetisation/videos/VideoAdsManager.h"
#include "profile/OnlineSettings.h"
#include "profile/PlayerInfo.h"
#include "profile/text/Strings.h"

namespace dashmere {

using namespace engine;

namespace {

using Info = EarnCurrencyInfo;
using Records = std::array<std::optional<std::string>, std::tuple_size_v<decltype(Info::profiles)>>;

// Nothing escapes these two characters, so neither may occur in an id's name or in the data saved
// with it.
constexpr const char* DATA_PROFILE_SUB_SPLIT = "=";
constexpr const char* DATA_PROFILE_MAIN_SPLIT = ";";
constexpr const char* ICON = "icon_coinPack_1";
constexpr int LINK_REWARD = 300;

// The null key at the end means that no online setting changes a link's reward.
constexpr Info::EarnCurrencyProfile Link(Info::Id id, StringID title, StringID description) {
    return {id, Info::Type::OpenURL, Info::Repeatability::Once, LINK_REWARD, title, description, ICON, nullptr};
}

// They are saved as "FacebookTavrel=3.1;TwitterOrlen=3.1;".
Records LoadRecords() {
    const std::string& saved = PlayerInfo::Instance().earnCurrenyData();
    // With both separators made one, names and versions simply follow each other: FacebookTavrel,
    // 3.1, TwitterOrlen, 3.1.
    const auto pieces =
        Split(ReplaceAll(saved, DATA_PROFILE_SUB_SPLIT, DATA_PROFILE_MAIN_SPLIT), DATA_PROFILE_MAIN_SPLIT);
    Records records;
    // The bound keeps pieces[piece + 1] in range, and it is not written as size() - 1 because that
    // would wrap round for an empty list. A name that is not in the table is passed over, and for
    // a name that occurs twice the later value wins.
    for (std::size_t piece = 0; piece + 1 < pieces.size(); ++piece) {
        for (std::size_t index = 0; index < records.size(); ++index) {
            if (pieces[piece] == NameOf(Info::profiles[index].id)) records[index] = pieces[piece + 1];
        }
    }
    return records;
}

// The reward is handed to the manager, and no coins are added here. Without a video the player is
// told so, and another attempt at caching follows.
void PlayVideo(int reward) {
    VideoAdsManager& videos = VideoAdsManager::Instance();
    videos.Init();
    if (videos.PlayVideoIfAvailable(reward)) return;
    DeviceUtility::showNativePopup(Strings::Get(StringID::EARN_COINS_NATIVE_POPUP_TITLE),
                                   Strings::Get(StringID::EARN_COINS_NATIVE_POPUP_MESSAGE),
                                   Strings::Get(StringID::EARN_COINS_NATIVE_POPUP_OK));
    videos.TryCachingVideosAgain();
}

}  // namespace

// The saved string holds names and not places, so links can be reordered or added without
// disturbing what players have already used. Records takes its size from this table.
const std::array<Info::EarnCurrencyProfile, 7> EarnCurrencyInfo::profiles = {{
    {Id::VideoAd, Type::VideoAd, Repeatability::Forever, VIDEO_AD_DEFAULT_REWARD, StringID::EARN_COINS_SPONSORED_VIDEO,
     StringID::EARN_COINS_SPONSORED_VIDEO_DESCRIPTION, ICON, ONLINESETTINGS_VIDEOADS_DEFAULTREWARD_KEY},
    Link(Id::FacebookTavrel, StringID::EARN_COINS_TAVREL_FACEBOOK, StringID::EARN_COINS_TAVREL_FACENOOK_DESCRIPTION),
    Link(Id::FacebookOrlen, StringID::EARN_COINS_ORLEN_FACEBOOK, StringID::EARN_COINS_ORLEN_FACEBOOK_DESCRIPTION),
    Link(Id::TwitterTavrel, StringID::EARN_COINS_TAVREL_TWITTER, StringID::EARN_COINS_TAVREL_TWITTER_DESCRIPTION),
    Link(Id::TwitterOrlen, StringID::EARN_COINS_ORLEN_TWITTER, StringID::EARN_COINS_ORLEN_TWITTER_DESCRIPTION),
    Link(Id::YoutubeTavrel, StringID::EARN_COINS_TAVREL_YOUTUBE, StringID::EARN_COINS_TAVREL_YOUTUBE_DESCRIPTION),
    Link(Id::YoutubeOrlen, StringID::EARN_COINS_ORLEN_YOUTUBE, StringID::EARN_COINS_ORLEN_YOUTUBE_DESCRIPTION),
}};

namespace {

// Each link's page, a setting named after its id. Made after the table that they are read from.
const std::map<Info::Id, Setting> LINK_PAGES = [] {
    std::map<Info::Id, Setting> pages;
    for (const Info::EarnCurrencyProfile& profile : Info::profiles) {
        if (profile.type == Info::Type::OpenURL)
            pages.emplace(profile.id, Setting(fmt::format("followLinks.{}", NameOf(profile.id))));
    }
    return pages;
}();

}  // namespace

// The amount is looked up at each call, so a changed online setting counts from the next call on.
int EarnCurrencyInfo::EarnCurrencyProfile::GetAmountOfCoins() const {
    const char* key = overrideAmountOfCoinsOnlineSettingKey;
    const auto text = key ? OnlineSettings::Instance().TryGetValue(key) : std::nullopt;
    if (!text) return defaultAmountOfCoins;

    const std::optional<int> amount = ParseInt(*text);
    if (!amount) Log::Error("EarnCurrencyProfile ERROR: Unable to parse int from onlinesetting {}: {}", key, *text);
    // An empty optional compares as less than 0, so a failed parse ends in the default just as
    // zero and negative amounts do. For the video "250" gives 250, while "0" and "abc" give 100.
    return amount > 0 ? *amount : defaultAmountOfCoins;
}

std::string EarnCurrencyInfo::EarnCurrencyProfile::url() const {
    // Only links have an entry in the map, and at() throws for a missing one, so the type has to
    // be tested first.
    return type == Type::OpenURL ? Config::Text(LINK_PAGES.at(id)) : "";
}

bool EarnCurrencyInfo::ShouldShowInGUI(std::size_t index) {
    const Repeatability repeatability = profiles.at(index).repeatability;
    // A missing record and an empty one both count as unused. With "3.1" saved, a Once entry stays
    // hidden for good, whereas a OncePerVersion entry comes back as soon as the game's version is
    // no longer 3.1.
    const std::string usedInVersion = GetProfileData(index).value_or("");
    if (repeatability == Repeatability::Forever || usedInVersion.empty()) return true;
    return repeatability == Repeatability::OncePerVersion && usedInVersion != DeviceUtility::GetBundleVersion();
}

int EarnCurrencyInfo::GetNumberOfVisibleEarners() {
    int count = 0;
    // Each bool adds 0 or 1.
    for (std::size_t index = 0; index < profiles.size(); ++index) count += ShouldShowInGUI(index);
    return count;
}

void EarnCurrencyInfo::Trigger(std::size_t index) {
    // This also checks the index, since ShouldShowInGUI reads the table with at(). The plain
    // profiles[index] below relies on it.
    if (!ShouldShowInGUI(index)) return Log::Error("An already trigerred coin earner button has been pressed!");

    const EarnCurrencyProfile& profile = profiles[index];
    Flurry::LogEventWithAParameter(Flurry::EVENT_EARNCOINS_ITEM_CLICKED, Flurry::EVENT_ARGKEY_ID, NameOf(profile.id));
    // The use is recorded before anything is paid, so that a second press is refused by the test
    // above.
    if (profile.repeatability != Repeatability::Forever)
        SetAndSaveProfileData(index, DeviceUtility::GetBundleVersion());
    if (profile.type == Type::VideoAd) return PlayVideo(profile.GetAmountOfCoins());

    // The coins are added and saved before the page opens, which may put the game in the
    // background. A link without an address still pays.
    PlayerInfo::Instance().AddCoins(profile.GetAmountOfCoins());
    PlayerInfo::Instance().SaveIfDirty();
    if (const std::string url = profile.url(); !url.empty()) Device::Instance().OpenUrl(url);
}

std::optional<std::string> EarnCurrencyInfo::GetProfileData(std::size_t index) {
    return LoadRecords().at(index);
}

void EarnCurrencyInfo::SetAndSaveProfileData(std::size_t index, std::string data) {
    // The other entries are read back first because the whole string is replaced: what is not in
    // the records here is gone from the profile afterwards.
    Records records = LoadRecords();
    records.at(index) = std::move(data);

    std::string saved;
    for (std::size_t entry = 0; entry < records.size(); ++entry) {
        if (!records[entry]) continue;
        saved += NameOf(profiles[entry].id);
        // The sum works because its middle term is a std::string. For FacebookTavrel and "3.1" the
        // two lines add "FacebookTavrel=3.1;".
        saved += DATA_PROFILE_SUB_SPLIT + *records[entry] + DATA_PROFILE_MAIN_SPLIT;
    }
    Log::Info("EarnCurrenyInfo: Saving profile data: {}", saved);
    PlayerInfo::Instance().SetEarnCurrenyData(saved);
}

}  // namespace dashmere
