/*
 * Keeps the texts of one language in a table indexed by the number of the id, and answers look-ups
 * from it. Setting a language replaces the table, fills it from the key and value pairs of that
 * language's file, and then checks that `Null` has no text and the other ids have one. A look-up
 * by id loads the default language first if none is set.
 */
#include "profile/text/Strings.h"

#include "common/StringUtility.h"
#include "engine/assets/Content.h"
#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/base/text/Numbers.h"

namespace dashmere {
namespace {

struct TextTable {
    std::string language;
    // One slot per id, so the ids have to count up from 0 without gaps for `at` to accept them.
    std::vector<std::string> values = std::vector<std::string>(engine::ValuesOf<StringID>().size());

    std::string& operator[](StringID id) { return values.at(static_cast<std::size_t>(id)); }
};

TextTable& Table() {
    return engine::Service<TextTable>();
}

std::optional<StringID> IdNamed(std::string_view name) {
    const std::optional<int> number = engine::ParseInt(name);
    // A name that parses as a number is taken as the id's number and is not tried as a name.
    return number ? engine::EnumByNumber<StringID>(*number) : engine::EnumByName<StringID>(name, engine::Case::Ignore);
}

void ReadTexts(const std::string& file) {
    std::string key;
    std::string text;
    int position = 0;
    while ((position = StringUtility::GetNextKeyValuePair(file, position, key, text)) != StringUtility::NOT_FOUND) {
        // Keys that match no id are skipped, and a later duplicate overwrites the earlier text.
        if (const std::optional<StringID> id = IdNamed(key)) Table()[*id] = text;
    }
}

void CheckTexts() {
    if (!Table()[StringID::Null].empty()) throw engine::ContentError("Strings.Load: String set for NULL");
    for (const StringID id : engine::ValuesOf<StringID>()) {
        if (id != StringID::Null && Table()[id].empty()) {
            throw engine::ContentError(fmt::format("Strings.Load: String not set for {}", engine::NameOf(id)));
        }
    }
}

}  // namespace

const std::string& Strings::Language() {
    return Table().language;
}

void Strings::SetLanguage(const std::string& language) {
    if (language == Language()) return;
    // A fresh table leaves no text of the old language behind, which CheckTexts would take for one
    // that the new file has.
    Table() = {language};

    const std::string path = fmt::format("{}/{}{}", LOCALE_FILES_FOLDER, language, LOCALE_FILES_MANDATORY_ENDING);
    engine::Log::Info("Loadpath:{}", path);
    ReadTexts(engine::Content::Instance().Read("content/" + path));
    CheckTexts();
}

const std::string& Strings::Get(StringID id) {
    if (Language().empty()) {
        engine::Log::Warning("Strings not loaded. Loading default language. Tried to get string: {}",
                             engine::NameOf(id));
        SetLanguage(DEFAULT_LANGUAGE);
    }
    return Table()[id];
}

const std::string& Strings::Get(std::string_view name) {
    if (!Exists(name)) throw std::invalid_argument(fmt::format("There is no text named {}", name));
    // The empty name reads its slot directly, so it does not load the default language.
    return name.empty() ? Table()[StringID::Null] : Get(*IdNamed(name));
}

bool Strings::Exists(std::string_view name) {
    return name.empty() || IdNamed(name);
}

}  // namespace dashmere
