/*
 * Turns a reward into a line of comma-separated fields and back. Writing and reading both go
 * through VisitFields, so they share one field order. Enumerations are written by name where they
 * have one, and are read by name or number.
 */
#include "profile/records/CelebrationReward.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/text/Numbers.h"
#include "engine/base/text/Text.h"

namespace dashmere {
namespace {

// Must equal the number of visits in VisitFields, or reading could run past the last field.
constexpr std::size_t FIELD_COUNT = 9;

// This order is the text format: moving a field makes texts written earlier read wrongly.
void VisitFields(auto& reward, auto visit) {
    visit(reward.origin);
    visit(reward.rewardType);
    visit(reward.amount);
    visit(reward.characterType);
    visit(reward.characterOutfitIndex);
    visit(reward.boardType);
    visit(reward.trophyType);
    visit(reward.powerupType);
    visit(reward.Uid);
}

// An enumeration value without a name falls through to its number, so an origin gives "MysteryBox"
// but an amount of 50 gives "50".
template <class T>
std::string Write(T value) {
    if constexpr (engine::NamedEnum<T>) {
        if (!engine::NameOf(value).empty()) return std::string(engine::NameOf(value));
    }
    return std::to_string(static_cast<std::int64_t>(value));
}

// An enumeration may be given by number, but only by one of its own: they are used as indexes.
template <class T>
std::optional<T> Read(const std::string& text) {
    if constexpr (engine::NamedEnum<T>) {
        const std::optional<int> number = engine::ParseInt(text);
        // Text that parses as a number is never tried as a name.
        return number ? engine::EnumByNumber<T>(*number) : engine::EnumByName<T>(text);
    } else if constexpr (std::is_same_v<T, int>) {
        return engine::ParseInt(text);
    } else {
        return engine::ParseInt64(text);
    }
}

}  // namespace

std::string CelebrationReward::ToString() const {
    std::vector<std::string> fields;
    VisitFields(*this, [&](auto value) { fields.push_back(Write(value)); });
    return engine::Join(fields, ",");
}

void CelebrationReward::PopulateFromString(std::string_view rewardAsString) {
    const std::vector<std::string> fields = engine::Split(rewardAsString, ',');
    // Surplus fields are ignored.
    if (fields.size() < FIELD_COUNT) return;
    try {
        auto field = fields.begin();
        VisitFields(*this, [&]<class T>(T& value) {
            const std::optional<T> read = Read<T>(*field);
            // Throwing is the way out of the visitor midway. Fields before this one keep their new
            // values, while this and later ones stay as they were.
            if (!read) throw std::invalid_argument(*field);
            value = *read;
            ++field;
        });
    } catch (const std::invalid_argument& field) {
        engine::Log::Error("The string could not be converted to a reward! It has the field '{}'.", field.what());
    }
}

}  // namespace dashmere
