#pragma once

#include <string>
#include <string_view>

namespace engine {

// Small flags and stamps that outlast the application, in one file of the data folder. Every change is stored at once.
// A key that is missing, or holds another kind of value, reads as the fallback.
class Preferences {
public:
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
};

}  // namespace engine
