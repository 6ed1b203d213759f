/*
 * Chooses the advert providers for a device's country. GetProvidersForLocale works on a list of
 * groups shared through a service, which GetCurrentGroups fills from the online settings or from
 * the built-in group. The first group that names the country wins, and the default group serves
 * the rest.
 */
#include "monetisation/interstitials/GroupInfo.h"

#include <algorithm>
#include <limits>

#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/base/text/Text.h"
#include "monetisation/interstitials/ScreenAdProvider.h"
#include "profile/OnlineSettings.h"

namespace dashmere {

using namespace engine;

namespace {

constexpr const char* INTERSTITIAL_GROUPS_ONLINESETTINGS_KEY = "interstitial_groups";
constexpr const char* INTERSTITIAL_GROUPS_COUNTRY_CODES_ENDING = "country_codes";
constexpr const char* INTERSTITIAL_GROUPS_PRIORITY_ENDING = "priority";
constexpr const char* INTERSTITIAL_GROUPS_WEIGHT_ENDING = "weight";
constexpr char SEPARATOR = ';';

struct CurrentGroups {
    std::vector<Group> list;
};

std::vector<Group> DefaultGroups() {
    using Ids = InterstitialProviderIDs;
    // Without country codes this group is reached only as the fallback. Its last provider has
    // weight 0 and so stays out until an online setting raises it.
    return {{GroupIDs::DEFAULT,
             {},
             {{Ids::INMOBI, 1, 100}, {Ids::CHARTBOOST, 2, 100}, {Ids::NATIVEX, 3, 100}, {Ids::MILLENNIAL, 4, 0}}}};
}

// The entry of that id, or else `blank`, which names it.
template <class Entry>
Entry FindOr(const std::vector<Entry>& entries, const Entry& blank) {
    // The result is a copy because the list may be a temporary, as in ReadGroup, and a reference
    // into it would dangle.
    const auto found = std::ranges::find(entries, blank.id, &Entry::id);
    return found == entries.end() ? blank : *found;
}

// Whatever the online settings leave unsaid comes from the built-in group of the same id.
Group ReadGroup(const std::string& id) {
    const OnlineSettings& online = OnlineSettings::Instance();
    // For the id "scandinavia" the codes are then found under
    // "interstitial_groups_scandinavia_country_codes".
    const std::string prefix = fmt::format("{}_{}_", INTERSTITIAL_GROUPS_ONLINESETTINGS_KEY, id);
    const Group builtIn = FindOr(DefaultGroups(), {id, {}, {}});
    Group group{id, builtIn.countryCodes, {}};

    if (const auto codes = online.TryGetValue(prefix + INTERSTITIAL_GROUPS_COUNTRY_CODES_ENDING)) {
        group.countryCodes = Split(*codes, SEPARATOR);
    }
    // The later comparison is exact and the device's code is in lower case, so " DK" has to become
    // "dk" here.
    for (std::string& code : group.countryCodes) code = ToLower(Trim(code));

    for (const char* providerId : InterstitialProviderIDs::allValidProviderIDs) {
        // A provider that the built-in group lacks starts with the last priority and weight 0, so
        // it is not used until the settings give it a weight.
        ProviderSettings settings = FindOr(builtIn.providerSettings, {providerId, std::numeric_limits<int>::max(), 0});
        const std::string providerPrefix = prefix + providerId + '_';
        settings.priority = online.GetValue(providerPrefix + INTERSTITIAL_GROUPS_PRIORITY_ENDING, settings.priority);
        settings.weight = online.GetValue(providerPrefix + INTERSTITIAL_GROUPS_WEIGHT_ENDING, settings.weight);
        group.providerSettings.push_back(settings);
    }
    return group;
}

}  // namespace

std::vector<ProviderSettings> GroupInfo::GetProvidersForLocale(std::string_view deviceLocale, bool fromOnlineSettings) {
    std::vector<Group>& groups = Service<CurrentGroups>().list;
    // The list is held by reference, so a refill here is seen by later calls too.
    if (fromOnlineSettings || groups.empty()) groups = GetCurrentGroups();

    const std::string code = GetContryCodeFromLocale(deviceLocale);
    if (code.empty()) {
        Log::Error("The device country code was null or empty");
    } else {
        for (const Group& group : groups) {
            if (std::ranges::count(group.countryCodes, code) > 0) return group.providerSettings;
        }
    }
    // If the online groups include no default one, the blank is returned and the list of providers
    // is empty.
    return FindOr(groups, {GroupIDs::DEFAULT, {}, {}}).providerSettings;
}

std::string GroupInfo::GetContryCodeFromLocale(std::string_view deviceLocale) {
    // "da-DK" becomes "da_dk" and then the parts "da" and "dk". A locale with a script, such as
    // "zh_Hans_CN", has three parts and gives no country.
    const std::vector<std::string> parts = Split(ReplaceAll(ToLower(Trim(deviceLocale)), "-", "_"), '_');
    return parts.size() == 2 ? parts[1] : "";
}

std::vector<Group> GroupInfo::GetCurrentGroups() {
    const auto ids = OnlineSettings::Instance().TryGetValue(INTERSTITIAL_GROUPS_ONLINESETTINGS_KEY);
    if (!ids) return DefaultGroups();

    std::vector<Group> groups;
    for (const std::string& id : Split(*ids, SEPARATOR)) groups.push_back(ReadGroup(std::string(Trim(id))));
    return groups;
}

}  // namespace dashmere
