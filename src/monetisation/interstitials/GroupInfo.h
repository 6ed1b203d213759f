#pragma once

#include <string>
#include <vector>

namespace dashmere {

// The lowest priority is preferred, and among equals the weight is the chance. A weight below 1 means never.
struct ProviderSettings {
    std::string id;
    int priority;
    int weight;
};

// The providers that serve some countries.
struct Group {
    std::string id;
    std::vector<std::string> countryCodes;
    std::vector<ProviderSettings> providerSettings;
};

struct GroupIDs {
    static constexpr const char* DEFAULT = "default";
    static constexpr const char* SCANDINAVIA = "scandinavia";
};

// The country groups: those of the online settings, or else the built-in one.
class GroupInfo {
public:
    // The groups are read at the first call, and again only `fromOnlineSettings`.
    static std::vector<ProviderSettings> GetProvidersForLocale(std::string_view deviceLocale, bool fromOnlineSettings);

    // "dk" for "da-DK"; empty for anything but a language and a country.
    static std::string GetContryCodeFromLocale(std::string_view deviceLocale);

    static std::vector<Group> GetCurrentGroups();
};

}  // namespace dashmere
