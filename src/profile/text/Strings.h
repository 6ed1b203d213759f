#pragma once

#include <string>
#include <string_view>

#include "engine/base/text/TextFormat.h"
#include "profile/text/StringID.h"

namespace dashmere {

// The texts of the current language, from content/text/<language>_locale.
class Strings {
public:
    static constexpr const char* DEFAULT_LANGUAGE = "english";
    static constexpr const char* LOCALE_FILES_FOLDER = "text";
    static constexpr const char* LOCALE_FILES_MANDATORY_ENDING = "_locale";

    // Empty until one has been set.
    static const std::string& Language();

    // Throws `engine::ContentError` when the file is missing or lacks a text. What it does have is loaded even then.
    static void SetLanguage(const std::string& language);

    // Empty for `Null`. The reference lasts until the language changes.
    static const std::string& Get(StringID id);

    // By the id's name in any letter case; empty for an empty name. Throws `std::invalid_argument` for an unknown one.
    static const std::string& Get(std::string_view name);
    static bool Exists(std::string_view name);

    // The text with its placeholders filled, as `engine::FormatText` does.
    template <class... Arguments>
    static std::string Format(StringID id, const Arguments&... arguments) {
        return engine::FormatText(Get(id), arguments...);
    }
};

}  // namespace dashmere
