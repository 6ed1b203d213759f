#pragma once

#include <string>
#include <string_view>

#include "engine/base/Value.h"

namespace engine {

// The settings of content/config.yaml, by keys such as "analytics.apiKey". Some are secrets: never log a value.
class Config {
public:
    // Both throw `ContentError` for a key that the file does not have.
    static Value Get(std::string_view key);
    static std::string Text(std::string_view key);

    static void Set(std::string_view key, std::string text);

    // Reads the file unless it has been read, and throws `ContentError` when it cannot be. A program calls it first, so
    // that a missing or broken file is told once, before anything needs a setting.
    static void Load();

    // Lays another file's settings over these. It may name only settings that exist.
    static void Overlay(const Value& document);
};

}  // namespace engine
