/*
 * Keeps a table of text settings that is read from a file at construction and replaced as a whole
 * by a good download. Readers look up a key and have its text parsed on the spot, falling back on
 * their own default. A download runs as a routine on an object made for it, checks the reply,
 * swaps the table, writes the file and then raises the event. A failed download leaves both the
 * table and the file as they were.
 */
#include "profile/OnlineSettings.h"

#include "common/StringUtility.h"
#include "common/device/DeviceUtility.h"
#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/base/text/Numbers.h"
#include "engine/device/Clock.h"
#include "engine/device/Config.h"
#include "engine/net/Http.h"
#include "engine/scene/Component.h"
#include "profile/online/GameServer.h"
#include "profile/storage/FileUtil.h"

namespace dashmere {
namespace {

using engine::Log;

const engine::Setting ONLINE_SETTINGS_SECRET("saves.onlineSettingsSecret");

constexpr const char* LINEBREAK_CHARS = "\n\r";

// An error page can be as long as any reply.
constexpr std::size_t LONGEST_LOGGED_REPLY = 1000;

// Carries the download's routine.
class Downloader final : public engine::Component {};

std::string RequestAddress() {
    // The offset is the one in force now, daylight saving included, and goes out as hours with two
    // decimals: five and a half hours become "5.50".
    const engine::TimeSpan utcOffset = engine::Clock::Instance().UtcOffsetAt(engine::DateTime::UtcNow());
    engine::Form query = {{"platform", OnlineSettings::PLATFORM},
                          {"locale", DeviceUtility::GetLocale()},
                          {"timezone", fmt::format("{:.2f}", utcOffset.totalHours())}};
    // An unknown version is left out of the query rather than sent empty.
    if (const std::string version = DeviceUtility::GetBundleVersion(); !version.empty()) {
        query.emplace_back("version", version);
    }
    return GameServer::AddressOf(OnlineSettings::URL) + '?' + engine::EncodeForm(query);
}

}  // namespace

OnlineSettings& OnlineSettings::Instance() {
    return engine::Service<OnlineSettings>();
}

bool OnlineSettings::isInstanced() {
    return engine::FindService<OnlineSettings>() != nullptr;
}

// Loading here means that the settings of an earlier launch can be read before any download has
// finished.
OnlineSettings::OnlineSettings() {
    LoadFromFile();
}

std::optional<std::string> OnlineSettings::TryGetValue(std::string_view key) const {
    const std::string* text = _settings.Find(key);
    return text ? std::optional(*text) : std::nullopt;
}

// A missing key is an ordinary case and gives the default silently; only text that is present but
// does not parse is logged. The table keeps that text, so each further read logs it again.
template <class T>
T OnlineSettings::Parsed(std::string_view key, T defaultValue, std::optional<T> (*parse)(std::string_view)) const {
    const std::string* text = _settings.Find(key);
    if (!text) return defaultValue;
    const std::optional<T> value = parse(*text);
    if (!value)
        Log::Error("OnlineSettings.GetValue() {} returns the defaultValue because send string was {}", key, *text);
    return value.value_or(defaultValue);
}

bool OnlineSettings::GetValue(std::string_view key, bool defaultValue) const {
    return Parsed(key, defaultValue, engine::ParseBool);
}

int OnlineSettings::GetValue(std::string_view key, int defaultValue) const {
    return Parsed(key, defaultValue, engine::ParseInt);
}

std::uint32_t OnlineSettings::GetValue(std::string_view key, std::uint32_t defaultValue) const {
    return Parsed(key, defaultValue, engine::ParseUInt);
}

double OnlineSettings::GetValue(std::string_view key, double defaultValue) const {
    return Parsed(key, defaultValue, engine::ParseDouble);
}

std::string OnlineSettings::GetValue(std::string_view key, const std::string& defaultValue) const {
    return _settings.ValueOr(key, defaultValue);
}

// Without this overload a string literal as the default would pick the bool one, since C++ prefers
// the built-in conversion from pointer to bool over building a std::string.
std::string OnlineSettings::GetValue(std::string_view key, const char* defaultValue) const {
    return _settings.ValueOr(key, defaultValue);
}

std::optional<engine::DateTime> OnlineSettings::TryGetDate(std::string_view key) const {
    const std::string* text = _settings.Find(key);
    if (!text) return std::nullopt;
    const std::optional<engine::DateTime> date = engine::DateTime::ParseDayFirst(*text);
    if (!date) WarnOfUnreadable(*text);
    return date;
}

void OnlineSettings::WarnOfUnreadable(std::string_view value) {
    Log::Warning("Unable to convert '{0}'.", value);
    Log::Warning("Reading from online failed ");
}

void OnlineSettings::DownloadNow() {
    if (isDownloading()) return Log::Warning("OnlineSettings.DownloadNow(): Already downloading");
    // `_downloader` is set before the routine starts, because `Download` uses it and
    // `isDownloading` reads it to turn away a second request.
    _downloader = engine::Object::Create("OnlineSettingsDownloader");
    // A change of scene would otherwise take the object, and the routine it carries, with it.
    _downloader->KeepAcrossScenes();
    _downloader->AddComponent<Downloader>()->Start(Download());
}

// The object ends with the frame, and with it the download, whatever a subscriber throws.
engine::Routine OnlineSettings::Download() {
    const auto transfer = engine::Http::Get(RequestAddress());
    co_await engine::Finished(transfer);
    _downloader->Destroy();
    // The reply is dealt with before the event is raised, so subscribers already read the new
    // values. They are not told whether the download succeeded.
    Receive(*transfer);
    OnFinishedDownloading();
}

// The tests run from the plainest failure to the subtlest: no reply, a web page in place of
// settings, then a checksum that does not match. Only a reply that passes all three reaches the
// table.
void OnlineSettings::Receive(const engine::Transfer& transfer) {
    const std::string& reply = transfer.text();
    if (transfer.error()) {
        Log::Warning("OnlineSettings download failed: {}", *transfer.error());
    } else if (reply.find("<html") != std::string::npos) {
        Log::Error("OnlineSettings download failed: {}", reply.substr(0, LONGEST_LOGGED_REPLY));
    } else if (!ValidateChecksum(reply)) {
        Log::Error("OnlineSettings checksum verification failed");
    } else {
        _settings = StringUtility::ParseProperties(reply);
        SaveToFile();
    }
}

// For "abc\r\nkey=1" the first line is "abc", and the rest starts at the "\r", so trimming leaves
// "key=1" to be checked. A reply without a line break fails.
bool OnlineSettings::ValidateChecksum(std::string_view response) {
    const std::size_t lineEnd = response.find_first_of(LINEBREAK_CHARS);
    return lineEnd != std::string_view::npos &&
           GameServer::IsChecksumOf(response.substr(0, lineEnd), engine::Trim(response.substr(lineEnd)));
}

std::string OnlineSettings::FileSecret() {
    return engine::Config::Text(ONLINE_SETTINGS_SECRET);
}

std::string OnlineSettings::GetSaveDataPath() {
    return DeviceUtility::GetSavePath() + "/onlinesettings";
}

void OnlineSettings::LoadFromFile() {
    try {
        const std::string payload = FileUtil::Load(GetSaveDataPath(), FileSecret());
        BinaryReader reader(payload);
        // The version is read only to move the reader on to the table behind it; any number is
        // accepted. `SaveToFile` must keep writing it first.
        [[maybe_unused]] const int anyVersion = reader.ReadInt32();
        _settings = FileUtil::ReadStringStringDictionary(reader);
    } catch (const engine::FileError&) {
        // Every reader has a default, and the next download brings the settings back.
    }
}

// A failure is logged and goes no further, so the downloaded settings still serve this session.
void OnlineSettings::SaveToFile() const {
    BinaryWriter writer;
    writer.WriteInt32(FILEFORMAT_VERSION);
    FileUtil::WriteStringStringDictionary(writer, _settings);
    try {
        FileUtil::Save({GetSaveDataPath()}, FileSecret(), writer.bytes());
    } catch (const engine::FileError& failure) {
        Log::Error("Failed to save OnlineSettings to file: {}", failure.what());
    }
}

}  // namespace dashmere
