#pragma once

#include <string>
#include <string_view>

#include "engine/base/Value.h"

namespace engine {

// A setting that some code reads, such as "analytics.apiKey": a constant at namespace scope beside that code. Each
// program is built from code that declares every setting it reads, and so knows them all before `main`.
class Setting {
public:
    explicit Setting(std::string key);

    const std::string& key() const { return _key; }

private:
    std::string _key;
};

// The settings of content/config.yaml. Some are secrets: never log a value.
class Config {
public:
    static Value Get(const Setting& setting);
    static std::string Text(const Setting& setting);

    // Throws `ContentError` for a key that the file does not have.
    static void Set(std::string_view key, std::string text);

    // Reads the file unless it has been read, and throws `ContentError` when it cannot be, or when it lacks a setting
    // that the program reads or holds a list for one. A program calls it first, so that such a file is told once,
    // before anything needs it.
    static void Load();

    // Lays another file's settings over these. It may name only settings that exist.
    static void Overlay(const Value& document);
};

}  // namespace engine
