/*
 * Turns the nested settings document into one flat map from dotted key to value, and answers every
 * read and change from that map. Constructing a `Setting` records its key; the first use of
 * `ConfigValues` then reads the file and checks it against the recorded keys. `Set` and `Overlay`
 * change the same map in memory, so later reads see their values.
 */
#include "engine/device/Config.h"

#include <fmt/core.h>

#include <map>
#include <set>

#include "engine/assets/Content.h"
#include "engine/base/Services.h"

namespace engine {
namespace {

constexpr std::string_view CONFIG_FILE = "content/config.yaml";

using SettingsByKey = std::map<std::string, Value, std::less<>>;

// Filled before `main` and only read afterwards.
std::set<std::string, std::less<>>& KeysRead() {
    // Local to the function, so that it exists as soon as the first `Setting` needs it, whatever
    // order the source files' constants are built in.
    static std::set<std::string, std::less<>> keys;
    return keys;
}

ContentError Missing(std::string_view key) {
    return ContentError(fmt::format("{}: the setting {} is missing", CONFIG_FILE, key));
}

// Joins the names on the way down with dots: `apiKey` inside `analytics` is stored as
// "analytics.apiKey". A list is stored whole under its key, and a map itself gets no entry.
void Flatten(const Value& section, const std::string& prefix, SettingsByKey& settings) {
    for (const Value& entry : section.entries()) {
        if (entry.isMap()) {
            Flatten(entry, prefix + entry.key() + ".", settings);
        } else {
            settings[prefix + entry.key()] = entry;
        }
    }
}

struct ConfigValues {
    // Each setting that the program reads is read as a text.
    ConfigValues() {
        Flatten(Content::Instance().Document(CONFIG_FILE), "", byKey);
        for (const std::string& key : KeysRead()) {
            const auto found = byKey.find(key);
            if (found == byKey.end()) throw Missing(key);
            if (found->second.isList()) found->second.Fail("must be a text");
        }
    }

    SettingsByKey byKey;
};

// The reference leads into the shared map, so assigning to it changes the setting for every later
// read.
Value& Entry(std::string_view key) {
    SettingsByKey& settings = Service<ConfigValues>().byKey;
    const auto found = settings.find(key);
    if (found == settings.end()) throw Missing(key);
    return found->second;
}

}  // namespace

Setting::Setting(std::string key) : _key(std::move(key)) {
    KeysRead().insert(_key);
}

Value Config::Get(const Setting& setting) {
    return Entry(setting.key());
}

std::string Config::Text(const Setting& setting) {
    const Value& value = Entry(setting.key());
    return value ? value.AsText() : std::string();
}

void Config::Set(std::string_view key, std::string text) {
    Entry(key) = Value::Text(std::move(text)).Named(std::string(key));
}

void Config::Load() {
    Service<ConfigValues>();
}

void Config::Overlay(const Value& document) {
    SettingsByKey overlay;
    Flatten(document, "", overlay);
    for (const auto& [key, value] : overlay) {
        if (!Service<ConfigValues>().byKey.contains(key)) value.Fail("there is no such setting");
        if (value.isList() != Entry(key).isList()) value.Fail(value.isList() ? "expected a text" : "expected a list");
        Entry(key) = value;
    }
}

}  // namespace engine
