#include "engine/device/Config.h"

#include <fmt/core.h>

#include <map>

#include "engine/assets/Content.h"
#include "engine/base/Services.h"

namespace engine {
namespace {

constexpr std::string_view CONFIG_FILE = "content/config.yaml";

using SettingsByKey = std::map<std::string, Value, std::less<>>;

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
    ConfigValues() { Flatten(Content::Instance().Document(CONFIG_FILE), "", byKey); }

    SettingsByKey byKey;
};

Value& Setting(std::string_view key) {
    SettingsByKey& settings = Service<ConfigValues>().byKey;
    const auto found = settings.find(key);
    if (found == settings.end()) throw ContentError(fmt::format("{}: the setting {} is missing", CONFIG_FILE, key));
    return found->second;
}

}  // namespace

Value Config::Get(std::string_view key) {
    return Setting(key);
}

std::string Config::Text(std::string_view key) {
    const Value& value = Setting(key);
    return value ? value.AsText() : std::string();
}

void Config::Set(std::string_view key, std::string text) {
    Setting(key) = Value::Text(std::move(text)).Named(std::string(key));
}

void Config::Load() {
    Service<ConfigValues>();
}

void Config::Overlay(const Value& document) {
    SettingsByKey overlay;
    Flatten(document, "", overlay);
    for (const auto& [key, value] : overlay) {
        if (!Service<ConfigValues>().byKey.contains(key)) value.Fail("there is no such setting");
        if (value.isList() != Setting(key).isList()) value.Fail(value.isList() ? "expected a text" : "expected a list");
        Setting(key) = value;
    }
}

}  // namespace engine
