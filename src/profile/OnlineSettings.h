#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Routine.h"
#include "engine/base/time/DateTime.h"

namespace engine {
class Object;
class Transfer;
}  // namespace engine

namespace dashmere {

// The settings that the game server hands out, kept in a file between launches. Nothing is pushed to their readers,
// who ask for a key whenever they need it.
class OnlineSettings : public engine::Tracked {
public:
    static constexpr const char* DISABLED_SETTING = "disabled";
    static constexpr const char* PLATFORM = "android";
    static constexpr const char* URL = "/newonlinesettings.php";
    static constexpr int FILEFORMAT_VERSION = 1;
    // Salts the saved settings, so its setting must never change.
    static std::string FileSecret();

    static OnlineSettings& Instance();
    static bool isInstanced();

    OnlineSettings();

    bool HasValue(std::string_view key) const { return _settings.contains(key); }
    std::optional<std::string> TryGetValue(std::string_view key) const;

    // The default for a missing key and, with an error in the log, for a value that does not parse.
    bool GetValue(std::string_view key, bool defaultValue) const;
    int GetValue(std::string_view key, int defaultValue) const;
    std::uint32_t GetValue(std::string_view key, std::uint32_t defaultValue) const;
    double GetValue(std::string_view key, double defaultValue) const;
    std::string GetValue(std::string_view key, const std::string& defaultValue) const;
    std::string GetValue(std::string_view key, const char* defaultValue) const;

    // A value such as "23-12-2024 22:00:00". Nothing for a missing key or, with `WarnOfUnreadable`, any other value.
    std::optional<engine::DateTime> TryGetDate(std::string_view key) const;
    static void WarnOfUnreadable(std::string_view value);

    // Only a reply that the server has signed replaces the settings.
    void DownloadNow();
    bool isDownloading() const { return static_cast<bool>(_downloader); }

    // Raised at the end of every download, successful or not.
    engine::Event<> OnFinishedDownloading;

    // Whether the first line is the checksum of the rest.
    static bool ValidateChecksum(std::string_view response);

    static std::string GetSaveDataPath();
    void LoadFromFile();
    void SaveToFile() const;

private:
    template <class T>
    T Parsed(std::string_view key, T defaultValue, std::optional<T> (*parse)(std::string_view)) const;

    engine::Routine Download();
    void Receive(const engine::Transfer& transfer);

    engine::OrderedMap<std::string, std::string> _settings;
    engine::Ref<engine::Object> _downloader;
};

}  // namespace dashmere
