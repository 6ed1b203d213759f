#include <regex>

#include "engine/assets/Content.h"
#include "engine/base/text/Numbers.h"
#include "engine/base/text/Text.h"
#include "engine/device/storage/FileSystem.h"
#include "profile/OnlineSettings.h"
#include "profile/online/GameServer.h"
#include "server/scripts/Scripts.h"

namespace dashmere::server {
namespace {

constexpr const char* DEFAULT_SETTINGS = "content/server/online_settings.txt";

std::string WithoutComments(const std::string& text) {
    std::vector<std::string> lines = engine::Split(text, '\n');
    std::erase_if(lines, [](const std::string& line) { return line.starts_with('#'); });
    return engine::Join(lines, "\n");
}

// "{today}", "{today+30}" and "{today-1}" become those days' local midnights, and "{today+2 unix}" its time stamp.
std::string WithDates(std::string text) {
    const std::regex relativeDate(R"(\{today([+-]\d{1,6})?( unix)?\})");
    for (std::smatch found; std::regex_search(text, found, relativeDate);) {
        const int days = engine::ParseInt(found.str(1)).value_or(0);
        const engine::DateTime midnight = engine::DateTime::Now().date().AddDays(days);
        const std::string date =
            found[2].matched ? std::to_string(midnight.ToUniversalTime().unixSeconds()) : midnight.ToDayFirstString();
        text = found.prefix().str() + date + found.suffix().str();
    }
    return text;
}

}  // namespace

// The file is read for every request, so an edit needs no restart. A pipe in its place is not read, as it would keep
// every script waiting on its writer.
void AddOnlineSettingsScript(LocalServer& server) {
    server.Serve(OnlineSettings::URL, [file = server.options().onlineSettingsFile](const Request&) {
        const std::string written = file.empty() ? engine::Content::Instance().Read(DEFAULT_SETTINGS)
                                                 : engine::FileSystem::Instance().ReadFile(file);
        const std::string body(engine::Trim(WithDates(WithoutComments(written))));
        return GameServer::GetChecksum(body) + '\n' + body;
    });
}

}  // namespace dashmere::server
